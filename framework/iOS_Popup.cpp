/*
 * Passes the title to the log unchanged, needing no popup instance.
 */
#include "framework/iOS_Popup.h"

#include "engine/base/Log.h"

void iOS_Popup::ShowMessage(const std::string& title) { engine::Log::Warning(title); }

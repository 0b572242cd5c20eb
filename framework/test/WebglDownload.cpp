/*
 * Marks its own object to survive scene loads on start.
 */
#include "framework/test/WebglDownload.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

void WebglDownload::Start() { engine::DontDestroyOnLoad(&gameObject()); }

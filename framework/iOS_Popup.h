#pragma once
// The iOS message popup: the message goes to the log as a warning.
#include <string>

#include "framework/singleton/MonoSingleton.h"

class iOS_Popup : public Common::Singleton::MonoSingleton<iOS_Popup> {
public:
    static void ShowMessage(const std::string& title);
};

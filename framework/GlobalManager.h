#pragma once
// A component singleton without behaviour.
#include "framework/singleton/MonoSingleton.h"

class GlobalManager : public Common::Singleton::MonoSingleton<GlobalManager> {};

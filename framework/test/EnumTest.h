#pragma once
// Developer test component of the language flags.
#include <cstdint>

#include "engine/core/Component.h"

class EnumTest : public engine::Behaviour {
public:
    enum class LangType : int32_t { simplified = 1, traditional = 2, english = 4, japanese = 8, korean = 16, french = 32 };

    // Logs "cn" when langType has the simplified flag, else "not cn".
    void IsCn() const;

    LangType langType = LangType::simplified;  // bit flags
};

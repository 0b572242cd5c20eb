/*
 * Tests a single language bit: simplified with english is 5, logged as "cn".
 */
#include "framework/test/EnumTest.h"

#include "engine/base/Log.h"

void EnumTest::IsCn() const {
    bool cn = (static_cast<int32_t>(langType) & static_cast<int32_t>(LangType::simplified)) != 0;
    engine::Log::Info(cn ? "cn" : "not cn");
}

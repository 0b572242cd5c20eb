#pragma once
// Short texts of large numbers with Chinese units for the lobby, shop and result screens.
#include <string>

class NumberTools {
public:
    // 999 → "999", 1999 → "1.9千" (truncated), 12345678 → "1.2千万"; below 1000 and from
    // 1,000,000,000 on the plain decimal text. The units are fixed texts, not localized.
    static std::string FormatInt(int num);
};

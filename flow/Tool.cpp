/*
 * Computes fish lengths and shape words from bonus points, some with a random draw, and checks the
 * form of Chinese ID numbers. The functions do not call one another, but the draws advance the
 * shared play stream, and the last step of the ID check is left to RealNameClient.
 */
#include "flow/Tool.h"

#include <algorithm>
#include <cctype>
#include <cfenv>
#include <cmath>
#include <exception>

#include "data/LocalizationManager.h"
#include "data/UserData.h"
#include "engine/base/Log.h"
#include "engine/core/Random.h"
#include "flow/realname/RealNameClient.h"

using namespace engine;

float Tool::GetFishLength(float baseLength, uint16_t lure, uint16_t bigFishRate, uint16_t mapWrokmanship) {
    int n = Random::Play().Range(1, 10001);
    float m = n == 1 ? 1.5f : n <= 100 ? 1.4f : n <= 1000 ? 1.3f : n <= 3500 ? 1.2f : n <= 6500 ? 1.1f : 1.0f;
    // A base of 100 with bonuses totalling 40 and a draw of 2000 gives 1.2 × 100 × 1.2 = 144,
    // returned as 1.44.
    float b = ((bigFishRate + lure + mapWrokmanship) / 200.f + 1) * baseLength * m;
    return std::max(baseLength, b) / 100;
}

std::string Tool::GetFishShape(float baseLength, uint16_t bigFishRate) {
    (void)baseLength;
    // The division is whole: a rate below 100 adds nothing, while 250 triples the draw, so 20
    // becomes 60 and picks text 43224.
    int a = (bigFishRate / 100 + 1) * Random::Play().Range(0, 100);
    int id = a < 10 ? 43222 : a < 35 ? 43223 : a < 65 ? 43224 : a < 90 ? 43225 : 43226;
    return LocalizationManager::Instance().GetStrByIdNew(id);
}

float Tool::GetNewFishLength(float tempLen, uint16_t lure, uint16_t colllectionAddtition) {
    // BigFishRate is scaled to points first: 0.05 counts as 5, which with two bonuses of 10 and a
    // length of 1 gives 125.
    double v = ((lure + colllectionAddtition + UserData::Instance().BigFishRate() * 100.0) / 100 + 1) * tempLen * 100;
    return static_cast<float>(std::nearbyint(v * 100) / 100);  // the default rounding: halves to even
}

bool Tool::CheckChinaIDCardNumberFormat(const std::string& idCardNumber) {
    static const std::string regions = "11x22x35x44x53x12x23x36x45x54x13x31x37x46x61x14x32x41x50x62x15x33x42x51x63x21x34x43x52x64x65x71x81x82x91";
    try {
        if (idCardNumber.size() != 18) return false;
        // The first 17 are digits with no leading zero; the last a digit or x.
        if (idCardNumber[0] == '0') return false;
        for (int i = 0; i < 17; ++i)
            if (!std::isdigit(static_cast<unsigned char>(idCardNumber[i]))) return false;
        char last = idCardNumber[17];
        if (!std::isdigit(static_cast<unsigned char>(last)) && last != 'x' && last != 'X') return false;
        // The x between codes stops two digits from matching across neighbours.
        if (regions.find(idCardNumber.substr(0, 2)) == std::string::npos) return false;
        int y = std::stoi(idCardNumber.substr(6, 4)), m = std::stoi(idCardNumber.substr(10, 2)),
            d = std::stoi(idCardNumber.substr(12, 2));
        bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
        static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        // The month is tested before it indexes days. 29 February passes for 2000 but not for
        // 1900.
        if (y < 1 || m < 1 || m > 12 || d < 1 || d > (m == 2 && leap ? 29 : days[m - 1])) return false;
        return RealNameClient::Resolution(idCardNumber);
    } catch (const std::exception& e) {
        // The number itself stays out of the log.
        Log::Error(Str("CheckChinaIDCardNumber 身份证校验失败  ex: ", e.what()));
        return false;
    }
}

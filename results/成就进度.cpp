/*
 * Counts, for each achievement of a ground, how many of its fish qualify and how many are asked.
 * 渔场进度 looks up the fish list, 计算全部 runs 计算 once per achievement index over the same list and
 * records, and 达成数 and 战绩Str turn the outcome into the shown tally. Nothing is kept between calls.
 */
#include "results/成就进度.h"

#include <algorithm>

#include "data/LocalizationManager.h"
#include "data/Resources.h"
#include "data/UserData.h"
#include "engine/base/Log.h"
#include "engine/base/Str.h"

using namespace engine;

namespace 成就 {

namespace {
constexpr int32_t k我的战绩 = 44752;

bool 非王稀有(const Table_鱼& f) { return f.是稀有鱼() && !f.是鱼王(); }

std::string TwoDigits(int32_t n) { return n >= 0 && n < 10 ? Str("0", n) : std::to_string(n); }
}  // namespace

成就进度 计算(const std::vector<const Table_鱼*>& fish, const std::map<int32_t, 已钓的鱼信息类>& records, int32_t i) {
    成就进度 p;
    auto caught = [&](const Table_鱼& f) { return records.count(f.ID) != 0; };
    // Strictly above `grade`, so passing A accepts Aplus and passing Aplus starts at the grade
    // after it; a fish without a record fails.
    auto gradeAbove = [&](const Table_鱼& f, int32_t grade) {
        auto it = records.find(f.ID);
        return it != records.end() && it->second.评分等级() > grade;
    };
    for (const Table_鱼* f : fish) {
        if (!f) continue;
        switch (i) {
            case 0:
                if (!f->是普通鱼()) break;
                ++p.needed;
                p.achieved += caught(*f);
                break;
            case 1:
                if (!非王稀有(*f)) break;
                ++p.needed;
                p.achieved += caught(*f);
                break;
            case 2: p.achieved += f->是鱼王() && caught(*f); break;
            case 3:
            case 4:
                ++p.needed;
                p.achieved += gradeAbove(*f, i == 3 ? static_cast<int32_t>(钓鱼评级::A) : static_cast<int32_t>(钓鱼评级::Aplus));
                break;
            default: break;
        }
    }
    // Set outside the loop so that one king is asked whatever the list holds: with two kings and
    // one caught the result is {1, 1}, with no fish at all {0, 1}.
    if (i == 2) p.needed = 1;
    return p;
}

std::array<成就进度, kCount> 计算全部(const std::vector<const Table_鱼*>& fish,
                                   const std::map<int32_t, 已钓的鱼信息类>& records) {
    std::array<成就进度, kCount> all;
    for (int32_t i = 0; i < kCount; ++i) all[static_cast<size_t>(i)] = 计算(fish, records, i);
    return all;
}

int32_t 达成数(const std::array<成就进度, kCount>& progress) {
    // An achievement that needs 0 counts as reached, since 0 >= 0.
    return static_cast<int32_t>(std::count_if(progress.begin(), progress.end(), [](const 成就进度& p) { return p.达成(); }));
}

std::array<成就进度, kCount> 渔场进度(int32_t groundId) {
    const auto& grounds = Resources::Instance().渔场_鱼库dic();
    auto it = grounds.find(groundId);
    if (it == grounds.end()) {
        Log::Warning(Str("成就: ground ", groundId, " has no fish list; its achievements count no fish"));
        return 计算全部({}, UserData::Instance().钓过的鱼dic);
    }
    return 计算全部(it->second, UserData::Instance().钓过的鱼dic);
}

std::string 战绩Str(int32_t reached, int32_t total) {
    return Str(LocalizationManager::Instance().GetStrByIdNew(k我的战绩), " ", TwoDigits(reached), "/", TwoDigits(total));
}

}  // namespace 成就

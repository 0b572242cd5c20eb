/*
 * Checks the start-up load of the game's tables and the lookups that answer from them. Most tests
 * hand a small Fixture to Start, run Load and ask the returned task whether it succeeded; the rows
 * behind R() are there only after that, so the order matters. A parameterised suite damages the
 * fixture in one way per case and expects an error that points at the damaged place. The two tests
 * at the end load the shipped data instead and compare its tables, assets and texts with one
 * another. The plain tests on table rows and the YAML reader need neither Start nor Load.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>

#include "data/LocalizationManager.h"
#include "data/Resources.h"
#include "data/SO_AllFish.h"
#include "data/SuitConfig_SO.h"
#include "data/TableManager.h"
#include "engine/assets/Assets.h"
#include "tests/data/DataFixture.h"

using namespace engine;
using datatest::FishRow;
using datatest::Fixture;

namespace {

// Adds nothing to the shared fixture; it names the suite and serves as the base to which the
// failure suite adds its parameter.
class ResourcesTest : public datatest::DataTest {};

TEST_F(ResourcesTest, LoadsTheFixtureWithSevenReportsAndScalesRareFishInFloat) {
    Fixture f;
    FishRow rare;
    rare.id = "1500";
    // A skill text is a tag, then an optional value and an optional count, split by dashes. This
    // one gives value 2.5 and count 3, and the fourth part is ignored. In the plain row below, a
    // bare tag gets value 100 and count 1, and a tag with a value alone gets count 1.
    rare.skills = {"凶猛-2.5-3-9", "", "", "", ""};
    FishRow plain;
    plain.skills = {"大型", "凶猛-2.5", "", "", ""};
    f.fish = {{"普通鱼", {plain}}, {"稀有鱼属性", {rare}}};
    Start(f);
    std::vector<float> reports;
    // The callback receives the size of each step, not a running total, so seven equal values are
    // expected.
    Task<> task = Load([&](float step) { reports.push_back(step); });
    ASSERT_TRUE(task.Succeeded()) << task.ErrorText();
    EXPECT_EQ(reports, std::vector<float>(7, 0.03f));

    const Table_鱼* r = R().GetFishTableFromFishId(1500);
    const Table_鱼* p = R().GetFishTableFromFishId(500);
    ASSERT_TRUE(r && p);
    // Only the rare fish gets the extra factors: 10 becomes 12 for experience, and 100 becomes 110
    // for strength. The factor 0.85 on the smallest strength applies to both kinds, giving 93.5
    // here and 85 for the plain fish.
    EXPECT_EQ(r->最大经验, 10.f * 1.2f);
    EXPECT_FLOAT_EQ(r->最大经验, 12.f);
    // The exact comparison fixes the order of the steps as well as their width. Multiplying 1.1
    // and 0.85 first, or working in double, could change the last bits of the result.
    EXPECT_EQ(r->最小力量, (100.f * 1.1f) * 0.85f) << "32-bit float steps, not one double product";
    EXPECT_NEAR(r->最小力量, 93.5f, 1e-4);
    EXPECT_EQ(p->最大经验, 10.f);
    EXPECT_EQ(p->最小力量, 85.f);
    EXPECT_EQ(p->图标, "fish_500.png");
    EXPECT_EQ(p->模型, "Fish_Small.prefab");
    EXPECT_EQ(p->等级, 0);

    using Skills = std::map<鱼标签, 鱼技能>;
    EXPECT_EQ(p->技能dic, (Skills{{鱼标签::大型, {100.f, 1}}, {鱼标签::凶猛, {2.5f, 1}}}));
    EXPECT_EQ(r->技能dic, (Skills{{鱼标签::凶猛, {2.5f, 3}}}));

    ASSERT_EQ(R().渔具s().size(), 1u);
    EXPECT_EQ(R().渔具s()[0].ID, 1001);
    EXPECT_EQ(R().渔具s()[0].效果值, 10.f);
    EXPECT_EQ(R().水族馆升级次数花费dic().at(2), 2000);
    EXPECT_EQ(R().引导对话dic().at("大厅_引导对话1"), "欢迎");
    EXPECT_EQ(R().table_localizationOfId().at(1)->en, "Green Lake");
    EXPECT_TRUE(log_.Has("RunLoadConfig done"));
}

// One way to break the fixture. `change` edits a fresh Fixture before Start takes it, and `error`
// is searched for inside the failure text, so a case may give only the part that matters to it.
struct FailCase {
    const char* name;
    std::function<void(Fixture&)> change;
    const char* error;  // a fragment of the failure
};

// GoogleTest finds this function by the type of its argument and prints the case name in its
// messages instead of the raw bytes of the struct.
void PrintTo(const FailCase& c, std::ostream* os) { *os << c.name; }

class ResourcesFailTest : public ResourcesTest, public ::testing::WithParamInterface<FailCase> {};

TEST_P(ResourcesFailTest, EndsTheLoadNamingTheTableAndTheRow) {
    Fixture f;
    GetParam().change(f);
    Start(f);
    int initOver = 0;
    TaskScope listeners;
    // Added before Load runs, so an event fired at any point of the load would be counted.
    Connection heard = LocalizationManager::Instance().initOverEvent.AddListener(listeners, [&](LangType) { ++initOver; });
    Task<> task = Load();
    // Asserted before the text is examined: without a failure there would be no error to search.
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_NE(task.ErrorText().find(GetParam().error), std::string::npos) << task.ErrorText();
    EXPECT_EQ(initOver, 0) << "the language is not set up after a failed load";
    EXPECT_FALSE(log_.Has("RunLoadConfig done"));
}

// Builds a row that differs from the default FishRow only in id and skills. Callers pass five
// skill texts, with empty ones for the unused places.
FishRow Fish(std::string id, std::vector<std::string> skills = {"", "", "", "", ""}) {
    FishRow r;
    r.id = std::move(id);
    r.skills = std::move(skills);
    return r;
}

// Rows in the messages count from 1: the second map entry is row 2, and a level appended to the
// fixture's three is row 4. The fish ID is named only by checks made once it is read, so a
// malformed field reports the row alone. The last lambda turns the case name into the test name,
// so names must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, ResourcesFailTest,
    ::testing::Values(
        FailCase{"unknown_tag", [](Fixture& f) { f.fish["普通鱼"] = {Fish("500", {"大型", "飞天", "", "", ""})}; },
                 "普通鱼 row 1 (ID 500): skill '飞天' names no fish tag"},
        FailCase{"bad_skill_value", [](Fixture& f) { f.fish["普通鱼"] = {Fish("500", {"凶猛-2.5x", "", "", "", ""})}; },
                 "skill '凶猛-2.5x' has a malformed value"},
        FailCase{"bad_skill_count", [](Fixture& f) { f.fish["普通鱼"] = {Fish("500", {"凶猛-2.5-x", "", "", "", ""})}; },
                 "skill '凶猛-2.5-x' has a malformed count"},
        FailCase{"repeated_fish_id_across_tables",
                 [](Fixture& f) { f.fish = {{"普通鱼", {Fish("500")}}, {"Boss属性", {Fish("500")}}}; },
                 "Boss属性 row 1: fish ID 500 is used twice"},
        FailCase{"malformed_number",
                 [](Fixture& f) {
                     // The last character is the letter O, not a zero. The text starts like a
                     // number but has to be refused as a whole, not read as 1.
                     FishRow r;
                     r.maxExp = "'1O'";
                     f.fish["普通鱼"] = {r};
                 },
                 "普通鱼 row 1: field '最大经验' is a malformed number: '1O'"},
        FailCase{"length_range_empty",
                 [](Fixture& f) {
                     FishRow r;
                     // The fixture's smallest length is 10 too, so this is the edge case: equal
                     // bounds are refused, and the largest length must be strictly greater.
                     r.maxLength = "10";
                     f.fish["普通鱼"] = {r};
                 },
                 "普通鱼 row 1 (ID 500): '最大长度' is not above '最小长度'"},
        FailCase{"tackle_category",
                 [](Fixture& f) { f.tackleSql = "INSERT INTO 渔具属性 VALUES (1001, 's', 'n', 'd', 9, 1, 1, 0, 0, 1)"; },
                 "渔具属性 row 1: field '类别' names no tackle category"},
        FailCase{"repeated_level",
                 [](Fixture& f) { f.level.push_back(Json{{"tableId", 2}}); }, "level row 4: tableId 2 is used twice"},
        FailCase{"repeated_lang", [](Fixture& f) { f.lang.push_back(Json{{"langId", 7}}); },
                 "lang row 3: langId 7 is used twice"},
        FailCase{"map_member_kind", [](Fixture& f) { f.map[1]["level"] = "one"; },
                 "map row 2: 'level' is not a whole number from 0 to 65535"},
        FailCase{"map_region", [](Fixture& f) { f.map[0]["区域"] = 9; }, "map row 1: '区域' names no member"},
        FailCase{"unreadable_json", [](Fixture& f) { f.rawAssets["level.json"] = "[{\"tableId\": 1,"; },
                 "level: unreadable JSON"},
        FailCase{"aquarium_key", [](Fixture& f) { f.aquarium = Json{{"x1", 5}}; },
                 "水族馆扩展花费: key 'x1' is not a whole number"},
        FailCase{"missing_asset", [](Fixture& f) { f.rawAssets["lang.json"] = ""; },
                 "data asset 'lang' cannot be loaded"}),
    [](const ::testing::TestParamInfo<FailCase>& i) { return std::string(i.param.name); });

TEST_F(ResourcesTest, AMissingDatabaseEndsTheLoad) {
    Start(Fixture{});
    // Set after Start and before Load, so that the load is what meets the missing file.
    R().SetDatabasePath("/nonexistent/tables.sqlite");
    Task<> task = Load();
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_NE(task.ErrorText().find("cannot be opened"), std::string::npos) << task.ErrorText();
}

TEST_F(ResourcesTest, GroundsAreIndexedByIdUpToTwelveAndByLevelFirstWins) {
    Start(Fixture{});
    ASSERT_TRUE(Load().Succeeded());
    ASSERT_EQ(R().table_Maps().size(), 3u);
    // The third ground of the fixture has id 13. It stays in the list of grounds and in the level
    // index, so a null from the id lookup does not prove that no such ground exists.
    EXPECT_EQ(R().GetMapTableFromId(13), nullptr) << "ids above 12 stay out of the id index";
    EXPECT_EQ(R().table_MapsOfLevel().at(9)->tableId, 13) << "but a new level is indexed";
    EXPECT_EQ(R().table_MapsOfLevel().at(1)->tableId, 1) << "two grounds of level 1: the first wins";
    // 65538 modulo 65536 is 2, so the lookup finds ground 2. A caller passing a wider integer gets
    // the row of the remainder, not null.
    ASSERT_NE(R().GetMapTableFromId(65536 + 2), nullptr) << "ids are taken modulo 65536";
    EXPECT_EQ(R().GetMapTableFromId(65536 + 2)->tableId, 2);
    const Table_Map* first = R().GetMapTableFromId(1);
    EXPECT_EQ(first->GetRewardByStage(0), (RewardList{{10000, 5}}));
    // A stage without rewards answers with an empty list, so callers can loop over the result
    // without a check.
    EXPECT_TRUE(first->GetRewardByStage(1).empty());
    EXPECT_TRUE(first->GetRewardByStage(6).empty());
    EXPECT_TRUE(R().OnLoadFishTemplateFromMapId(2).empty()) << "a ground without fish gives an empty list";
    EXPECT_EQ(R().OnLoadFishTemplateFromMapId(1).size(), 1u);
}

TEST_F(ResourcesTest, LevelFromExperienceAndExperienceWithinTheLevel) {
    Start(Fixture{});
    ASSERT_TRUE(Load().Succeeded());
    struct Case {
        int32_t exp;
        uint16_t level;
        int32_t within;
    };
    // Steps of 100, 200 and 300: levels start at 0, 100 and 300; beyond the table is the last.
    for (Case c : {Case{0, 1, 0}, Case{99, 1, 99}, Case{100, 2, 0}, Case{299, 2, 199}, Case{300, 3, 0},
                   Case{599, 3, 299}, Case{600, 3, 300}, Case{100000, 3, 100000 - 300}}) {
        // The lookup gives a row for every experience listed, beyond the end of the table as well,
        // so only a fault in the lookup makes the pointer null.
        const Table_Level* row = R().GetNowLevelFromExp(c.exp);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->tableId, c.level) << "exp " << c.exp;
        // Experience within the last level is not capped at its step of 300: a total of 600 gives
        // 300, and 100000 gives 99700.
        EXPECT_EQ(R().GetNowLevelRealExp(c.exp), c.within) << "exp " << c.exp;
    }
    EXPECT_EQ(R().GetTableLevel(2)->aNeedExpToNextLevel, 200);
    // Unlike the lookup by experience, the lookup by level number does not fall back to the last
    // row; an unknown level gives null.
    EXPECT_EQ(R().GetTableLevel(4), nullptr);
}

TEST_F(ResourcesTest, GradesByLengthAtTheEdgesAndLengthsByGrade) {
    Start(Fixture{});  // fish 500: length 10 to 50
    ASSERT_TRUE(Load().Succeeded());
    struct Case {
        float length;  // hundredths
        int32_t grade;
    };
    // The length is passed in hundredths of the table's unit, so the range 10 to 50 becomes 1000
    // to 5000 and spans 4000. Grades go by the share of that span: 1000 + 0.59 * 4000 = 3360 is
    // still grade 1, while 0.61 gives 3440 and grade 2. The shortest length and anything below it
    // is grade 0, and 5 is the highest.
    for (Case c : {Case{900, 0}, Case{1000, 0}, Case{1001, 1}, Case{1000 + 0.59f * 4000, 1}, Case{1000 + 0.61f * 4000, 2},
                   Case{1000 + 1.0f * 4000, 3}, Case{1000 + 1.2f * 4000, 4}, Case{1000 + 1.6f * 4000, 5}, Case{1e9f, 5}})
        EXPECT_EQ(R().GetGradeByLength(c.length, 500), c.grade) << "length " << c.length;
    // The result is in the table's own unit, not in hundredths: grade 0 gives 10 + 0.3 * 40 = 22.
    // Grade 5 gives 70, which lies above the table's largest length of 50.
    EXPECT_FLOAT_EQ(R().GetLengthByGrade(0, 500), 10 + 0.3f * 40);
    EXPECT_FLOAT_EQ(R().GetLengthByGrade(5, 500), 10 + 1.5f * 40);
    EXPECT_FLOAT_EQ(R().GetLengthByGrade(9, 500), 10) << "a grade without a threshold is the shortest";
    // An unknown fish also gives 0, the same value as the lowest grade; only the log line tells
    // the two apart.
    EXPECT_EQ(R().GetGradeByLength(1000, 501), 0);
    EXPECT_TRUE(log_.Contains("GetGradeByLength: no fish 501"));
}

TEST_F(ResourcesTest, TablesWithoutAStartUpSourceAnswerTheirLookups) {
    Start(Fixture{});
    ASSERT_TRUE(Load().Succeeded());
    // The answers for "nothing there" differ: the archive and shop lookups give null, while the
    // affix lookup gives an empty list.
    EXPECT_EQ(R().GetArchiveTableFromMapId(2), nullptr);
    EXPECT_TRUE(R().OnLoadAffixFromEquipId(0).empty());
    EXPECT_EQ(R().GetShopProductsTableFromProductType(ShopConfig::Product_Type::Rod), nullptr);
    Table_Archive a;
    a.tableId = 7;
    for (int map : {9, 2, 9}) {
        a.mapId = map;
        // Taken before the row is added, so the three rows get the indexes 0, 0 and 1: the second
        // row of ground 9 follows its first. Their table ids run 7, 8, 9, which makes 8 the row of
        // ground 2.
        a.index = static_cast<int32_t>(R().table_ArchivesOfMap().count(static_cast<uint16_t>(map)));
        R().AddArchive(a);
        ++a.tableId;
    }
    EXPECT_EQ(R().GetArchiveKeyMapsId(), (std::vector<uint16_t>{9, 2})) << "grounds in the order they came";
    EXPECT_EQ(R().GetArchiveTableFromMapId(9)->size(), 2u);
    EXPECT_EQ(R().GetArchiveTableFromTableId(8)->mapId, 2);
    Table_Affix affix;
    affix.releEquip = 0;
    R().AddAffix(affix);
    EXPECT_EQ(R().OnLoadAffixFromEquipId(0).size(), 1u);
    Table_Shop product;
    product.productType = ShopConfig::Product_Type::Reel;
    // With `true` as the second argument the product is left out of the ordinary lookup and found
    // only by the NoGuide one.
    R().AddShopProduct(product, true);
    EXPECT_EQ(R().GetShopProductsTableFromProductType(ShopConfig::Product_Type::Reel), nullptr);
    EXPECT_EQ(R().GetShopProductsTableFromProductTypeNoGuide(ShopConfig::Product_Type::Reel)->size(), 1u);
}

TEST(TableRows, FishKindsByIdAndRarity) {
    struct Case {
        int32_t id;
        bool plain, rare, king;
        int32_t rarity;
    };
    // An id from 3000 on counts as rare and as king at once and has rarity 6. The id -1000 belongs
    // to no kind but still gets 6, so the rarity alone does not prove that a fish has a kind.
    for (Case c : {Case{999, true, false, false, 3}, Case{1000, false, true, false, 4}, Case{2500, false, false, true, 5},
                   Case{3500, false, true, true, 6}, Case{-1000, false, false, false, 6}}) {
        Table_鱼 f;
        f.ID = c.id;
        EXPECT_EQ(f.是普通鱼(), c.plain) << c.id;
        EXPECT_EQ(f.是稀有鱼(), c.rare) << c.id;
        EXPECT_EQ(f.是鱼王(), c.king) << c.id;
        EXPECT_EQ(f.稀有等级(), c.rarity) << c.id;
    }
}

TEST(TableManagerTest, ReadsYamlRowsByFieldNameAndNamesTheBadRow) {
    // Rows are matched by field name, so each may leave out different fields and list only those
    // it sets.
    auto rows = TableManager<Table_Level>::Parse("- {tableId: 1, exp: 0, aNeedExpToNextLevel: 100}\n"
                                                 "- {tableId: 2, exp: 100, LvDamage: 1.5}\n",
                                                 "levels");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].aNeedExpToNextLevel, 100);
    EXPECT_EQ(rows[1].exp, 100u);
    EXPECT_EQ(rows[1].LvDamage, 1.5);
    // Three ways to fail with the same exception type: a number too large for the 16-bit id, a
    // region that names no member, and text that is not valid YAML.
    EXPECT_THROW(TableManager<Table_Level>::Parse("- {tableId: 70000}\n", "levels"), DataLoadError);
    EXPECT_THROW(TableManager<Table_Map>::Parse("- {tableId: 1, 区域: 12}\n", "maps"), DataLoadError);
    EXPECT_THROW(TableManager<Table_Level>::Parse("[unclosed", "levels"), DataLoadError);
}

// --- the shipped data ---------------------------------------------------------------------

// Text ids the code looks up by number.
std::set<int32_t> TextIdsInTheCode() {
    // Scans the sources for calls whose argument is a plain number. Ids passed through a variable
    // or computed are not found this way, so the caller has to add those itself.
    std::set<int32_t> ids;
    std::filesystem::path root = std::filesystem::path(FISHING_TEST_DIR).parent_path();
    std::regex call(R"(GetStrByIdNew\((\d+)\))");
    for (const char* dir : {"framework", "ui", "data", "fishing", "trip", "platform", "lobby", "results", "app"}) {
        std::error_code ec;
        // With an error code the check does not throw, so a folder that does not exist is skipped.
        if (!std::filesystem::is_directory(root / dir, ec)) continue;
        for (auto& entry : std::filesystem::recursive_directory_iterator(root / dir)) {
            if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
            std::ifstream in(entry.path());
            std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            // Each match is a whole call; group 1 holds its digits. The default-constructed `end`
            // marks the end of the matches.
            for (std::sregex_iterator it(text.begin(), text.end(), call), end; it != end; ++it)
                ids.insert(std::stoi((*it)[1]));
        }
    }
    return ids;
}

TEST_F(ResourcesTest, TheShippedDataLoadsWholeAndHoldsTogether) {
    StartShipped();
    Task<> task = Load();
    ASSERT_TRUE(task.Succeeded()) << task.ErrorText();
    // A load can succeed and still log errors, so success alone is not enough for the shipped
    // data.
    EXPECT_EQ(log_.Count(LogLevel::Error), 0) << log_.Dump();
    Assets& assets = E().GetAssets();

    // Tackle: every kind, level and currency, with the id rule, and a level-1 coin row per kind.
    std::set<int32_t> tackle;
    for (const Table_渔具& t : R().渔具s()) {
        int kind = static_cast<int>(t.类别), currency = static_cast<int>(t.花费类型);
        // With kind and currency counted from 0, the level 1 row of the first kind and currency is
        // 1001, and the level 12 row of the sixth kind in the second currency is 6000 + 100 + 12 =
        // 6112.
        EXPECT_EQ(t.ID, (kind + 1) * 1000 + currency * 100 + t.等级) << t.名称;
        EXPECT_TRUE(t.等级 >= 1 && t.等级 <= 12) << t.ID;
        EXPECT_TRUE(tackle.insert(t.ID).second) << t.ID;
    }
    // Six kinds, twelve levels and two currencies make 144 ids. As ids are unique and follow the
    // rule above, a missing combination shows up in this count.
    EXPECT_EQ(tackle.size(), 6u * 12 * 2);
    for (int32_t starter : {1001, 2001, 3001, 4001, 5001, 6001}) EXPECT_TRUE(tackle.count(starter)) << starter;

    // Grounds: ids up to 12, regions, level gates, file names "M_wwww_ll".
    std::set<int> levels;
    ASSERT_EQ(R().table_Maps().size(), 10u);
    for (const Table_Map& m : R().table_Maps()) {
        // Compares addresses: the index must lead to the row in the list itself, not to a copy of
        // it.
        EXPECT_EQ(R().GetMapTableFromId(m.tableId), &m);
        EXPECT_TRUE(levels.insert(m.level).second) << "one ground per level gate: " << m.tableId;
        EXPECT_TRUE(std::regex_match(m.FileName, std::regex(R"(M_\d{4}_\d{2})"))) << m.FileName;
        EXPECT_EQ(std::stoi(m.FileName.substr(2, 4)), m.tableId);
        EXPECT_GE(m.reward, 1u);
        EXPECT_FALSE(m.GetRewardByStage(5).empty());
        // Every kind of fish on every ground, ids in their kind's range, assets that exist.
        bool plain = false, rare = false, king = false, rareKing = false;
        for (const Table_鱼* fish : R().OnLoadFishTemplateFromMapId(m.tableId)) {
            plain |= fish->ID >= 1 && fish->ID <= 999;
            rare |= fish->ID >= 1000 && fish->ID <= 1999;
            king |= fish->ID >= 2000 && fish->ID <= 2999;
            rareKing |= fish->ID >= 3000 && fish->ID <= 3999;
            EXPECT_GT(fish->最大长度, fish->最小长度) << fish->ID;
            EXPECT_GE(fish->最大重量, fish->最小重量) << fish->ID;
            EXPECT_GE(fish->最小重量, 100.f) << "in grams, as the catch and its screens take it: " << fish->ID;
            EXPECT_TRUE(assets.GetSprite(fish->图标)) << fish->图标;
            // The table names the model with its file ending, the assets are looked up without it:
            // "Fish_Small.prefab" is checked as "Fish_Small".
            std::string model = fish->模型.substr(0, fish->模型.size() - std::string(".prefab").size());
            EXPECT_TRUE(assets.Exists(model)) << fish->模型;
        }
        EXPECT_TRUE(plain && rare && king && rareKing) << "ground " << m.tableId;
    }

    // Levels: the steps of both lookups agree, so each level starts at its total and the
    // experience within it counts from there.
    const auto& rows = R().table_Levels();
    ASSERT_GE(rows.size(), 40u);
    // Sum of the steps of all earlier levels, which is the experience at which the current level
    // starts.
    int32_t total = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        const Table_Level& row = rows[i];
        EXPECT_EQ(row.tableId, i + 1);
        EXPECT_EQ(row.NeedExpToThisLevel, row.aNeedExpToNextLevel) << "level " << row.tableId;
        EXPECT_EQ(row.exp, static_cast<uint32_t>(total)) << "level " << row.tableId;
        // Has to hold before the loop below: with a step of 0 the second probe would fall before
        // the start of the level.
        ASSERT_GT(row.aNeedExpToNextLevel, 0) << "level " << row.tableId;
        // The first and the last experience of the level. With steps of 100 and 200, level 2 would
        // be probed at 100 and 299; one more point would belong to level 3.
        for (int32_t e : {total, total + row.aNeedExpToNextLevel - 1}) {
            EXPECT_EQ(R().GetNowLevelFromExp(e), &row) << "exp " << e;
            EXPECT_EQ(R().GetNowLevelRealExp(e), e - total) << "exp " << e;
        }
        total += row.aNeedExpToNextLevel;
    }
    // The level that opens a ground must exist in the level table, or the ground could not be
    // reached by gaining experience.
    for (const Table_Map& m : R().table_Maps()) EXPECT_TRUE(R().GetTableLevel(m.level)) << m.tableId;

    // The aquarium grows from 5 to 66 slots: costs 1 to 61.
    for (int32_t n = 1; n <= 61; ++n) EXPECT_TRUE(R().水族馆升级次数花费dic().count(n)) << n;

    // Every text id in use, in all three languages.
    std::set<int32_t> ids = TextIdsInTheCode();
    // These ids come from table data or are computed, so the scan for literal calls cannot see
    // them.
    for (const Table_Map& m : R().table_Maps()) ids.insert(m.name);
    for (int32_t region = 0; region < 渔场地图区域Count; ++region) ids.insert(4323100 + region);
    // Guards the loop below against passing on an empty scan: if the folders moved or the pattern
    // stopped matching, this id would be missing.
    EXPECT_TRUE(ids.count(43213)) << "the scan finds the ids in the code";
    for (int32_t id : ids) {
        auto it = R().tableLangDic().find(id);
        ASSERT_NE(it, R().tableLangDic().end()) << "text " << id;
        // A text can be absent or present but empty, and either one fails.
        for (const auto* text : {&it->second.simplified, &it->second.traditional, &it->second.english})
            EXPECT_TRUE(text->has_value() && !(*text)->empty()) << "text " << id;
    }
}

TEST_F(ResourcesTest, TheShippedArchiveAndDataAssetsHoldTogether) {
    StartShipped();
    Task<> task = Load();
    ASSERT_TRUE(task.Succeeded()) << task.ErrorText();
    Assets& assets = E().GetAssets();

    // Archive: every ground's fish on exactly one page of its ground, rows numbered by their
    // position, grounds in book order, rewards the archive can grant.
    EXPECT_EQ(R().GetArchiveKeyMapsId(), (std::vector<uint16_t>{1, 2, 9, 3, 4, 5, 6, 7, 8, 10}));
    const std::set<int32_t> grantable = {10000, 10001, 11001, 11002, 11003};
    for (const Table_Map& m : R().table_Maps()) {
        const std::vector<Table_Archive>* rows = R().GetArchiveTableFromMapId(m.tableId);
        ASSERT_NE(rows, nullptr) << "ground " << m.tableId;
        // A multiset keeps repeats, so a fish printed on two pages counts twice and no longer
        // equals the ground's own list further down.
        std::multiset<int32_t> onPages;
        for (size_t i = 0; i < rows->size(); ++i) {
            const Table_Archive& row = (*rows)[i];
            EXPECT_EQ(row.index, static_cast<int32_t>(i)) << row.tableId;
            EXPECT_EQ(row.mapId, m.tableId) << row.tableId;
            EXPECT_EQ(R().GetArchiveTableFromTableId(row.tableId), &R().table_ArchivesOfId().at(row.tableId));
            int32_t fish = 0;
            for (int32_t id : {row.fishId1, row.fishId2, row.fishId3}) {
                // -1 marks a place on the page without a fish. It is left out of the count that
                // `fishCount` has to match.
                if (id == -1) continue;
                ++fish;
                onPages.insert(id);
                const Table_鱼* f = R().GetFishTableFromFishId(id);
                ASSERT_NE(f, nullptr) << "archive row " << row.tableId << " fish " << id;
                EXPECT_EQ(f->渔场, m.tableId) << id;
            }
            EXPECT_EQ(row.fishCount, fish) << row.tableId;
            EXPECT_EQ(row.rewardLevelCount, 7) << row.tableId;
            // All seven rewards have to be filled in, in line with the `rewardLevelCount` of 7:
            // each needs a grantable id and a count above zero.
            for (auto [id, count] : std::vector<std::pair<int32_t, int32_t>>{
                     {row.rewardId1, row.rewardCount1}, {row.rewardId2, row.rewardCount2},
                     {row.rewardId3, row.rewardCount3}, {row.rewardId4, row.rewardCount4},
                     {row.rewardId5, row.rewardCount5}, {row.rewardId6, row.rewardCount6},
                     {row.rewardId7, row.rewardCount7}}) {
                EXPECT_TRUE(grantable.count(id)) << row.tableId << " reward " << id;
                EXPECT_GT(count, 0) << row.tableId;
            }
        }
        std::multiset<int32_t> onGround;
        for (const Table_鱼* f : R().OnLoadFishTemplateFromMapId(m.tableId)) onGround.insert(f->ID);
        // One comparison covers three mistakes: a fish missing from the pages, one printed twice,
        // and one that does not belong to this ground.
        EXPECT_EQ(onPages, onGround) << "ground " << m.tableId;
    }

    // The fish models: one entry per fish row, naming the row and a template that exists.
    std::optional<std::string> text = assets.ReadText("SO_AllFish");
    ASSERT_TRUE(text);
    SO_AllFish all = SO_AllFish::Parse(*text, "SO_AllFish");
    // Together with the check for repeated ids in the loop, equal sizes mean that every fish row
    // has exactly one entry.
    EXPECT_EQ(all.FishFiles.size(), R().Id_鱼库dic().size());
    std::set<int32_t> listed;
    for (const FishFile& file : all.FishFiles) {
        const Table_鱼* row = R().GetFishTableFromFishId(file.table_Fish.ID);
        ASSERT_NE(row, nullptr) << file.table_Fish.ID;
        EXPECT_TRUE(listed.insert(row->ID).second) << row->ID;
        // The asset repeats these columns of the fish table, so changing a row there means
        // changing its entry here too.
        EXPECT_EQ(file.table_Fish.名称, row->名称);
        EXPECT_EQ(file.table_Fish.渔场, row->渔场);
        EXPECT_EQ(file.table_Fish.图标, row->图标);
        EXPECT_EQ(file.table_Fish.模型, row->模型);
        EXPECT_EQ(file.goFish + ".prefab", row->模型);
        EXPECT_TRUE(assets.GetTemplate(file.goFish)) << file.goFish;
    }

    // The tackle sets sold for diamonds: one per set, holding pieces of that set.
    std::vector<std::string> sets;
    // Collects each set name once, in the order of its first diamond row. That order matters,
    // because the gifts are matched to the sets by position.
    for (const Table_渔具& t : R().渔具s())
        if (t.花费类型 == 货币类型::钻石 && std::find(sets.begin(), sets.end(), t.套装名) == sets.end())
            sets.push_back(t.套装名);
    text = assets.ReadText("SuitConfig_SO");
    ASSERT_TRUE(text);
    SuitConfig_SO suits = SuitConfig_SO::Parse(*text, "SuitConfig_SO");
    // Stops the test on a mismatch, as the loop below uses the index of a set to reach into Gifts.
    ASSERT_EQ(suits.Gifts.size(), sets.size());
    // Translates the item types of the asset into the categories of the tackle table. A type that
    // is not listed here ends the test, so a new kind of piece in a set needs an entry.
    const std::map<SuitItemType, 渔具类别> kinds = {{SuitItemType::Rod, 渔具类别::鱼竿},
                                                   {SuitItemType::Reel, 渔具类别::渔轮},
                                                   {SuitItemType::Lure, 渔具类别::鱼饵},
                                                   {SuitItemType::Line, 渔具类别::鱼线},
                                                   {SuitItemType::浮漂, 渔具类别::浮漂}};
    std::set<std::string> products;
    for (size_t i = 0; i < sets.size(); ++i) {
        const SuitSingle_SO& set = suits.Gifts[i];
        EXPECT_EQ(set.Cover_Title, sets[i]);
        EXPECT_TRUE(assets.GetSprite(set.Cover_BG)) << set.Cover_BG;
        EXPECT_GT(set.Diamond, 0);
        EXPECT_TRUE(products.insert(set.Suit_ProductID).second) << set.Suit_ProductID;
        EXPECT_FALSE(set.Items.empty());
        for (const SuitItem& item : set.Items) {
            EXPECT_TRUE(assets.GetSprite(item.Icon)) << item.Icon;
            EXPECT_TRUE(item.Quality >= 1 && item.Quality <= 5) << item.Name;
            EXPECT_GE(item.Count, 1) << item.Name;
            auto kind = kinds.find(item.Type);
            ASSERT_NE(kind, kinds.end()) << "a tackle piece: " << item.Name;
            auto row = std::find_if(R().渔具s().begin(), R().渔具s().end(),
                                    [&](const Table_渔具& t) { return t.ID == item.Id; });
            // The row is read through the iterator right after this, so an unknown id has to stop
            // the test here.
            ASSERT_NE(row, R().渔具s().end()) << item.Id;
            // The piece must come from the set it is sold in, and its category, name and
            // description must repeat the tackle row; a text edited in only one of the two places
            // fails here.
            EXPECT_EQ(row->套装名, sets[i]) << item.Id;
            EXPECT_EQ(row->类别, kind->second) << item.Id;
            EXPECT_EQ(row->名称, item.Name);
            EXPECT_EQ(row->描述, item.DamaDes);
        }
    }
}

}  // namespace

/*
 * Runs the loading and saving of the player document against a local HTTP service and checks which
 * copy wins and what is stored, posted and logged. A load takes either the local or the remote
 * copy whole, saves it locally at once and marks whether the remote copy is known. A remote save
 * writes locally first, then posts, and keeps a "behind" mark until the service confirms. The
 * service address, open id and stored text must be set before a load, and the engine must end
 * before the service does. Later tests cover the accessors, value conversion and the editor's
 * file.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <thread>

#include "data/DocValue.h"
#include "data/UserData.h"
#include "engine/device/Device.h"
#include "engine/net/WebClient.h"
#include "engine/settings/SettingsStore.h"
#include "framework/RunFlags.h"
#include "tests/common/EngineFixture.h"
#include "tests/data/SaveService.h"

using namespace engine;

namespace {

constexpr const char* kPlayer = "open id&x=1";  // goes into the query: must be encoded

// A loopback port that nobody listens on.
int ClosedPort() {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    // The address names no port, so bind receives a free one from the system and getsockname tells
    // which. After the close nobody listens there, and a connection is refused at once instead of
    // running into a time limit.
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr));
    socklen_t len = sizeof(addr);
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    close(fd);
    // The port is stored in network byte order and has to be turned round before it goes into a
    // URL.
    return ntohs(addr.sin_port);
}

class UserDataTest : public test::EngineTest {
protected:
    // The engine goes before a test's service: its idle connections would hold the service's
    // shutdown for a second.
    void EndRun() { engine_.reset(); }

    UserData& U() { return UserData::Instance(); }
    SettingsStore& S() { return E().GetSettings(); }

    // The answers come from a real server on its own time, so the wait follows the wall clock
    // while the engine keeps running. ASSERT leaves only this helper; the caller goes on after a
    // failure.
    void Load() {
        Task<> task = U().加载玩家数据();
        ASSERT_TRUE(RunUntilWall([&] { return task.IsDone(); })) << log_.Dump();
        ASSERT_TRUE(task.Succeeded()) << task.ErrorText();
    }
    void WaitForPosts() {
        // A save that posts nothing also ends this wait, so the tests count the posts afterwards
        // to tell the two apart.
        ASSERT_TRUE(RunUntilWall([&] { return !U().RemoteSaveInFlight(); })) << log_.Dump();
    }
    // Without an entry the default text "null" parses to a JSON null, so a comparison fails with a
    // message and no exception is thrown.
    Json Saved() { return Json::parse(S().GetString(UserData::DocumentKey, "null")); }
    // The test copies carry a member "from" that names their origin. A new document has none,
    // which reads as "none".
    std::string From() { return U().Document().value("from", std::string("none")); }
};

// --- the choice between the copies -----------------------------------------------------------

struct ChoiceCase {
    const char* name;
    // An empty optional means that there is no settings entry at all, which is not the same as an
    // entry with unreadable text.
    std::optional<std::string> local;  // the settings text, when there is one
    std::string info;                  // the stored remote text
    std::function<void(httplib::Response&)> answer;  // replaces the service's answer
    // Sets the stored mark that an earlier save never reached the service.
    bool behind = false;
    bool unreachable = false;
    const char* from;          // "local", "remote" or "none"
    double timeLimit = 5;      // short only where the answer is meant to be too late
    bool localKeptAside = false;  // the local text is unreadable and goes to "玩家数据.corrupt"
};

// GoogleTest calls this to show a parameter in its messages; without it the struct would be
// printed as raw bytes.
void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.name; }

class UserDataChoiceTest : public UserDataTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(UserDataChoiceTest, PicksOneCopyWhole) {
    const ChoiceCase& c = GetParam();
    datatest::SaveService service;
    // An empty function leaves the service's own answer in place, which returns the text stored in
    // the next line.
    service.getAnswer = c.answer;
    service.Store(kPlayer, c.info);
    UserData::SetServiceAddress(c.unreachable ? "http://127.0.0.1:" + std::to_string(ClosedPort())
                                              : service.server.BaseUrl());
    U().SetRemoteTimeLimit(c.timeLimit);
    U().SetOpenId(kPlayer);
    // The settings entries must be in place before the load, which reads them when it chooses.
    if (c.local) S().SetString(UserData::DocumentKey, *c.local);
    if (c.behind) S().SetInt(UserData::RemoteBehindKey, 1);
    Load();

    EXPECT_EQ(From(), c.from) << log_.Dump();
    if (c.localKeptAside) {
        EXPECT_EQ(S().GetString("玩家数据.corrupt"), *c.local);
    }
    // With the closed port no request arrives anywhere, so there is no key to compare.
    if (!c.unreachable) {
        EXPECT_EQ(service.lastKey, kPlayer) << "the open id arrives whole";
    }
    EXPECT_EQ(U().Document()[UserData::OwnerMember], kPlayer) << "the document names its account";
    EXPECT_EQ(Saved(), U().Document()) << "saved locally right after the load";
    if (std::string(c.from) == "remote") {
        EXPECT_FALSE(U().Document().contains("onlyLocal")) << "copies are never merged";
        EXPECT_TRUE(U().RemoteKnown());
    }
    // Some cases send the remote copy through their own answer and leave info empty; then there is
    // no text here to compare with.
    if (std::string(c.from) == "remote" && !c.info.empty()) {
        Json remote = Json::parse(c.info);
        // The owner member is left out because the load writes the current account into the
        // document. In the case whose remote copy has an empty OpenId, the document names the
        // player afterwards.
        for (auto& [key, value] : remote.items())
            if (key != UserData::OwnerMember) {
                EXPECT_EQ(U().Document()[key], value) << key;
            }
    }
    if (std::string(c.from) == "local" && c.local) {
        Json local = Json::parse(*c.local);
        for (auto& [key, value] : local.items())
            if (key != UserData::OwnerMember) {
                EXPECT_EQ(U().Document()[key], value) << key;
            }
    }
    // Whichever copy won, and also without one, the starter tackle must be equipped after the
    // load.
    for (int32_t id : UserData::StarterTackle) EXPECT_EQ(U().渔具状态(id), 2) << id;
    EXPECT_TRUE(log_.Has("数据加载完成！"));
    for (const LogLine& line : log_.Lines()) {
        EXPECT_EQ(line.text.find(R"("from")"), std::string::npos) << "the document never goes to the log: " << line.text;
        if (line.text.rfind("web request failed", 0) == 0) continue;  // the web client names its address
        // The player's id begins with "open", both raw and encoded, so this short text finds
        // either form.
        EXPECT_EQ(line.text.find("open"), std::string::npos) << "nor the open id: " << line.text;
    }
    // The service is a local variable and is destroyed when this body ends, so the engine has to
    // go first.
    EndRun();
}

// The three copies meet at the boundary: 500 against 500 takes the remote copy, 501 against 500
// the local one. The member onlyLocal would show up in a remote result if the copies were merged.
const char* kLocal500 = R"({"from":"local","Exp":500,"onlyLocal":1})";
const char* kLocal501 = R"({"from":"local","Exp":501,"CoinCount":9,"onlyLocal":1})";
const char* kRemote500 = R"({"from":"remote","Exp":500,"CoinCount":7})";

// A normal 200 answer whose body is not JSON; a good status alone must not make an answer usable.
void Garbage(httplib::Response& res) { res.set_content("<html>proxy login</html>", "text/html"); }

// JSON nesting 100,000 levels (200 kB of text): arrays, or objects under one member each.
std::string DeepArray() { return std::string(100000, '[') + std::string(100000, ']'); }
// The text is well-formed JSON of 600,001 bytes, so the depth is the one reason to turn it down.
std::string DeepObject() {
    std::string text;
    for (int i = 0; i < 100000; ++i) text += R"({"a":)";
    return text + "1" + std::string(100000, '}');
}
// The experience of 900 is higher than the 500 of the remote copy. If the deep text were accepted,
// the local copy would win and the case would fail.
std::string With(const char* member, const std::string& value) {
    return Str(R"({"from":"local","Exp":900,")", member, R"(":)", value, "}");
}
// The body is captured by value because the handler runs later, when the argument no longer
// exists. The oversize case passes 2,097,152 padding characters through here.
auto Answering(std::string body) {
    return [body](httplib::Response& res) { res.set_content(body, "application/json"); };
}

// The behind mark changes just the tie: at 500 against 500 the local copy stays, while a remote
// 600 still wins. A copy that names another account is out whatever its experience, so a local 900
// loses to a remote 100. An answer that is late, broken, too deep, too large or sent with an error
// status counts as no answer.
INSTANTIATE_TEST_SUITE_P(
    Cases, UserDataChoiceTest,
    ::testing::Values(
        ChoiceCase{"new_player", std::nullopt, "", nullptr, false, false, "none"},
        ChoiceCase{"equal_exp_goes_remote", kLocal500, kRemote500, nullptr, false, false, "remote"},
        ChoiceCase{"more_exp_stays_local", kLocal501, kRemote500, nullptr, false, false, "local"},
        ChoiceCase{"missing_exp_counts_zero", R"({"from":"local","onlyLocal":1})", R"({"from":"remote","Exp":1})",
                   nullptr, false, false, "remote"},
        ChoiceCase{"info_as_object", R"({"from":"local"})", "",
                   [](httplib::Response& res) {
                       res.set_content(R"({"info":{"from":"remote","Exp":3}})", "application/json");
                   },
                   false, false, "remote"},
        ChoiceCase{"unreachable_service", kLocal500, "", nullptr, false, true, "local"},
        ChoiceCase{"garbage_answer", kLocal500, "", Garbage, false, false, "local"},
        ChoiceCase{"unreadable_info", kLocal500, "{broken", nullptr, false, false, "local"},
        ChoiceCase{"info_of_another_kind", kLocal500, "",
                   [](httplib::Response& res) { res.set_content(R"({"info":12})", "application/json"); }, false,
                   false, "local"},
        ChoiceCase{"server_error", kLocal500, kRemote500, [](httplib::Response& res) { res.status = 500; }, false,
                   false, "local"},
        ChoiceCase{"time_out_with_a_partial_body", kLocal500, "",
                   [](httplib::Response& res) {
                       res.set_chunked_content_provider("application/json", [](size_t, httplib::DataSink& sink) {
                           // The text breaks off inside the JSON string. It already shows 900
                           // experience, so using the partial body would be noticed.
                           std::string part = R"({"info":"{\"from\":\"remote\",\"Exp\":900)";
                           sink.write(part.data(), part.size());
                           // The pause of 1.5 seconds is well over this case's limit of 0.4, so
                           // the load has to decide before the body ends.
                           std::this_thread::sleep_for(std::chrono::milliseconds(1500));
                           sink.done();
                           return true;
                       });
                   },
                   false, false, "local", 0.4},
        ChoiceCase{"remote_behind_with_equal_exp", kLocal500, kRemote500, nullptr, true, false, "local"},
        ChoiceCase{"remote_behind_but_ahead", kLocal500, R"({"from":"remote","Exp":600})", nullptr, true, false,
                   "remote"},
        ChoiceCase{"local_copy_of_another_account", R"({"from":"local","Exp":900,"OpenId":"someone else"})",
                   R"({"from":"remote","Exp":100})", nullptr, false, false, "remote"},
        // Too deep for the writer: the local copy is kept aside, the remote one is whole.
        ChoiceCase{"deep_local_array", DeepArray(), kRemote500, nullptr, false, false, "remote", 5, true},
        ChoiceCase{"deep_local_object", DeepObject(), kRemote500, nullptr, false, false, "remote", 5, true},
        ChoiceCase{"deep_local_hall", With("水族箱鱼_0", DeepArray()), kRemote500, nullptr, false, false, "remote", 5,
                   true},
        ChoiceCase{"deep_local_caught_list", With("已钓过的鱼ids", DeepObject()), kRemote500, nullptr, false, false,
                   "remote", 5, true},
        // ... and a deep or oversize answer is no answer.
        ChoiceCase{"deep_answer", kLocal500, "", Answering(DeepArray()), false, false, "local"},
        ChoiceCase{"deep_info_text", kLocal500, DeepObject(), nullptr, false, false, "local"},
        ChoiceCase{"deep_info_object", kLocal500, "",
                   Answering(Str(R"({"info":{"from":"remote","Exp":900,"水族箱鱼_0":)", DeepArray(), "}}")), false,
                   false, "local"},
        ChoiceCase{"oversize_answer", kLocal500, "",
                   Answering(Str(R"({"info":{"from":"remote","Exp":900,"pad":")", std::string(1 << 21, 'x'), R"("}})")),
                   false, false, "local"},
        ChoiceCase{"remote_copy_of_another_account", kLocal500, R"({"from":"remote","Exp":900,"OpenId":"someone else"})",
                   nullptr, false, false, "local"},
        ChoiceCase{"remote_copy_naming_no_account", kLocal500, R"({"from":"remote","Exp":900,"OpenId":""})", nullptr,
                   false, false, "remote"}),
    [](const ::testing::TestParamInfo<ChoiceCase>& i) { return std::string(i.param.name); });

TEST_F(UserDataTest, ANewPlayerStartsWithEveryDefault) {
    // An empty address means that there is no service: the load and the saves work with the local
    // copy alone.
    UserData::SetServiceAddress("");
    U().SetOpenId(kPlayer);
    Load();
    EXPECT_TRUE(RunFlags::Instance().isNewPlay);
    EXPECT_EQ(S().GetInt(UserData::FirstRunKey), 1);
    EXPECT_EQ(U().Exp(), 0);
    EXPECT_EQ(U().GetMigratedInt("Hook", 60), 60);
    EXPECT_EQ(U().GetDocInt("MapId", 1), 1);
    EXPECT_FALSE(U().获取玩家Bool数据("跳过新手引导"));
    EXPECT_EQ(U().GetDocInt("上次重置的天数"), E().GetWallClock().Now().DayOfYear());
    EXPECT_TRUE(log_.Contains("no save service address is set")) << log_.Dump();
    U().保存玩家远程数据();
    U().保存玩家远程数据();
    // The log is not cleared after the load, so the count covers the load and both saves together.
    int said = 0;
    for (auto& line : log_.Lines()) said += line.text.find("no save service address") != std::string::npos;
    EXPECT_EQ(said, 1) << "said once a run";
    EXPECT_EQ(Saved(), U().Document());
}

TEST_F(UserDataTest, TheRemoteWaitCountsRealTimeEvenWhenGameTimeStands) {
    datatest::SaveService service;
    // The answer comes after 1.5 seconds and carries more experience than the local copy; it would
    // win if the load waited for it.
    service.getAnswer = [](httplib::Response& res) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        res.set_content(R"({"info":"{\"from\":\"remote\",\"Exp\":900}"})", "application/json");
    };
    UserData::SetServiceAddress(service.server.BaseUrl());
    U().SetRemoteTimeLimit(0.3);
    U().SetOpenId(kPlayer);
    S().SetString(UserData::DocumentKey, kLocal500);
    // Game time stands still from here on. A limit measured in game time would never run out, so
    // the 0.3 seconds must be real ones.
    Time::SetTimeScale(0);
    auto begin = std::chrono::steady_clock::now();
    Load();
    // The copy chosen shows the answer was not awaited; the bound only has to stay under it.
    EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::milliseconds(1400)) << "not the slow answer";
    EXPECT_EQ(From(), "local");
    EXPECT_FALSE(U().RemoteKnown());
    EXPECT_TRUE(log_.Contains("the remote copy is unknown")) << log_.Dump();
    EndRun();
}

TEST_F(UserDataTest, ASaveServiceOffHttpsIsNeitherAskedNorSentTo) {
    // Plain http to a host that is not the loopback one: the document would travel unprotected.
    UserData::SetServiceAddress("http://127.0.0.2:" + std::to_string(ClosedPort()));
    U().SetOpenId(kPlayer);
    S().SetString(UserData::DocumentKey, kLocal500);
    Load();
    EXPECT_EQ(From(), "local");
    EXPECT_FALSE(U().RemoteKnown());
    U().保存玩家远程数据();
    // The refused address ends the remote part before a request is made, so nothing is in flight
    // or pending.
    EXPECT_FALSE(U().RemoteSaveInFlight());
    EXPECT_EQ(E().GetWeb().PendingCount(), 0);
    EXPECT_EQ(Saved(), U().Document()) << "the local copy is still saved";
    EXPECT_FALSE(log_.Contains("no usable answer")) << "nothing was asked: " << log_.Dump();
    int said = 0;
    for (const LogLine& line : log_.Lines()) {
        // The whole line is compared and counted over the load and the save, so the refusal must
        // appear once in exactly these words.
        said += line.text == "玩家数据: the save service address must be https (http refused); the game keeps the local copy only";
        EXPECT_EQ(line.text.find("127.0.0.2"), std::string::npos) << line.text;
    }
    EXPECT_EQ(said, 1) << log_.Dump();
}

TEST_F(UserDataTest, WithoutAnOpenIdTheLoadWaitsBrieflyThenUsesTheLocalCopy) {
    datatest::SaveService service;
    UserData::SetServiceAddress(service.server.BaseUrl());
    S().SetString(UserData::DocumentKey, kLocal500);
    // The load is started without the Load helper because the test has to look at the task while
    // it is still waiting.
    Task<> task = U().加载玩家数据();
    E().RunFor(1);
    EXPECT_FALSE(task.IsDone()) << "a late login still counts";
    // Together with the second before, this is longer than the whole wait for the open id, so the
    // task must have finished.
    E().RunFor(UserData::OpenIdWaitSeconds);
    ASSERT_TRUE(task.Succeeded());
    EXPECT_EQ(From(), "local");
    EXPECT_EQ(service.server.RequestCount(), 0) << "no key, no request";
    EXPECT_TRUE(log_.Contains("no open id from the login")) << log_.Dump();
    // Without an open id the remote save still writes the local copy and stops there.
    U().保存玩家远程数据();
    EXPECT_EQ(Saved(), U().Document());
    EXPECT_FALSE(U().RemoteSaveInFlight());

    // An open id that arrives within the wait is used.
    S().SetString(UserData::DocumentKey, kLocal500);
    service.Store("late", kRemote500);
    Task<> again = U().加载玩家数据();
    E().RunFor(1);
    // The id comes one second into the wait. The load then asks for the copy stored under "late",
    // and equal experience gives the remote one.
    U().SetOpenId("late");
    ASSERT_TRUE(RunUntilWall([&] { return again.IsDone(); }));
    EXPECT_EQ(From(), "remote");
    EndRun();
}

TEST_F(UserDataTest, AnUnreadableLocalCopyIsKeptAsideAndNeverOverwritten) {
    UserData::SetServiceAddress("");
    U().SetOpenId(kPlayer);
    // The text is cut off after a comma and is 10 bytes long, the number the log line must name.
    // The line gives the length and not the content.
    S().SetString(UserData::DocumentKey, "{\"Exp\":12,");
    Load();
    EXPECT_EQ(S().GetString("玩家数据.corrupt"), "{\"Exp\":12,");
    EXPECT_EQ(U().Exp(), 0);
    EXPECT_TRUE(log_.Contains("玩家数据 unreadable (10 bytes): kept aside under '玩家数据.corrupt'")) << log_.Dump();

    // This is valid JSON but not an object, so it counts as unreadable too. The first name is
    // taken, and the copy gets the suffix -2.
    S().SetString(UserData::DocumentKey, "[1,2]");
    Load();
    EXPECT_EQ(S().GetString("玩家数据.corrupt"), "{\"Exp\":12,") << "the first bad copy stays";
    EXPECT_EQ(S().GetString("玩家数据.corrupt-2"), "[1,2]");
}

TEST_F(UserDataTest, ALocalCopyOfAnotherAccountIsKeptAsideAndNotPostedUnderThisKey) {
    datatest::SaveService service;
    // This handler stays in place for the save below, so the read that comes before a post fails
    // as well.
    service.getAnswer = Garbage;  // the remote copy stays unknown
    UserData::SetServiceAddress(service.server.BaseUrl());
    U().SetOpenId(kPlayer);
    const char* other = R"({"from":"local","Exp":900,"OpenId":"someone else"})";
    S().SetString(UserData::DocumentKey, other);
    Load();
    // The foreign copy has 900 experience and the service gives nothing usable, but the owner is
    // checked before experience matters.
    EXPECT_EQ(From(), "none") << "a fresh start, not the other player's progress";
    EXPECT_EQ(S().GetString(UserData::OtherAccountKey), other);
    U().保存玩家远程数据();
    WaitForPosts();
    EXPECT_EQ(service.Posts(), 0) << "the remote copy was never read: it is not overwritten";
    EXPECT_TRUE(log_.Contains("保存玩家数据失败: the remote copy is unknown")) << log_.Dump();
    EndRun();
}

TEST_F(UserDataTest, ARemoteCopyOfAnotherAccountIsNeitherAdoptedNorOverwritten) {
    datatest::SaveService service;
    const std::string other = R"({"Exp":900,"CoinCount":7,"OpenId":"someone else"})";
    // The foreign copy lies under this player's own key and has more experience than the local
    // one, 900 against 10, so the owner member alone can rule it out.
    service.Store(kPlayer, other);
    UserData::SetServiceAddress(service.server.BaseUrl());
    U().SetRemoteTimeLimit(5);
    U().SetOpenId(kPlayer);
    S().SetString(UserData::DocumentKey, Json{{"Exp", 10}, {"CoinCount", 12345}, {"OpenId", kPlayer}}.dump());
    Load();
    EXPECT_EQ(U().CoinCount(), 12345);
    EXPECT_EQ(U().Exp(), 10);
    // A copy that belongs to someone else counts as not read. That is what holds back the posts
    // below.
    EXPECT_FALSE(U().RemoteKnown());
    for (int save = 0; save < 2; ++save) {  // each save reads the remote copy again first
        U().保存玩家远程数据();
        WaitForPosts();
    }
    EXPECT_EQ(service.Posts(), 0) << "nothing goes out under this player's key";
    EXPECT_EQ(service.Stored(kPlayer), other);
    EXPECT_TRUE(log_.Contains("holds the copy of another account")) << log_.Dump();
    EXPECT_FALSE(log_.Contains("someone else")) << "the other id stays out of the log";
    EndRun();
}

// --- saving ------------------------------------------------------------------------------

class UserDataSaveTest : public UserDataTest {
protected:
    // The service is a member and already runs here, so its address can be set before the load.
    // Each save test starts from a finished load with nothing stored on the service.
    void SetUp() override {
        UserDataTest::SetUp();
        UserData::SetServiceAddress(service.server.BaseUrl());
        U().SetRemoteTimeLimit(5);
        U().SetOpenId(kPlayer);
        Load();
    }
    void TearDown() override {
        // The engine ends here, while the service member still exists; the member is destroyed
        // after TearDown.
        EndRun();
        UserDataTest::TearDown();
    }
    datatest::SaveService service;
};

TEST_F(UserDataSaveTest, TheStoredTextRoundTripsThroughTheService) {
    // The name holds the signs that have a meaning in a form body: & and = separate fields, +
    // stands for a space and % starts an escape. Any of them sent raw would change or cut the
    // document.
    std::string nickname = "a&b=c 老王+%20;";
    U().SetDocText("用户昵称", nickname);
    U().SetDocLong("CoinCount", 9007199254740993);
    // The local save and the mark are done when this call returns; the post is finished later,
    // while the engine runs.
    U().保存玩家远程数据();
    EXPECT_EQ(Saved(), U().Document()) << "saved locally before the post";
    EXPECT_TRUE(U().RemoteBehind()) << "marked until the service confirms";
    WaitForPosts();
    EXPECT_EQ(Json::parse(service.Stored(kPlayer)), U().Document());
    EXPECT_EQ(service.lastPostContentType, "application/x-www-form-urlencoded;charset=utf-8");
    EXPECT_TRUE(log_.Has("保存玩家数据成功!"));
    EXPECT_FALSE(U().RemoteBehind());

    // The next run reads back the same document.
    S().DeleteKey(UserData::DocumentKey);
    // The local entry is gone, so whatever is read below can come only from the service. The coin
    // count of 2^53 + 1 shows that no step went through a double.
    Load();
    EXPECT_EQ(U().GetDocText("用户昵称"), nickname);
    EXPECT_EQ(U().GetDocLong("CoinCount"), 9007199254740993);
}

TEST_F(UserDataSaveTest, AFailedPostKeepsTheLocalCopyAndIsResentAtTheNextSave) {
    service.postStatus = 503;
    U().SetDocInt("CoinCount", 70);
    U().保存玩家远程数据();
    WaitForPosts();
    EXPECT_FALSE(log_.Has("保存玩家数据成功!")) << log_.Dump();
    EXPECT_TRUE(log_.Has("保存玩家数据失败: HTTP 503; kept locally and sent again at the next save")) << log_.Dump();
    EXPECT_EQ(Saved()["CoinCount"], 70);
    EXPECT_TRUE(U().RemoteBehind());
    // The mark is also kept in the settings, so it outlives the run and can steer the choice at
    // the next start.
    EXPECT_EQ(S().GetInt(UserData::RemoteBehindKey), 1);

    service.postStatus = 200;
    U().SetDocInt("CoinCount", 80);
    // The same call both sends the new value and makes up for the failed post, since a post
    // carries the whole document.
    U().保存玩家远程数据();
    WaitForPosts();
    EXPECT_EQ(Json::parse(service.Stored(kPlayer))["CoinCount"], 80);
    EXPECT_FALSE(U().RemoteBehind());
}

TEST_F(UserDataSaveTest, AMarkedRemoteCopyIsResentAtTheNextStart) {
    service.postStatus = 500;
    U().SetDocInt("CoinCount", 70);  // progress without experience
    U().保存玩家远程数据();
    WaitForPosts();
    ASSERT_TRUE(U().RemoteBehind());

    service.postStatus = 200;
    int before = service.Posts();
    // At equal experience the remote copy would win and the 70 coins would be lost. The mark keeps
    // the local copy, and the load itself sends it again without a further save call.
    Load();  // the next start: equal experience, but the remote copy missed a save
    EXPECT_EQ(U().GetDocInt("CoinCount"), 70);
    WaitForPosts();
    EXPECT_EQ(service.Posts(), before + 1);
    EXPECT_EQ(Json::parse(service.Stored(kPlayer))["CoinCount"], 70);
    EXPECT_FALSE(U().RemoteBehind());
}

TEST_F(UserDataSaveTest, OnePostAtATimeAndTheNewestDocumentLast) {
    // The delay keeps the first post under way while the other three saves come in. Coins 1 go out
    // at once; 2 and 3 are passed over, and 4 goes out when the first post is done.
    service.postDelayMs = 200;
    int before = service.Posts();
    for (int coins = 1; coins <= 4; ++coins) {
        U().SetDocInt("CoinCount", coins);
        U().保存玩家远程数据();
        E().Step();
    }
    WaitForPosts();
    EXPECT_EQ(service.Posts() - before, 2) << "the first, then the newest of those that came meanwhile";
    EXPECT_EQ(Json::parse(service.Stored(kPlayer))["CoinCount"], 4);
    EXPECT_EQ(Saved()["CoinCount"], 4);
}

TEST_F(UserDataSaveTest, ARemoteCopyWithMoreExperienceIsNotOverwrittenWhenItWasNeverRead) {
    // This run started without the service; meanwhile another device saved more progress.
    service.getAnswer = Garbage;
    S().SetString(UserData::DocumentKey, R"({"Exp":10})");
    Load();
    ASSERT_FALSE(U().RemoteKnown());
    // The service gives its own answers again, so the read before the next post succeeds and finds
    // the 40.
    service.getAnswer = nullptr;
    service.Store(kPlayer, R"({"Exp":40})");
    int before = service.Posts();
    U().保存玩家远程数据();
    WaitForPosts();
    // The save read the remote copy first, and 40 against the local 10 stops the post.
    EXPECT_EQ(service.Posts(), before);
    EXPECT_EQ(Json::parse(service.Stored(kPlayer))["Exp"], 40);
    EXPECT_TRUE(log_.Contains("the remote copy has more experience")) << log_.Dump();

    service.Store(kPlayer, R"({"Exp":5})");  // behind this copy: overwritten
    U().保存玩家远程数据();
    WaitForPosts();
    EXPECT_EQ(Json::parse(service.Stored(kPlayer))["Exp"], 10);
}

// --- accessor patterns ------------------------------------------------------------------------

TEST_F(UserDataTest, AccessorPatterns) {
    UserData::SetServiceAddress("");
    U().SetOpenId(kPlayer);
    // The entries are written before the load because some, such as Is18Plus, are taken into
    // memory while loading. The others stay in the settings until their first read.
    S().SetInt("Is18Plus", 1);
    S().SetInt("Rated", 0);
    S().SetInt("Hook", 45);
    S().SetString("CoinCount", "1200");
    S().SetString("上次改变体力时间", "1700000000");
    S().SetString("DiamondCount", "lots");
    Load();

    // 1. A read stores its default; a write replaces the value.
    EXPECT_FALSE(U().Document().contains("MapId"));
    // The default is stored by the read itself, so a later read finds an entry even if it passes a
    // different default.
    EXPECT_EQ(U().GetDocInt("MapId", 1), 1);
    EXPECT_EQ(U().Document()["MapId"], 1);
    U().SetDocInt("MapId", 9);
    EXPECT_EQ(U().GetDocInt("MapId", 1), 9);
    EXPECT_EQ(U().GetDocText("用户昵称"), "");
    // 2. Flags.
    EXPECT_FALSE(U().获取玩家Bool数据("大厅引导完成"));
    EXPECT_EQ(U().Document()["大厅引导完成"], false);
    U().设置玩家Bool数据("大厅引导完成", true);
    EXPECT_TRUE(U().获取玩家Bool数据("大厅引导完成"));
    // 3. Times as Unix seconds, read back as universal time.
    DateTime now = E().GetWallClock().UtcNow();
    EXPECT_EQ(U().GetDocTime("上次离线的时间", UserData::TimeDefault::ZeroReadsNow), now);
    // The zero stays in the document and the getter answers with the current time, so this value
    // moves on with the clock until a real time is written.
    EXPECT_EQ(U().Document()["上次离线的时间"], 0);
    auto firstRead = [&] {
        return U().GetDocTime("第二天首充福利可领时间", UserData::TimeDefault::NowStoredAtFirstRead).ToUnixSeconds();
    };
    EXPECT_EQ(firstRead(), now.ToUnixSeconds());
    // The clock moves two hours, so a getter that answered with the current time would now be
    // 7,200 seconds off.
    E().GetWallClock().Advance(TimeSpan::FromHours(2));
    EXPECT_EQ(firstRead(), now.ToUnixSeconds()) << "stored at the first read";
    U().SetDocTime("限时商店两倍结束时间", E().GetWallClock().Now());  // a local time
    // The local time is turned into universal time on the way in, so the stored number does not
    // depend on the time zone.
    EXPECT_EQ(U().Document()["限时商店两倍结束时间"], E().GetWallClock().UtcNow().ToUnixSeconds());
    // 4. Migrated values move into the document at their first read; their entries leave the
    // settings store with the next local save.
    EXPECT_EQ(U().GetMigratedInt("Hook", 60), 45);
    // The old settings entry still says 45 at this point. The document's 44 must win, or a later
    // read would undo the write.
    U().SetHook(44);
    EXPECT_EQ(U().Hook(), 44) << "a later read keeps the document's value, not the entry's";
    EXPECT_EQ(U().GetMigratedLong("CoinCount"), 1200);
    EXPECT_EQ(U().GetMigratedTime("上次改变体力时间").ToUnixSeconds(), 1700000000);
    // The text "lots" is not a number and reads as 0. Its entry is left alone by the save below,
    // so the old text is not lost.
    EXPECT_EQ(U().GetMigratedLong("DiamondCount"), 0);
    S().SetInt("渔具_3002", 1);
    EXPECT_EQ(U().渔具状态(3002), 1);
    EXPECT_EQ(U().Document()["渔具_3002"], 1);
    EXPECT_TRUE(S().HasKey("Hook") && S().HasKey("CoinCount")) << "until a save holds them";
    // An old entry is removed only when a save has put its value in the stored document; before
    // that, the entry is the one lasting copy.
    ASSERT_TRUE(U().保存玩家本地数据());
    for (const char* key : {"Hook", "CoinCount", "上次改变体力时间", "渔具_3002"}) EXPECT_FALSE(S().HasKey(key)) << key;
    EXPECT_EQ(S().GetString("DiamondCount"), "lots") << "an entry that is not a number stays where it is";
    EXPECT_EQ(Json::parse(S().GetString(UserData::DocumentKey))["Hook"], 44);
    // 5. Settings values.
    UserData::SetSettingInt("Skip", 1, true);
    EXPECT_EQ(UserData::GetSettingInt("Skip"), 1);
    // 6. Run-time values from the settings entries that exist.
    EXPECT_TRUE(U().Is18Plus());
    EXPECT_FALSE(U().Rated());
    EXPECT_FALSE(U().AntiAddiction());
}

TEST(DocValueTest, WholeNumbersAndTextsAfterJson) {
    struct Case {
        const char* json;
        int64_t asLong;
        int32_t asInt;
        bool asBool;
        const char* asText;
    };
    // Halves go to the even number: 2.5 gives 2 and 3.5 gives 4. Numbers beyond 32 bits stop at
    // the limits, so -3,000,000,000 gives -2,147,483,648 as an int but stays whole as a long. Text
    // is trimmed for numbers but not for the bool: " 42 " reads as 42 and false, while "True"
    // reads as 0 and true.
    for (Case c : {Case{"null", 0, 0, false, ""}, Case{"12", 12, 12, true, "12"},
                   Case{"9007199254740993", 9007199254740993, 2147483647, true, "9007199254740993"},
                   Case{"-3000000000", -3000000000, -2147483647 - 1, true, "-3000000000"},
                   Case{"2.5", 2, 2, true, "2.5"}, Case{"3.5", 4, 4, true, "3.5"}, Case{"true", 1, 1, true, "True"},
                   Case{"\" 42 \"", 42, 42, false, " 42 "}, Case{"\"True\"", 0, 0, true, "True"},
                   Case{"\"x\"", 0, 0, false, "x"}, Case{R"({"Id":3})", 0, 0, false, R"({"Id":3})"}}) {
        Json j = Json::parse(c.json);
        EXPECT_EQ(DocValue::ToInt64(j), c.asLong) << c.json;
        EXPECT_EQ(DocValue::ToInt32(j), c.asInt) << c.json;
        EXPECT_EQ(DocValue::ToBool(j), c.asBool) << c.json;
        EXPECT_EQ(DocValue::ToText(j), c.asText) << c.json;
    }
    int32_t out = 0;
    // ToInt32 stops at the limit without a word; TryInt32 returns false, so a caller can tell that
    // the number did not fit.
    EXPECT_FALSE(DocValue::TryInt32(Json(5000000000LL), out)) << "out of range is reported";
}

TEST_F(UserDataTest, TheEditorKeepsItsCopyInAFile) {
    E().GetDevice().SetProfile(BuildProfile::Editor);
    U().SetOpenId(kPlayer);
    std::filesystem::path file = E().GetDevice().DataDir() / UserData::DevFileName;
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before the load reads it.
    std::ofstream(file) << R"({"Exp": 77})";
    Load();
    EXPECT_EQ(U().Exp(), 77);
    U().SetExp(78);
    ASSERT_TRUE(U().保存玩家本地数据());
    std::ifstream in(file);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(Json::parse(text)["Exp"], 78);
    EXPECT_NE(text.find("\n  "), std::string::npos) << "indented";
    // In this profile the file takes the place of the settings entry, and a save must not write
    // both.
    EXPECT_FALSE(S().HasKey(UserData::DocumentKey));

    // An old entry follows the file: once it is written, the file's value is the one.
    S().SetString("CoinCount", "123");
    EXPECT_EQ(U().CoinCount(), 123);
    U().SetCoinCount(100);
    ASSERT_TRUE(U().保存玩家本地数据());
    EXPECT_FALSE(S().HasKey("CoinCount"));
    // The settings entry is gone and the file holds 100. If the entry had been left behind, its
    // 123 could have come back here.
    Load();
    EXPECT_EQ(U().CoinCount(), 100);

    std::ofstream(file) << "{oops";
    Load();
    EXPECT_EQ(U().Exp(), 0);
    // The unreadable file was moved aside under a numbered name, so its text is still there
    // although a new document was started.
    EXPECT_TRUE(std::filesystem::exists(file.string() + ".corrupt-1"));
}

TEST_F(UserDataTest, ADeepOrSpecialEditorFileNeverStopsTheStart) {
    E().GetDevice().SetProfile(BuildProfile::Editor);
    U().SetOpenId(kPlayer);
    const std::filesystem::path file = E().GetDevice().DataDir() / UserData::DevFileName;
    auto read = [](const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    const std::string texts[] = {DeepArray(), DeepObject(), With("水族箱鱼_0", DeepArray()),
                                 With("已钓过的鱼ids", DeepObject())};
    // Each round leaves one more file that was moved aside, so round i expects the suffix i + 1,
    // from .corrupt-1 to .corrupt-4.
    for (size_t i = 0; i < std::size(texts); ++i) {
        SCOPED_TRACE(i);
        std::ofstream(file, std::ios::binary | std::ios::trunc) << texts[i];
        log_.Clear();
        Load();
        EXPECT_EQ(U().Exp(), 0) << "a new document";
        // The texts are compared inside EXPECT_TRUE because a failing EXPECT_EQ would print
        // hundreds of kilobytes.
        EXPECT_TRUE(read(file.string() + ".corrupt-" + std::to_string(i + 1)) == texts[i]) << "moved aside whole";
        EXPECT_TRUE(log_.Contains("nests deeper than 64 levels of JSON")) << log_.Dump();
        // The file was written during the load, before the read of Exp above, so it must parse and
        // hold no Exp member.
        EXPECT_EQ(Json::parse(read(file)).value("Exp", -1), -1) << "the new document is saved in its place";
    }

    // A FIFO would hold the read for ever: it is neither read nor replaced, and said once.
    std::filesystem::remove(file);
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    log_.Clear();
    // Opening a FIFO for reading blocks until a writer appears, and none does here. The bound of
    // one second shows that the load checks the kind of file before it opens it.
    Task<> task = U().加载玩家数据();
    EXPECT_TRUE(E().RunUntil([&] { return task.IsDone(); }, 1.0)) << "within a second of run time";
    ASSERT_TRUE(task.Succeeded()) << task.ErrorText();
    // The save reports failure, as the document has nowhere to go. The single log line has to
    // cover both the load and this save.
    EXPECT_FALSE(U().保存玩家本地数据());
    int said = 0;
    for (const LogLine& line : log_.Lines()) said += line.text.find("玩家数据.json") != std::string::npos;
    EXPECT_EQ(said, 1) << log_.Dump();
    EXPECT_TRUE(log_.Contains("玩家数据.json is a FIFO: neither read nor written")) << log_.Dump();
    EXPECT_TRUE(std::filesystem::is_fifo(file));
}

// This test uses no fixture: it needs the FIFO in the data folder before the engine is built, so
// it makes its own folder, log capture and engine.
TEST(UserDataSettingsFileTest, AFifoInPlaceOfTheSettingsFileStartsWithTheStoreInMemory) {
    Log::SetConsoleEnabled(false);
    LogCapture log;
    const std::filesystem::path dir = test::NewTempDir("fishing-fifo");
    ASSERT_EQ(::mkfifo((dir / "settings.db").c_str(), 0600), 0);
    {
        EngineConfig c = test::TestConfig();
        c.dataDir = dir;
        c.persistentSettings = true;
        // The engine lives only within these braces, so it has ended before the FIFO is checked
        // again and the folder is removed.
        Engine e(c);
        UserData::SetServiceAddress("");
        UserData::Instance().SetOpenId(kPlayer);
        Task<> task = UserData::Instance().加载玩家数据();
        EXPECT_TRUE(e.RunUntil([&] { return task.IsDone(); }, 1.0)) << "within a second of run time";
        EXPECT_TRUE(task.Succeeded()) << task.ErrorText();
        // The load still completes, with the settings held in memory for this run.
        EXPECT_TRUE(UserData::Instance().IsLoaded());
        int said = 0;
        for (const LogLine& line : log.Lines()) said += line.text.find("is a FIFO") != std::string::npos;
        EXPECT_EQ(said, 1) << log.Dump();
        EXPECT_TRUE(log.Contains("settings.db cannot be used (the file is a FIFO)")) << log.Dump();
    }
    EXPECT_TRUE(std::filesystem::is_fifo(dir / "settings.db")) << "left as it was";
    std::filesystem::remove_all(dir);
    // The console setting is shared by the whole process and is switched back on for the tests
    // that follow.
    Log::SetConsoleEnabled(true);
}

}  // namespace

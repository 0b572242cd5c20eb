// The real-name client: digests, the ID number checks, the verification against a loopback
// service, the report body and its sending on focus changes, and the text check.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>

#include "data/UserData.h"
#include "engine/Engine.h"
#include "engine/device/Device.h"
#include "engine/net/WebClient.h"
#include "engine/settings/SettingsStore.h"
#include "flow/GlobalData.h"
#include "flow/Tool.h"
#include "framework/realname/MD5Helper.h"
#include "flow/realname/RealNameClient.h"
#include "tests/common/GameFixture.h"
#include "tests/common/FakeRealNameService.h"
#include "tests/common/TestHttpServer.h"

using namespace engine;

namespace {

TEST(MD5HelperTest, DigestsOfKnownTexts) {
    struct Case {
        std::string text;
        const char* digest;
    };
    const Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"中文设备", "253893a2897e3f3b6c1a41b43abb6baa"},  // UTF-8 bytes
        {std::string(64, 'a'), "014842d480b571495a4a0363793f7367"},  // a whole block of padding
        {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
    };
    // The whole text is compared, so the digest must be 32 lower-case hex digits with leading
    // zeros kept, as in the 64-character case.
    for (const Case& c : cases) EXPECT_EQ(MD5Helper::Md5Sum(c.text), c.digest) << "'" << c.text << "'";
}

TEST(IdNumberTest, CheckDigitNeedsExactlyEighteenCharacters) {
    struct Case {
        const char* id;
        bool passes;
    };
    // By the standard weights the first 17 digits of 110101200803010071 sum to 99, and 99 mod 11 =
    // 0 asks for a final 1, so the same number ending in 2 fails. With 8 as the 17th digit the sum
    // is 101, remainder 2, which asks for X.
    const Case cases[] = {
        {"110101200803010071", true},
        {"110101200803010020", true},
        {"11010120080301008X", true},
        {"11010120080301008x", true},
        {"110101200803010012", true},
        {"110101200803010072", false},
        {"11010120080301007", false},     // 17 characters
        {"1101012008030100711", false},   // 19, with a valid start
        {"1101012008030100A1", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(RealNameClient::Resolution(c.id), c.passes) << c.id;
    // Only r = 2 takes a letter, in either case.
    EXPECT_TRUE(RealNameClient::Judge(2, 'x') && RealNameClient::Judge(13, 'X'));
    // Remainders 0 and 3 ask for a digit, so the letter must be refused there.
    EXPECT_FALSE(RealNameClient::Judge(0, 'X') || RealNameClient::Judge(3, 'X'));
}

TEST(IdNumberTest, MajorityCountsTheEighteenthBirthdayAsAdult) {
    struct Case {
        const char* id;
        DateTime today;
        bool adult;
    };
    // The day is passed in, which keeps the results independent of the clock. A birth on 1 March
    // 2008 turns adult at the start of 1 March 2026; the last second of 28 February is still too
    // early. A date that does not exist, or a number too short to hold one, gives false, so
    // unreadable input counts as a minor.
    const Case cases[] = {
        {"110101200802290016", DateTime(2026, 2, 28), true},   // 29 February → 28 February
        {"110101200802290016", DateTime(2026, 2, 27), false},
        {"110101200803010071", DateTime(2026, 3, 1, 0, 0, 1), true},  // exactly 18 years
        {"110101200803010071", DateTime(2026, 2, 28, 23, 59, 59), false},  // one day less
        {"110101200803010071", DateTime(2030, 1, 1), true},
        {"110101200813010071", DateTime(2030, 1, 1), false},   // month 13 reads as a minor
        {"110101200802300071", DateTime(2030, 1, 1), false},   // 30 February
        {"1101012008", DateTime(2030, 1, 1), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RealNameClient::isAdultByCardID(c.id, c.today), c.adult) << c.id << " on " << c.today.ToString();
}

TEST(IdNumberTest, StrictFormatCheck) {
    struct Case {
        const char* id;
        bool passes;
    };
    // The two passing rows pass Resolution above as well, so both checks accept a lower-case x at
    // the end.
    const Case cases[] = {
        {"110101200803010071", true},
        {"11010120080301008x", true},
        {"110101200803010072", false},   // check digit
        {"010101200803010071", false},   // leading zero
        {"990101200803010071", false},   // no such region
        {"110101200802300071", false},   // 30 February
        {"11010120080301007", false},
        {"11010120080301007Y", false},
    };
    for (const Case& c : cases) EXPECT_EQ(Tool::CheckChinaIDCardNumberFormat(c.id), c.passes) << c.id;
}

TEST(RealNameClientTest, ReportBodyKeepsItsMemberOrderAndTypes) {
    // Compared as text, not as parsed JSON, so a moved member or a changed type fails. The stamp
    // si stays a quoted string while no, bt and ct are bare numbers.
    EXPECT_EQ(RealNameClient::WriteJson(1, "1798632000", 0, 2, "abc", ""),
              R"({"list":[{"no":1,"si":"1798632000","bt":0,"ct":2,"di":"abc","pi":""}]})");
    // Texts are escaped, never spliced in.
    EXPECT_EQ(RealNameClient::WriteJson(1, "s\"i", 1, 0, "d", "p\\"),
              R"({"list":[{"no":1,"si":"s\"i","bt":1,"ct":0,"di":"d","pi":"p\\"}]})");
}

TEST(RealNameClientTest, OnlyHttpsOrALoopbackAddressIsUsed) {
    struct Case {
        const char* base;
        bool usable;
    };
    const Case cases[] = {
        {"https://rn.example.com", true},
        {"HTTPS://rn.example.com:8443/base", true},
        {"http://127.0.0.1:8080", true},
        {"http://localhost", true},
        {"http://[::1]:99", true},
        {"http://rn.example.com", false},
        {"http://127.0.0.2", false},
        {"http://127.0.0.1.example.com", false},
        {"http://127.0.0.1@rn.example.com", false},  // the host is after the user part
        {"ftp://127.0.0.1", false},
        {"127.0.0.1:8080", false},
        {"", false},
    };
    // AddressProblem returns the reason for a refusal, so an empty text means the address can be
    // used.
    for (const Case& c : cases) EXPECT_EQ(RealNameClient::AddressProblem(c.base).empty(), c.usable) << c.base;
}

// --- against a loopback service --------------------------------------------------------------

class RealNameServiceTest : public test::GameTest {
protected:
    // The base fixture goes first because E() is used right after it. The client's address can be
    // set only once the server has been created and has a port.
    void SetUp() override {
        test::GameTest::SetUp();
        E().GetDevice().SetProfile(BuildProfile::Android);
        server_ = std::make_unique<test::FakeRealNameService>();
        RealNameClient::SetBaseAddress(server_->BaseUrl());
        ASSERT_NE(GlobalData::Instance(), nullptr);
    }
    void TearDown() override {
        engine_.reset();  // idle connections would hold the server's shutdown
        server_.reset();
        test::GameTest::TearDown();
    }
    void Answer(std::string text) { server_->Answer(std::move(text)); }
    // One verification; its code, or 99 when no answer came.
    int Verify(const std::string& id, double seconds = 10) {
        // 99 lies outside the codes the client reports, so a verification that never answers
        // cannot pass for a result.
        int calls = 0, code = 99;
        RealNameClient::ToAnti("device-digest", "张三", id, [&](int c) {
            ++calls;
            code = c;
        });
        // The answer comes over a real socket, so the wait is in wall time. The extra frames
        // afterwards give a second callback the chance to appear before the count is checked.
        RunUntilWall([&] { return calls > 0; }, seconds);
        E().RunFrames(3);
        EXPECT_LE(calls, 1) << "one answer per verification";
        return code;
    }

    std::unique_ptr<test::FakeRealNameService> server_;
};

TEST_F(RealNameServiceTest, AnswersMapToResultsAndStoredFlags) {
    const char* adult = "110101199001010015";
    const char* minor = "110101201001010015";
    // status(2), for example, gives status 2 with the pi "pi-2"; the common prefix is what the log
    // check below looks for.
    auto status = [](int s) {
        return Str(R"({"errcode":0,"data":{"result":{"status":)", s, R"(,"pi":"pi-)", s, R"("}}})");
    };
    struct Case {
        const char* name;
        std::string answer;
        const char* id;
        int code;
        bool storedVerified;
        const char* is18Plus;  // the stored entry afterwards, "" when never written
    };
    // Statuses 0 and 1 are split by the birth date in the number: 0 for an adult, 3 for a minor. A
    // minor gets Is18Plus stored as 0 but is not marked as verified. A status 1 with a wrong check
    // digit counts as failed, code 2, like statuses 2 and 3. A service error gives -1, and an
    // answer that cannot be read or lacks its members gives -2.
    const Case cases[] = {
        {"status 0 adult", status(0), adult, 0, true, "1"},
        {"status 0 minor", status(0), minor, 3, false, "0"},
        {"status 1 adult", status(1), adult, 0, true, "1"},
        {"status 1 minor", status(1), minor, 3, false, "0"},
        {"status 1 bad check digit", status(1), "110101199001010016", 2, false, ""},
        {"status 2", status(2), adult, 2, false, ""},
        {"status 3", status(3), adult, 2, false, ""},
        {"error code", R"({"errcode":1001,"errmsg":"bad"})", adult, -1, false, ""},
        {"not JSON", "<html>busy</html>", adult, -2, false, ""},
        {"no members", R"({"errcode":0})", adult, -2, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The setters run before the deletions, so whatever they store is gone again and HasKey
        // below tells whether this case wrote the entry.
        UserData::Instance().SetAntiAddiction(false);
        UserData::Instance().SetIs18Plus(false);
        E().GetSettings().DeleteKey("AntiAddiction");
        E().GetSettings().DeleteKey("Is18Plus");
        Answer(c.answer);
        log_.Clear();
        EXPECT_EQ(Verify(c.id), c.code);
        EXPECT_EQ(UserData::Instance().AntiAddiction(), c.storedVerified);
        std::string stored = E().GetSettings().HasKey("Is18Plus") ? std::to_string(E().GetSettings().GetInt("Is18Plus", -1)) : "";
        EXPECT_EQ(stored, c.is18Plus);
        // Outcomes only: nothing of the entry or the answer.
        EXPECT_FALSE(log_.Contains(c.id) || log_.Contains("张三") || log_.Contains("device-digest") ||
                     log_.Contains("pi-") || log_.Contains("19900101") || log_.Contains("busy"))
            << log_.Dump();
    }
    // One request per row: the number with the bad check digit is expected to reach the service
    // too, and is turned down after the answer.
    EXPECT_EQ(server_->VerificationCount(), static_cast<int>(std::size(cases)));
}

TEST_F(RealNameServiceTest, TheFormCarriesTheUpperCasedNumberAndThePiIsStored) {
    Answer(R"({"errcode":0,"data":{"result":{"status":0,"pi":"1fffbjzos82bs9cnyj1dna7d6d29zg4esnh99u"}}})");
    EXPECT_EQ(Verify("11010119900101008x"), 0);
    ASSERT_EQ(server_->VerificationCount(), 1);
    test::RecordedRequest r = server_->Verifications()[0];
    EXPECT_EQ(r.Header("Content-Type"), "application/x-www-form-urlencoded");
    // The number was entered with a small x, so finding X in the body shows the conversion happens
    // before sending.
    EXPECT_NE(r.body.find("idNum=11010119900101008X"), std::string::npos) << r.body;
    EXPECT_NE(r.body.find("ai=device-digest"), std::string::npos) << r.body;
    // The name goes out as percent-encoded UTF-8, three bytes for each of its two characters.
    EXPECT_NE(r.body.find("name=%E5%BC%A0%E4%B8%89"), std::string::npos) << r.body;
    EXPECT_EQ(UserData::Instance().Anti_PI(), "1fffbjzos82bs9cnyj1dna7d6d29zg4esnh99u");
}

TEST_F(RealNameServiceTest, AnAnswerOverItsBoundIsNoAnswerAndAnOverlongPiIsNotStored) {
    // A value already in place tells the two failures apart from success: neither overwriting it
    // nor clearing it would pass.
    UserData::Instance().SetAnti_PI("earlier");
    auto withPi = [](size_t bytes) {
        return Str(R"({"errcode":0,"data":{"result":{"status":0,"pi":")", std::string(bytes, 'p'), R"("}}})");
    };
    // Stopped at the bound while it arrives, so neither is ever parsed.
    for (const std::string& answer : {withPi(6 << 20), std::string(100000, '[') + std::string(100000, ']')}) {
        // The first answer holds 6 << 20 = 6291456 bytes of pi; the second is 200000 bytes of
        // arrays nested 100000 deep, which would strain a recursive parser. Both are far over the
        // limit of 4096.
        SCOPED_TRACE(answer.size());
        Answer(answer);
        log_.Clear();
        EXPECT_EQ(Verify("110101199001010015"), RealNameClient::NetworkFailed);
        EXPECT_TRUE(log_.Contains("answer too large (over 4096 bytes)")) << log_.Dump();
        EXPECT_EQ(UserData::Instance().Anti_PI(), "earlier");
    }
    // Within the bound, a "pi" longer than the service ever issues is not kept.
    Answer(withPi(RealNameClient::MaxPiBytes + 1));
    log_.Clear();
    // Only the pi is dropped: the verification still counts and reports an adult.
    EXPECT_EQ(Verify("110101199001010015"), RealNameClient::Adult);
    EXPECT_EQ(UserData::Instance().Anti_PI(), "earlier");
    EXPECT_TRUE(log_.Contains("the answer's \"pi\" is 129 bytes, over 128; not stored")) << log_.Dump();
}

TEST_F(RealNameServiceTest, ReportAndTextCheckAnswersOverTheirBoundAreNoAnswer) {
    // The hit stands at the front and the padding behind it, so a client that read just the first
    // part of the answer and used it would report a hit.
    const std::string huge = Str(R"({"errcode":0,"data":{"isHit":1},"pad":")", std::string(6 << 20, 'x'), R"("})");
    test::TestHttpServer services;
    services.Post("/api/rn/loginout/wmbt",
                  [&](const httplib::Request&, httplib::Response& res) { res.set_content(huge, "application/json"); });
    services.Get("/api/check",
                 [&](const httplib::Request&, httplib::Response& res) { res.set_content(huge, "application/json"); });
    RealNameClient::SetBaseAddress(services.BaseUrl());
    GlobalData::Instance()->sensitivityWordHttpAddress = services.Url("/api/check?word=");
    log_.Clear();
    RealNameClient::LoginAndOut(1, "1798588800", 1, 0, "di", "pi");
    // Three states: -1 for no callback, 0 for no hit, 1 for a hit.
    int hit = -1;
    RealNameClient::CheckSensitivityWord("词", [&](bool h) { hit = h ? 1 : 0; });
    // Both conditions are needed: the count shows that the requests arrived, and the empty queue
    // that the client has finished with their answers. The count is a lower bound, which leaves
    // room for reports sent on other occasions.
    EXPECT_TRUE(RunUntilWall([&] { return services.RequestCount() >= 2 && E().GetWeb().PendingCount() == 0; }));
    E().RunFrames(3);
    EXPECT_EQ(hit, -1) << "no answer, not a hit";
    EXPECT_TRUE(log_.Contains("上下线行为error:answer too large (over 4096 bytes)")) << log_.Dump();
    EXPECT_TRUE(log_.Contains("Get error:answer too large (over 4096 bytes)")) << log_.Dump();
    // The server is a local of this test and is destroyed before TearDown runs, so the engine with
    // its idle connections has to go first, here.
    engine_.reset();
}

TEST_F(RealNameServiceTest, NoServiceOrASlowOneIsANetworkFailure) {
    // Status 0 for an adult would be a success, so the -2 below shows that the answer, held back
    // for 3.6 seconds, was given up on.
    server_->AnswerStatus(0, "late");
    server_->SetDelayMs(3600);
    auto start = std::chrono::steady_clock::now();
    // Waits up to 30 seconds so that the client's own limit ends the request; if this wait ran out
    // first, the result would be 99.
    EXPECT_EQ(Verify("110101199001010015", 30), -2) << log_.Dump();
    // The limit ends the request; how quickly is not the point.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(25));
    EXPECT_FALSE(UserData::Instance().AntiAddiction()) << "a late answer must not count";

    // Nothing is expected to listen on port 1, so this stands for a service that is down.
    RealNameClient::SetBaseAddress("http://127.0.0.1:1");
    EXPECT_EQ(Verify("110101199001010015"), -2);
    // Plain http to another host is refused before anything is sent.
    int before = server_->VerificationCount();
    RealNameClient::SetBaseAddress("http://rn.example.com");
    log_.Clear();
    EXPECT_EQ(Verify("110101199001010015"), -2);
    EXPECT_TRUE(log_.Contains("must be https")) << log_.Dump();
    RealNameClient::SetBaseAddress("");
    EXPECT_EQ(Verify("110101199001010015"), -2);
    // Neither the plain http address nor the empty one led to a request at the fake service.
    EXPECT_EQ(server_->VerificationCount(), before);
}

TEST_F(RealNameServiceTest, FocusReportsCarryTheVerifiedPlayersTypeAndIdentity) {
    UserData::Instance().SetAntiAddiction(true);
    UserData::Instance().SetAnti_PI("pi-of-player");
    GlobalData* g = GlobalData::Instance();
    E().RunFrames(2);  // the start's own focus report goes first
    // A fixed stamp makes the text of the first report predictable.
    g->LoginTimeStamp = "1798588800";
    E().SetFocus(false);
    E().RunFrames(2);
    // The clock is moved by hand between loss and gain, so the gain has a later time to take its
    // stamp from.
    E().GetWallClock().Advance(TimeSpan::FromSeconds(90));
    E().SetFocus(true);
    E().RunFrames(2);
    std::string fresh = g->LoginTimeStamp;
    ASSERT_NE(fresh, "1798588800") << "a gain renews the stamp";
    // Builds the exact report expected: losing focus sends bt 0 with the old stamp, and gaining it
    // sends bt 1 with the renewed one. Both carry ct 0 and the stored pi, as the player is
    // verified.
    auto body = [](int bt, const std::string& si) {
        return Str(R"({"list":[{"no":1,"si":")", si, R"(","bt":)", bt, R"(,"ct":0,"di":")",
                   GlobalData::AntiAddiction_AI(), R"(","pi":"pi-of-player"}]})");
    };
    // Looks through all reports, not just the last: the start's own report is among them, and the
    // other two may arrive in either order.
    auto sent = [&](const std::string& b) {
        for (auto& r : server_->Reports())
            if (r.body == b) return true;
        return false;
    };
    EXPECT_TRUE(RunUntilWall([&] { return sent(body(0, "1798588800")) && sent(body(1, fresh)); }))
        << (server_->Reports().empty() ? std::string("no report") : server_->Reports().back().body);
    EXPECT_FALSE(log_.Contains("pi-of-player")) << log_.Dump();
}

TEST_F(RealNameServiceTest, TextCheckAnswersHitOnlyFromTheServicesJson) {
    test::TestHttpServer words;
    // The handler runs on a server thread while the test changes answer between cases, so both
    // sides take this lock.
    std::mutex m;
    std::string answer;
    words.Get("/api/check", [&](const httplib::Request&, httplib::Response& res) {
        std::lock_guard<std::mutex> lock(m);
        res.set_content(answer, "application/json");
    });
    GlobalData::Instance()->sensitivityWordHttpAddress = words.Url("/api/check?word=");
    struct Case {
        const char* answer;
        int expected;  // -1: no callback
    };
    // An unreadable answer gives no callback at all, so the caller gets neither a hit nor a pass
    // from it.
    const Case cases[] = {{R"({"data":{"isHit":1}})", 1}, {R"({"data":{"isHit":0}})", 0}, {"garbage", -1}};
    for (const Case& c : cases) {
        {
            // Held only for the assignment; keeping it during the wait below would block the
            // handler, and the request would never finish.
            std::lock_guard<std::mutex> lock(m);
            answer = c.answer;
        }
        int got = -1;
        // The count carries over from case to case, so the wait compares with its value just
        // before this request, not with a fixed number.
        int before = words.RequestCount();
        // The text is appended to an address ending in "?word=". Its space and & have a meaning in
        // a URL and must be escaped to stay part of the word.
        RealNameClient::CheckSensitivityWord("坏 词&x", [&](bool hit) { got = hit ? 1 : 0; });
        RunUntilWall([&] { return words.RequestCount() > before && E().GetWeb().PendingCount() == 0; });
        E().RunFrames(3);
        EXPECT_EQ(got, c.expected) << c.answer;
    }
    EXPECT_EQ(words.Requests().back().path, "/api/check");
    // As above, the engine's connections must be gone before the local server is destroyed at the
    // end of the test.
    engine_.reset();
}

}  // namespace

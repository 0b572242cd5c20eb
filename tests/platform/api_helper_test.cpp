// The login relay client against a small relay on 127.0.0.1.
#include <gtest/gtest.h>

#include <mutex>
#include <optional>
#include <string>

#include "engine/Engine.h"
#include "engine/base/Str.h"
#include "platform/ApiHelper.h"
#include "tests/common/GameFixture.h"
#include "tests/common/TestHttpServer.h"

using namespace engine;

namespace {

// Runs the login client against a real HTTP server inside the test process. SetUp points the
// client at that server, Answer chooses the next reply, and Ask sends one request and waits for
// its task to end. The server side stores what it received, so tests can compare it with what was
// sent. Because the server works on its own threads, the shared fields are touched under a mutex.
// Failures are checked through the task's error and the request count, and the log is searched for
// values that must not appear.
constexpr const char* kAppId = "wx0123456789abcdef";
constexpr const char* kSession = R"({"code":0,"msg":"","data":{"sessionKey":"sk-secret","unionId":"un-9","openId":"op-7"}})";

class LoginRelayTest : public test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Runs on a server thread, so the lock covers both storing the request's values and
        // reading the reply set by Answer. The parameters are compared after URL decoding.
        relay_.Get("/dc3/wx/get-session", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard<std::mutex> lock(mutex_);
            code_ = req.get_param_value("code");
            query_ = Str("appId=", req.get_param_value("appId"), " syncToVanto=", req.get_param_value("syncToVanto"));
            res.status = status_;
            res.set_content(body_, "application/json");
        });
        // The host includes the path prefix /dc3; the client adds the rest of the route to it.
        ApiHelper::SetWxApiHost(relay_.BaseUrl() + "/dc3");
        ApiHelper::SetAppID(kAppId);
    }
    void Answer(int status, std::string body) {
        std::lock_guard<std::mutex> lock(mutex_);
        status_ = status;
        body_ = std::move(body);
    }
    // Returns a copy made under the lock, so the caller never holds a reference into data the
    // server may change.
    std::string CodeSeen() {
        std::lock_guard<std::mutex> lock(mutex_);
        return code_;
    }
    // One request; the session it handed over, if any, and the task's end.
    struct Outcome {
        std::optional<WXLoginSession> session;
        Task<> task;
    };
    // The callback writes into the local out, so the wait has to finish before it is returned. It
    // waits in wall time because a real socket answers regardless of the game clock. An empty
    // session afterwards means the callback never ran.
    Outcome Ask(const std::string& code) {
        Outcome out;
        out.task = ApiHelper::GetWXLoginOpenid(code, [&out](const WXLoginSession& s) { out.session = s; });
        EXPECT_TRUE(RunUntilWall([&] { return out.task.IsDone(); }));
        return out;
    }

    test::TestHttpServer relay_;
    std::mutex mutex_;  // the server answers from its own threads
    int status_ = 200;
    std::string body_ = kSession;
    std::string code_;
    std::string query_;  // the other two query values as the relay read them
};

TEST_F(LoginRelayTest, ASuccessHandsOverTheSessionAndTheLogKeepsNothingOfIt) {
    // Each of these characters means something in a URL. Unescaped, the & alone would end the
    // value and the relay would read the code as "a".
    const std::string code = "a&b#c=d e+f%";
    Outcome out = Ask(code);
    ASSERT_TRUE(out.task.Succeeded()) << out.task.ErrorText();
    ASSERT_TRUE(out.session);
    EXPECT_EQ(out.session->sessionKey, "sk-secret");
    EXPECT_EQ(out.session->unionId, "un-9");
    EXPECT_EQ(out.session->openId, "op-7");
    EXPECT_EQ(CodeSeen(), code) << "the code arrives intact";

    // Exactly one request: a login code is not sent a second time.
    ASSERT_EQ(relay_.RequestCount(), 1);
    test::RecordedRequest req = relay_.Requests()[0];
    EXPECT_EQ(req.method, "GET");
    EXPECT_EQ(req.Header("Content-Type"), "application/json");
    EXPECT_EQ(req.path, "/dc3/wx/get-session");
    {
        std::lock_guard<std::mutex> lock(mutex_);
        EXPECT_EQ(query_, Str("appId=", kAppId, " syncToVanto=1"));
    }

    // The log line names only the base address and the status. The list below also holds a%26b,
    // the escaped form of a&b, and the route name, so a logged request URL would be caught as
    // well.
    EXPECT_TRUE(log_.Contains(Str("登录中转: ", relay_.BaseUrl(), " status 200: session received"))) << log_.Dump();
    for (const char* secret : {"a&b", "a%26b", "sk-secret", "un-9", "op-7", "get-session"})
        EXPECT_FALSE(log_.Contains(secret)) << secret << "\n" << log_.Dump();
}

TEST_F(LoginRelayTest, FailedAnswersEndWithAnErrorAndNoSession) {
    struct Case {
        const char* name;
        int status;
        std::string body;
        const char* error;
    };
    // The first body is a complete session, so a 500 status must win over good content. Code 0
    // counts as success only with data that is not null, and an envelope without a code is treated
    // like text that is not JSON at all.
    const Case cases[] = {
        {"HTTP 500 with an envelope", 500, kSession, "HTTP 500"},
        {"code 0 without data", 200, R"({"code":0,"msg":"ok"})", "code 0 without data"},
        {"code 0 with a null data", 200, R"({"code":0,"data":null})", "code 0 without data"},
        {"an error code", 200, R"({"code":40029,"msg":"invalid code"})", "code 40029: invalid code"},
        {"not JSON", 200, "<html>busy</html>", "not the relay's JSON"},
        {"no code", 200, R"({"msg":"x","data":{}})", "not the relay's JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Answer(c.status, c.body);
        log_.Clear();
        Outcome out = Ask("code-1");
        EXPECT_TRUE(out.task.IsFaulted());
        EXPECT_NE(out.task.ErrorText().find(c.error), std::string::npos) << out.task.ErrorText();
        // Result() throws the stored error with its own type, so callers can tell a relay failure
        // from other exceptions.
        EXPECT_THROW(out.task.Result(), LoginRelayError);
        EXPECT_FALSE(out.session);
        EXPECT_FALSE(log_.Contains("code-1") || log_.Contains("sk-secret")) << log_.Dump();
    }
}

TEST_F(LoginRelayTest, WithoutAUsableAddressOrIdNothingIsSent) {
    struct Case {
        const char* name;
        std::string host;
        std::string appId;
        std::string code;
        const char* why;
    };
    const std::string local = relay_.BaseUrl() + "/dc3";
    // Each row spoils one input and leaves the others usable, so the error names that input. Plain
    // http is refused for a host elsewhere, though the local relay's address is accepted. The id
    // wx123&x=1 would add a parameter of its own to the query.
    const Case cases[] = {
        {"no host", "", kAppId, "c", "no relay address set"},
        {"plain http elsewhere", "http://relay.example/dc3", kAppId, "c", "the relay address"},
        {"no application id", local, "", "c", "no application id set"},
        {"an id that is none", local, "wx123&x=1", "c", "the application id is not"},
        {"no code", local, kAppId, "", "no login code"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ApiHelper::SetWxApiHost(c.host);
        ApiHelper::SetAppID(c.appId);
        Outcome out = Ask(c.code);
        // A refused input still comes back as a failed task, not as an exception from the call, so
        // callers have a single way to handle errors.
        EXPECT_TRUE(out.task.IsFaulted());
        EXPECT_NE(out.task.ErrorText().find(c.why), std::string::npos) << out.task.ErrorText();
        EXPECT_THROW(out.task.Result(), LoginRelayError);
    }
    // Checked after the loop, so it covers all five rounds: each was turned down before anything
    // reached the server.
    EXPECT_EQ(relay_.RequestCount(), 0);
}

}  // namespace

/*
 * Runs WebClient against an HTTP server living in the same process and checks what a request
 * reports once it has ended. A test registers a handler, starts a request and then calls Poll
 * itself until the request is done, since no main loop exists here to do it. The outcome is read
 * from the request object, what went over the wire from the server's own record, and the warnings
 * from the captured log. Handlers that sleep stand for slow servers in the timeout, abort and
 * teardown cases.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "engine/base/Log.h"
#include "engine/net/WebClient.h"
#include "tests/common/TestHttpServer.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

// Polls like the main loop would, for at most five seconds.
bool PollUntilDone(WebClient& client, const WebRequest& request) {
    // The limit counts passes, not time: 5000 passes with a sleep of at least 1 ms each. A request
    // that is already done costs no pass at all.
    for (int i = 0; i < 5000 && !request.IsDone(); ++i) {
        client.Poll();
        // Checked again so that no sleep follows the Poll that finished the request.
        if (!request.IsDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // False means the passes ran out. Callers wrap this in ASSERT_TRUE, so they stop before
    // reading results that are not there yet.
    return request.IsDone();
}

// A loopback port that was free a moment ago and now has nobody listening.
int ClosedPort() {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel choose a free port; getsockname below then reads back which one it
    // took.
    addr.sin_port = 0;
    bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr));
    socklen_t len = sizeof(addr);
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    // The socket was bound but listen was not called on it, so it accepted no connections, and
    // closing it gives the port back at once.
    close(fd);
    return ntohs(addr.sin_port);
}

class WebClientTest : public ::testing::Test {
protected:
    // The bodies of constructor and destructor run while the members are alive, so the console is
    // already back on when client, log and server are destroyed.
    WebClientTest() { Log::SetConsoleEnabled(false); }
    ~WebClientTest() override { Log::SetConsoleEnabled(true); }

    // Declared before the client so the client (and its connections) go first.
    test::TestHttpServer server;
    LogCapture log;
    WebClient client;
};

// The plain success path, from the state before the first Poll to callbacks added after the end.
TEST_F(WebClientTest, GetReturnsBodyStatusAndSendsHeaders) {
    server.Get("/fish", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("carp", "text/plain");
    });
    auto request = client.Get(server.Url("/fish"), {"X-Trip: lake-3"});
    int calls = 0;
    request->OnDone([&](WebRequest& done) {
        ++calls;
        // The callback must get the very object that Get returned, not a copy of it.
        EXPECT_EQ(&done, request.get());
    });
    EXPECT_FALSE(request->IsDone()) << "nothing may finish before the first Poll";
    EXPECT_EQ(client.PendingCount(), 1);

    ASSERT_TRUE(PollUntilDone(client, *request));
    EXPECT_TRUE(request->Succeeded()) << request->Error();
    EXPECT_EQ(request->Status(), 200);
    EXPECT_EQ(request->Body(), "carp");
    EXPECT_EQ(request->Error(), "");
    EXPECT_EQ(request->Url(), server.Url("/fish"));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(client.PendingCount(), 0);

    // The request is finished by now and no further Poll follows, so the count can reach 1 only if
    // OnDone itself makes the call.
    int late = 0;
    request->OnDone([&](WebRequest&) { ++late; });
    EXPECT_EQ(late, 1) << "a callback added after the end runs at once";

    auto received = server.Requests();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].method, "GET");
    EXPECT_EQ(received[0].path, "/fish");
    // Sent as X-Trip and looked up as x-trip, so the check holds only if case makes no difference.
    EXPECT_EQ(received[0].Header("x-trip"), "lake-3");
    EXPECT_EQ(log.Count(LogLevel::Warning), 0) << log.Dump();
}

TEST_F(WebClientTest, FormPostFieldsArriveDecoded) {
    server.Post("/login", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("ok", "text/plain");
    });
    // Each value strains the encoding differently: a space, the form's own delimiters, multi-byte
    // text and an empty value. If "&" went out unescaped, note would arrive as "a" followed by a
    // stray field b.
    WebClient::Fields fields = {
        {"name", "Old Wang"}, {"note", "a&b=c+d%e"}, {"city", "青岛"}, {"empty", ""}};
    auto request = client.PostForm(server.Url("/login"), fields);
    ASSERT_TRUE(PollUntilDone(client, *request));
    EXPECT_TRUE(request->Succeeded()) << request->Error();

    auto received = server.Requests();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].method, "POST");
    EXPECT_EQ(received[0].Header("Content-Type"), "application/x-www-form-urlencoded");
    httplib::Params params;
    // The body is decoded by httplib's parser rather than by engine code, so an encoding mistake
    // cannot be cancelled out by a matching decoding mistake.
    httplib::detail::parse_query_text(received[0].body, params);
    for (const auto& [name, value] : fields) {
        auto it = params.find(name);
        // ASSERT rather than EXPECT, because the next line dereferences the iterator.
        ASSERT_NE(it, params.end()) << "field missing: " << name << " in " << received[0].body;
        EXPECT_EQ(it->second, value) << "field " << name;
    }
}

TEST_F(WebClientTest, JsonPostSendsBodyAndContentType) {
    server.Post("/score", [](const httplib::Request& req, httplib::Response& res) {
        // The echo makes one body test both directions: the server's record shows what was sent,
        // the request's Body what came back.
        res.set_content(req.body, "application/json");  // echo
    });
    std::string body = R"({"fish":"鲈鱼","weight":2.5})";
    auto request = client.PostJson(server.Url("/score"), body, {"Authorization: Bearer t0k"});
    ASSERT_TRUE(PollUntilDone(client, *request));
    EXPECT_TRUE(request->Succeeded()) << request->Error();
    EXPECT_EQ(request->Body(), body);

    auto received = server.Requests();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].body, body);
    EXPECT_EQ(received[0].Header("Content-Type"), "application/json");
    EXPECT_EQ(received[0].Header("Authorization"), "Bearer t0k");
}

TEST_F(WebClientTest, ClosedPortEndsWithConnectionRefused) {
    std::string url = "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/x";
    auto request = client.Get(url);
    ASSERT_TRUE(PollUntilDone(client, *request));
    EXPECT_FALSE(request->Succeeded());
    // No response arrived, so there is no HTTP status to report and it stays 0.
    EXPECT_EQ(request->Status(), 0);
    EXPECT_EQ(request->Error(), "connection refused: " + url);
    EXPECT_TRUE(log.Has("web request failed: connection refused: " + url)) << log.Dump();
}

TEST_F(WebClientTest, SlowAnswerEndsWithTimeoutWithoutBlockingPoll) {
    server.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        res.set_content("late", "text/plain");
    });
    std::string url = server.Url("/slow");
    auto start = Clock::now();
    // The limit of 0.2 s lies well below the handler's 1 s, and the 900 ms bound further down lies
    // between them. Ending under that bound shows that the timeout ended the request, not the
    // answer.
    auto request = client.Get(url, {}, 0.2);
    Clock::duration longestPoll{};
    // PollUntilDone is not used here because each Poll has to be timed on its own.
    for (int i = 0; i < 5000 && !request->IsDone(); ++i) {
        auto before = Clock::now();
        client.Poll();
        longestPoll = std::max(longestPoll, Clock::now() - before);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    auto elapsed = Clock::now() - start;
    ASSERT_TRUE(request->IsDone());
    EXPECT_FALSE(request->Succeeded());
    EXPECT_EQ(request->Status(), 0);
    EXPECT_EQ(request->Error(), "timeout after 0.2 s: " + url);
    EXPECT_LT(elapsed, std::chrono::milliseconds(900)) << "the timeout must not wait for the answer";
    EXPECT_LT(longestPoll, std::chrono::milliseconds(100)) << "Poll must not block";
}

// A 500 is a complete exchange that still counts as failed: status and body are kept, unlike a
// timeout or a refused connection, where the status is 0.
TEST_F(WebClientTest, ServerErrorReportsStatusAndFails) {
    server.Get("/broken", [](const httplib::Request&, httplib::Response& res) {
        res.status = 500;
        res.set_content("pond drained", "text/plain");
    });
    auto request = client.Get(server.Url("/broken"));
    ASSERT_TRUE(PollUntilDone(client, *request));
    EXPECT_FALSE(request->Succeeded());
    EXPECT_EQ(request->Status(), 500);
    EXPECT_EQ(request->Error(), "HTTP 500");
    EXPECT_EQ(request->Body(), "pond drained") << "the error page is still readable";
    EXPECT_EQ(log.Count(LogLevel::Warning), 1) << log.Dump();
}

TEST_F(WebClientTest, AbortEndsAtOnceAndFreesTheSlot) {
    server.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        res.set_content("late", "text/plain");
    });
    auto request = client.Get(server.Url("/slow"));
    int calls = 0;
    request->OnDone([&](WebRequest&) { ++calls; });
    // One Poll first, so the abort hits a request the client has already begun to work on.
    client.Poll();
    request->Abort();
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->Error(), "aborted");
    // No Poll has run since Abort, so the callback must have been called from within Abort itself.
    EXPECT_EQ(calls, 1);
    // The slot is checked after one more Poll, so the client may drop the aborted request there
    // instead of inside Abort.
    client.Poll();
    EXPECT_EQ(client.PendingCount(), 0);
    request->Abort();
    EXPECT_EQ(calls, 1) << "a second abort is a no-op";
    EXPECT_EQ(log.Count(LogLevel::Warning), 0) << "an abort is not a failure: " << log.Dump();
}

TEST_F(WebClientTest, DestroyingTheClientAbortsPendingWithoutCallbacks) {
    server.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        res.set_content("late", "text/plain");
    });
    // Declared outside the block so that the request outlives its client and can still be
    // questioned afterwards.
    std::shared_ptr<WebRequest> request;
    int calls = 0;
    {
        WebClient shortLived;
        request = shortLived.Get(server.Url("/slow"));
        request->OnDone([&](WebRequest&) { ++calls; });
        shortLived.Poll();
    }
    EXPECT_TRUE(request->IsDone());
    EXPECT_FALSE(request->Succeeded());
    EXPECT_EQ(request->Error(), "aborted");
    // This is where teardown differs from Abort: both leave the error "aborted", but Abort runs
    // the callback and the client's destructor must not.
    EXPECT_EQ(calls, 0);
}

TEST_F(WebClientTest, CallbackMayStartTheNextRequest) {
    server.Get("/a", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("/b", "text/plain");
    });
    server.Get("/b", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("done", "text/plain");
    });
    std::shared_ptr<WebRequest> second;
    auto first = client.Get(server.Url("/a"));
    // The body of /a is "/b", which becomes the path of the next request. Get is called here while
    // the first request is still being completed, so the client must cope with its pending
    // requests growing at that moment. The result is stored in second, which keeps the new request
    // reachable after the callback returns.
    first->OnDone([&](WebRequest& done) { second = client.Get(server.Url(done.Body())); });
    ASSERT_TRUE(PollUntilDone(client, *first));
    ASSERT_NE(second, nullptr);
    // The first request has left the count and the second has entered it.
    EXPECT_EQ(client.PendingCount(), 1);
    ASSERT_TRUE(PollUntilDone(client, *second));
    EXPECT_EQ(second->Body(), "done");
}

TEST_F(WebClientTest, MalformedUrlFailsCleanly) {
    // Get still returns a request for a URL it cannot use, so the failure is read the same way as
    // any other. It does not matter whether it is done at once or after a Poll.
    auto request = client.Get("nota://url");
    ASSERT_TRUE(PollUntilDone(client, *request));
    EXPECT_FALSE(request->Succeeded());
    EXPECT_EQ(request->Error(), "bad url: nota://url");
    EXPECT_EQ(log.Count(LogLevel::Warning), 1) << log.Dump();
}

}  // namespace
}  // namespace engine

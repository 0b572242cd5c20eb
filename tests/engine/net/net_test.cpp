/*
 * Runs the web client against HTTP servers on the loopback interface and checks what both sides
 * saw. Starting a request only queues it; transfers advance inside Poll, so tests keep polling
 * until the request is done and then read its status, body and error. The fixture gives each test
 * a fresh server, log capture and client. The first tests cover ordinary requests, failures,
 * aborts and callbacks. The later ones cover what the other side may send or the caller may pass:
 * oversized bodies, malformed answers, redirects, timeouts and private parts of a URL.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>


#include <chrono>
#include <cmath>
#include <limits>
#include <thread>

#include "engine/base/Log.h"
#include "engine/net/WebClient.h"
#include "tests/common/TestHttpServer.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

// Polls like the main loop would, for at most five seconds.
bool PollUntilDone(WebClient& client, const WebRequest& request) {
    // The round limit makes a request that never ends fail its test instead of hanging it, so
    // callers must check the returned value.
    for (int i = 0; i < 5000 && !request.IsDone(); ++i) {
        client.Poll();
        // Asks again after the Poll, so no sleep is spent once the request has finished.
        if (!request.IsDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return request.IsDone();
}

// A loopback port that was free a moment ago and now has nobody listening.
int ClosedPort() {
    // Binding to port 0 lets the system pick a free port, and getsockname then tells which one.
    // That has to be read before the close, while the descriptor is still valid. The socket never
    // listens, so a later connection to the port is refused.
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr));
    socklen_t len = sizeof(addr);
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    close(fd);
    // The port is stored in network byte order and must be converted before it goes into a URL.
    return ntohs(addr.sin_port);
}

class WebClientTest : public ::testing::Test {
protected:
    // Many of these tests provoke warnings on purpose, so console output is off while they run and
    // comes back on in the destructor. Messages still reach the log capture, which the tests
    // check.
    WebClientTest() { Log::SetConsoleEnabled(false); }
    ~WebClientTest() override { Log::SetConsoleEnabled(true); }

    // Declared before the client so the client (and its connections) go first.
    test::TestHttpServer server;
    LogCapture log;
    WebClient client;
};

TEST_F(WebClientTest, GetReturnsBodyStatusAndSendsHeaders) {
    server.Get("/fish", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("carp", "text/plain");
    });
    auto request = client.Get(server.Url("/fish"), {"X-Trip: lake-3"});
    int calls = 0;
    request->OnDone([&](WebRequest& done) {
        ++calls;
        // The callback is handed the very object the caller holds, not a copy.
        EXPECT_EQ(&done, request.get());
    });
    // Starting a request must not complete it, or a callback attached on the next line would come
    // too late to see the end as an event.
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

    int late = 0;
    request->OnDone([&](WebRequest&) { ++late; });
    // The callback runs inside OnDone itself, so callers need not check first whether the request
    // has already ended.
    EXPECT_EQ(late, 1) << "a callback added after the end runs at once";

    auto received = server.Requests();
    // An assertion, not an expectation, because the lines below index the first entry.
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].method, "GET");
    EXPECT_EQ(received[0].path, "/fish");
    // The name is looked up in lower case although it was sent as X-Trip, as HTTP header names
    // ignore case.
    EXPECT_EQ(received[0].Header("x-trip"), "lake-3");
    EXPECT_EQ(log.Count(LogLevel::Warning), 0) << log.Dump();
}

TEST_F(WebClientTest, FormPostFieldsArriveDecoded) {
    server.Post("/login", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("ok", "text/plain");
    });
    // The values hold characters that form encoding reserves. Sent raw, "a&b=c+d%e" would break
    // into a field note=a and a second field b. The others cover a space, multi-byte text and an
    // empty value, which must still arrive as a field.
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
    // Decodes the raw body before comparing, so the test accepts any valid encoding, such as a
    // space sent as + or as %20.
    httplib::detail::parse_query_text(received[0].body, params);
    for (const auto& [name, value] : fields) {
        auto it = params.find(name);
        ASSERT_NE(it, params.end()) << "field missing: " << name << " in " << received[0].body;
        EXPECT_EQ(it->second, value) << "field " << name;
    }
}

TEST_F(WebClientTest, JsonPostSendsBodyAndContentType) {
    server.Post("/score", [](const httplib::Request& req, httplib::Response& res) {
        // Echoing the body lets one request check that the multi-byte text survives both the
        // upload and the download.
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
    // The caller passed only an Authorization header, so the content type has to come from
    // PostJson and stand beside it.
    EXPECT_EQ(received[0].Header("Content-Type"), "application/json");
    EXPECT_EQ(received[0].Header("Authorization"), "Bearer t0k");
}

TEST_F(WebClientTest, ClosedPortEndsWithConnectionRefused) {
    std::string url = "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/x";
    auto request = client.Get(url);
    ASSERT_TRUE(PollUntilDone(client, *request));
    EXPECT_FALSE(request->Succeeded());
    // Status 0 means that no HTTP answer arrived at all, which sets this apart from a server that
    // answered with an error.
    EXPECT_EQ(request->Status(), 0);
    EXPECT_EQ(request->Error(), "connection refused: " + url);
    EXPECT_TRUE(log.Has("web request failed: connection refused: " + url)) << log.Dump();
}

TEST_F(WebClientTest, SlowAnswerEndsWithTimeoutWithoutBlockingPoll) {
    server.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
        // The answer takes ten times as long as the request's 0.2 s limit, so only the timeout can
        // end the request early.
        std::this_thread::sleep_for(std::chrono::seconds(2));
        res.set_content("late", "text/plain");
    });
    std::string url = server.Url("/slow");
    auto start = Clock::now();
    auto request = client.Get(url, {}, 0.2);
    Clock::duration longestPoll{};
    // Polls in a loop of its own because each Poll has to be timed by itself.
    for (int i = 0; i < 5000 && !request->IsDone(); ++i) {
        auto before = Clock::now();
        client.Poll();
        // Keeps the longest single Poll, not the sum: one long call is what would hold up a frame,
        // however short the others are.
        longestPoll = std::max(longestPoll, Clock::now() - before);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    auto elapsed = Clock::now() - start;
    ASSERT_TRUE(request->IsDone());
    EXPECT_FALSE(request->Succeeded());
    EXPECT_EQ(request->Status(), 0);
    EXPECT_EQ(request->Error(), "timeout after 0.2 s: " + url);
    // Bounds far from the 0.2 s limit and far under the 2 s answer, so a loaded machine passes.
    EXPECT_LT(elapsed, std::chrono::milliseconds(1500)) << "the timeout must not wait for the answer";
    EXPECT_LT(longestPoll, std::chrono::milliseconds(500)) << "Poll must not block";
}

TEST_F(WebClientTest, ServerErrorReportsStatusAndFails) {
    server.Get("/broken", [](const httplib::Request&, httplib::Response& res) {
        res.status = 500;
        res.set_content("pond drained", "text/plain");
    });
    auto request = client.Get(server.Url("/broken"));
    ASSERT_TRUE(PollUntilDone(client, *request));
    // The transfer itself worked, but an error status still counts as failure. The body is kept
    // here, unlike that of an answer cut off for its size.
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
    // One Poll gives the transfer a chance to start, so the abort has to deal with a request that
    // is under way.
    client.Poll();
    // Abort ends the request and runs its callback before it returns; no Poll is needed for
    // either.
    request->Abort();
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->Error(), "aborted");
    EXPECT_EQ(calls, 1);
    // The count is read after one more Poll, which gives the client its chance to let go of the
    // ended request.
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
    // Declared outside the block so that the handle outlives the client and can be read after the
    // client is gone.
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
    // Unlike Abort, the client's destructor ends requests without running callbacks. At that point
    // a callback could reach objects that are being torn down as well.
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
    // The callback runs while Poll is finishing the first request and adds another to the same
    // client. Poll must therefore cope with its set of requests growing while it works through it.
    first->OnDone([&](WebRequest& done) { second = client.Get(server.Url(done.Body())); });
    ASSERT_TRUE(PollUntilDone(client, *first));
    ASSERT_NE(second, nullptr);
    // The first request has left the count and the second has joined it, still unfinished when
    // that Poll returned.
    EXPECT_EQ(client.PendingCount(), 1);
    ASSERT_TRUE(PollUntilDone(client, *second));
    EXPECT_EQ(second->Body(), "done");
}

TEST_F(WebClientTest, UrlsThatAreNotHttpAreRefusedAtTheCall) {
    // An unknown scheme, two known schemes that are not HTTP, a missing host, an empty string and
    // an address with no scheme.
    const char* urls[] = {"nota://url", "file:///etc/passwd", "ftp://127.0.0.1/x", "http://", "", "127.0.0.1/x"};
    for (const char* url : urls) {
        SCOPED_TRACE(url);
        // Clearing the log for each URL makes the count below belong to that URL alone.
        log.Clear();
        auto request = client.Get(url);
        EXPECT_TRUE(request->IsDone()) << "refused before any transfer";
        EXPECT_FALSE(request->Succeeded());
        EXPECT_EQ(request->Error(), Str("bad url: ", url));
        EXPECT_EQ(log.Count(LogLevel::Warning), 1) << log.Dump();
    }
    // A refused request never takes a slot, so the client has nothing left to poll.
    EXPECT_EQ(client.PendingCount(), 0);
}

// --- what the other side may send -------------------------------------------------

// What one Poll took in: the body's growth is what a frame pays for, and unlike a clock it
// does not depend on what else the machine runs.
struct PollCost {
    size_t mostBytes = 0;
    int polls = 0;
};

// Does not report whether the request ended, so callers check that themselves.
PollCost PollPaced(WebClient& client, const WebRequest& request) {
    PollCost cost;
    for (int i = 0; i < 5000 && !request.IsDone(); ++i) {
        const size_t before = request.Body().size();
        client.Poll();
        ++cost.polls;
        // The sizes are unsigned and the client empties the body when it passes the limit. Without
        // the comparison, that drop would wrap round to a huge growth.
        if (request.Body().size() > before) cost.mostBytes = std::max(cost.mostBytes, request.Body().size() - before);
        if (!request.IsDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return cost;
}

TEST_F(WebClientTest, BodiesOverTheLimitEndTheRequest) {
    // 64 * 1024 is the 65536 that the error text below must name.
    const size_t limit = 64 * 1024;
    client.SetMaxBodyBytes(limit);
    // 16 MiB of zeros shrink by roughly a thousand to one, to about 16 KB. The compressed bytes
    // pass the limit easily, so only counting decoded bytes can stop this answer.
    const std::string bomb = test::GzipOfZeros(16 << 20);
    ASSERT_LT(bomb.size(), limit) << "the bomb itself must pass the limit on the wire";
    const std::string fits = test::GzipOfZeros(limit);
    auto plain = [](size_t size) {
        // The size is captured by value because the returned handler outlives the call that made
        // it.
        return [size](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(size, 'x'), "application/octet-stream");
        };
    };
    auto gzipped = [](const std::string& bytes) {
        // Captures the string by reference, so whatever is passed in must live as long as the
        // server may answer. Both bodies are locals of the test, which polls to the end of each
        // request.
        return [&bytes](const httplib::Request&, httplib::Response& res) {
            res.set_header("Content-Encoding", "gzip");
            res.set_content(bytes, "application/octet-stream");  // a type httplib leaves alone
        };
    };
    server.Get("/exact", plain(limit));
    // One byte over the limit, with a length declared up front, against the exact fit above it.
    server.Get("/declared", plain(limit + 1));
    server.Get("/chunked", [](const httplib::Request&, httplib::Response& res) {
        // No length up front: only counting what arrives can stop it.
        res.set_chunked_content_provider("application/octet-stream", [](size_t offset, httplib::DataSink& sink) {
            // The stream stops by itself after 4 MiB, so a client that ignored the limit would
            // fail the test instead of reading for ever.
            if (offset >= (4u << 20)) {
                sink.done();
                return true;
            }
            std::string chunk(16 * 1024, 'y');
            return sink.write(chunk.data(), chunk.size());
        });
    });
    server.Get("/bomb", gzipped(bomb));
    server.Get("/fits", gzipped(fits));

    struct Case {
        const char* path;
        bool ok;
    };
    const Case cases[] = {{"/exact", true}, {"/declared", false}, {"/chunked", false}, {"/bomb", false}, {"/fits", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        log.Clear();
        auto request = client.Get(server.Url(c.path));
        ASSERT_TRUE(PollUntilDone(client, *request));
        if (c.ok) {
            EXPECT_TRUE(request->Succeeded()) << request->Error();
            // A body of exactly the limit is allowed, whether it came plain or was inflated to
            // that size.
            EXPECT_EQ(request->Body().size(), limit);
            continue;
        }
        EXPECT_FALSE(request->Succeeded());
        EXPECT_EQ(request->Error(), Str("answer too large (over 65536 bytes): ", server.Url(c.path)));
        EXPECT_TRUE(request->Body().empty()) << "a cut body is dropped";
        EXPECT_TRUE(log.Has("web request failed: " + request->Error())) << log.Dump();
    }
}

TEST_F(WebClientTest, DefaultLimitStopsAGzipBombWithoutStallingAFrame) {
    EXPECT_EQ(client.MaxBodyBytes(), 8u << 20);
    // 64 MiB decoded is eight times the default limit, from about 64 KB on the wire.
    const std::string bomb = test::GzipOfZeros(64 << 20);
    server.Get("/bomb", [&](const httplib::Request&, httplib::Response& res) {
        res.set_header("Content-Encoding", "gzip");
        res.set_content(bomb, "application/octet-stream");
    });
    server.Get("/big", [](const httplib::Request&, httplib::Response& res) {
        // One byte under the limit, so this body must arrive whole while being held to the same
        // pace as the bomb.
        res.set_content(std::string((8u << 20) - 1, 'b'), "application/octet-stream");
    });
    // Decoded all at once, the bomb held one Poll for about 40 ms. Paced, a Poll takes in its
    // budget plus at most one decoded read (a 1 KB read of zeros inflates to about 1 MB).
    const size_t paced = 2u << 20;
    auto bombed = client.Get(server.Url("/bomb"));
    PollCost cost = PollPaced(client, *bombed);
    ASSERT_TRUE(bombed->IsDone());
    EXPECT_EQ(bombed->Error(), Str("answer too large (over 8388608 bytes): ", server.Url("/bomb")));
    EXPECT_LE(cost.mostBytes, paced) << "one Poll took in " << cost.mostBytes << " bytes";
    // Follows from the pace: at no more than 2 MiB a Poll, taking in 8 MiB needs at least four.
    EXPECT_GE(cost.polls, 4);

    auto big = client.Get(server.Url("/big"));
    cost = PollPaced(client, *big);
    EXPECT_TRUE(big->Succeeded()) << big->Error();
    EXPECT_EQ(big->Body().size(), (8u << 20) - 1);
    EXPECT_LE(cost.mostBytes, paced) << "one Poll took in " << cost.mostBytes << " bytes";
    EXPECT_GE(cost.polls, 4);
}

TEST_F(WebClientTest, GarbageAnswersAreBadAnswers) {
    // The three fail at different stages: the status line, the status code and the decoding. The
    // last one declares 9 bytes and sends 9, so only the gzip step can reject it. All of them must
    // end in the same error.
    const char* answers[] = {
        "SSH-2.0-OpenSSH_9.2\r\n",                                                      // not HTTP at all
        "HTTP/1.1 2000000 Fine\r\nContent-Length: 0\r\n\r\n",                            // no such status
        "HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\nContent-Length: 9\r\n\r\nnot gzip!",  // undecodable body
    };
    for (const char* answer : answers) {
        SCOPED_TRACE(answer);
        test::RawAnswerServer raw(answer);
        log.Clear();
        auto request = client.Get(raw.Url("/x"));
        ASSERT_TRUE(PollUntilDone(client, *request));
        EXPECT_FALSE(request->Succeeded());
        EXPECT_EQ(request->Error(), "bad answer: " + raw.Url("/x"));
        // A single connection shows that the client did not try again after the malformed answer.
        EXPECT_EQ(raw.Connections(), 1);
    }
}

TEST_F(WebClientTest, RedirectsStayOnTheirHost) {
    test::TestHttpServer other;
    other.Get("/steal", [](const httplib::Request&, httplib::Response& res) { res.set_content("stolen", "text/plain"); });
    other.Post("/steal", [](const httplib::Request&, httplib::Response& res) { res.set_content("stolen", "text/plain"); });
    auto redirect = [](int status, std::string location) {
        // Status and location are copied into the handler, since both are parameters that end with
        // this call.
        return [status, location](const httplib::Request&, httplib::Response& res) {
            res.status = status;
            res.set_header("Location", location);
        };
    };
    // Sends back the method and the body, so the reply shows whether a redirected POST stayed a
    // POST. "GET " with nothing after it means that the method changed and the body was dropped.
    auto landing = [](const httplib::Request& req, httplib::Response& res) {
        res.set_content(req.method + " " + req.body, "text/plain");
    };
    const std::string port = std::to_string(server.Port());
    server.Get("/moved", redirect(302, "/landing"));
    server.Post("/moved", redirect(302, "/landing"));
    // A 307 requires the same method and body again. The location is a full URL here, which must
    // be accepted because it names the same host and port.
    server.Post("/kept", redirect(307, server.Url("/landing")));
    // A relative location without a slash is resolved against the request's path: from /see-other,
    // "landing" becomes /landing.
    server.Post("/see-other", redirect(303, "landing"));
    server.Get("/landing", landing);
    server.Post("/landing", landing);
    server.Get("/other-port", redirect(302, other.Url("/steal")));
    server.Post("/other-port", redirect(307, other.Url("/steal")));
    // The name localhost leads to the same machine and port, yet it is refused because the host in
    // the URL differs. In the next case only the scheme differs.
    server.Get("/other-name", redirect(302, "http://localhost:" + port + "/landing"));
    server.Get("/other-scheme", redirect(302, "https://127.0.0.1:" + port + "/landing"));
    server.Get("/loop", redirect(302, "/loop"));

    struct Case {
        const char* path;
        bool post;
        std::string result;  // the body that lands, or the error
    };
    const std::vector<Case> cases = {
        {"/moved", false, "GET "},
        {"/moved", true, "GET "},  // a 302 goes on as a GET, as browsers do
        {"/kept", true, "POST score=1"},
        {"/see-other", true, "GET "},
        {"/other-port", false, "redirect to another host refused: "},
        {"/other-port", true, "redirect to another host refused: "},
        {"/other-name", false, "redirect to another host refused: "},
        {"/other-scheme", false, "redirect to another host refused: "},
        {"/loop", false, "too many redirects: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Str(c.post ? "POST " : "GET ", c.path));
        const std::string url = server.Url(c.path);
        const WebClient::Headers session = {"X-Session: s3cret"};
        auto request = c.post ? client.PostForm(url, {{"score", "1"}}, session) : client.Get(url, session);
        ASSERT_TRUE(PollUntilDone(client, *request));
        EXPECT_EQ(request->Url(), url);
        // A result ending in ": " marks an expected error, to which the requested URL is appended.
        // The expected bodies never end that way: "GET " has no colon.
        if (c.result.ends_with(": ")) {
            EXPECT_FALSE(request->Succeeded());
            EXPECT_EQ(request->Error(), c.result + url);
            // Integer division keeps the first digit, so 302 and 307 both give 3.
            EXPECT_EQ(request->Status() / 100, 3) << "the redirect itself was the answer";
        } else {
            EXPECT_TRUE(request->Succeeded()) << request->Error();
            EXPECT_EQ(request->Body(), c.result);
        }
    }
    // Checks at the receiving end that the other server was never contacted, which the client's
    // own error text could not prove.
    EXPECT_EQ(other.RequestCount(), 0) << "neither the session header nor a body left the host";
    // Goes through every request the first server received, including the second hop of each
    // redirect it allowed.
    for (const auto& received : server.Requests())
        EXPECT_EQ(received.Header("X-Session"), "s3cret") << "same-host hops keep their headers: " << received.path;
}

TEST_F(WebClientTest, TimeoutsOutsideOneDayAreRefusedAtTheCall) {
    server.Get("/x", [](const httplib::Request&, httplib::Response& res) { res.set_content("x", "text/plain"); });
    struct Case {
        double timeout;
        const char* shown;
    };
    // NaN needs care because each ordering comparison with it is false: a check for "at most 0 or
    // above 86400" would let it through. The value 86400.001 sits just past the upper bound and
    // must be shown with all its digits, not rounded to the allowed 86400.
    const Case refused[] = {{0, "0"},
                            {-1, "-1"},
                            {std::nan(""), "nan"},
                            {std::numeric_limits<double>::infinity(), "inf"},
                            {86400.001, "86400.001"},
                            {1e12, "1e+12"}};
    for (const Case& c : refused) {
        SCOPED_TRACE(c.shown);
        log.Clear();
        auto get = client.Get(server.Url("/x"), {}, c.timeout);
        auto post = client.PostJson(server.Url("/x"), "{}", {}, c.timeout);
        for (const auto& request : {get, post}) {
            EXPECT_TRUE(request->IsDone());
            EXPECT_EQ(request->Error(), Str("bad timeout ", c.shown, " s (allowed: above 0, at most 86400): ",
                                            server.Url("/x")));
        }
        // One warning for the GET and one for the POST.
        EXPECT_EQ(log.Count(LogLevel::Warning), 2) << log.Dump();
    }
    EXPECT_EQ(client.PendingCount(), 0);
    // The upper bound itself is allowed, while the lower bound of 0 is not.
    auto longest = client.Get(server.Url("/x"), {}, 86400);
    ASSERT_TRUE(PollUntilDone(client, *longest));
    EXPECT_TRUE(longest->Succeeded()) << "one day is allowed: " << longest->Error();
    // Only this last request reached the server; the refused ones never sent anything.
    EXPECT_EQ(server.RequestCount(), 1);
}

TEST_F(WebClientTest, ErrorsAndLogsLeaveOutQueryAndUserInfo) {
    // Nothing listens on this port, so each request fails with an error and a log line that would
    // name its URL.
    const std::string base = "http://127.0.0.1:" + std::to_string(ClosedPort());
    struct Case {
        std::string url;
        std::string shown;
    };
    const Case cases[] = {
        {base + "/game/fish?action=get&key=open-id-123", base + "/game/fish"},
        {base + "/check#open-id-123", base + "/check"},
        {"http://player:open-id-123@" + base.substr(7) + "/x", base + "/x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        log.Clear();
        auto request = client.Get(c.url);
        ASSERT_TRUE(PollUntilDone(client, *request));
        EXPECT_EQ(request->Url(), c.url) << "the request itself keeps it";
        EXPECT_EQ(request->Error(), "connection refused: " + c.shown);
        // Searches the log for the private part alone, so it would be found in any message,
        // whatever the wording around it.
        EXPECT_FALSE(log.Contains("open-id-123")) << log.Dump();
    }
}

}  // namespace
}  // namespace engine

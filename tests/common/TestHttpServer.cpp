/*
 * Runs two kinds of loopback server for tests, each on a background thread of its own, and builds
 * gzip bodies of zeros. TestHttpServer wraps a handler when it is registered, so that a request is
 * copied into a mutex-guarded list first and handled second, and a test can read that list from
 * its own thread. RawAnswerServer works on plain sockets and sends the same bytes to each
 * connection it accepts. Both constructors bind before starting the thread, so the port is known
 * once they return, and both destructors join it.
 */
#include "tests/common/TestHttpServer.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>

namespace test {

std::string RecordedRequest::Header(const std::string& name) const {
    auto it = headers.find(name);
    return it == headers.end() ? std::string() : it->second;
}

TestHttpServer::TestHttpServer() {
    // Short keep-alive so stopping does not wait on idle client connections.
    server_.set_keep_alive_timeout(1);
    port_ = server_.bind_to_any_port("127.0.0.1");
    // Checked before the thread starts: the throw then unwinds past a thread that is not joinable,
    // where a joinable one would end the process.
    if (port_ <= 0) {
        ADD_FAILURE() << "test http server: could not bind a loopback port";
        throw std::runtime_error("test http server: no port");
    }
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // The socket already listens, so early connections queue; still wait for the accept
    // loop so a test that stops at once does not race the thread's start.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (!server_.is_running() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

TestHttpServer::~TestHttpServer() {
    server_.stop();
    // Joins after stop(), because listen_after_bind only returns once the server is stopped.
    if (thread_.joinable()) thread_.join();
}

void TestHttpServer::Get(const std::string& path, Handler handler) {
    server_.Get(path, Recording(std::move(handler)));
}

void TestHttpServer::Post(const std::string& path, Handler handler) {
    server_.Post(path, Recording(std::move(handler)));
}

std::string TestHttpServer::BaseUrl() const {
    return "http://127.0.0.1:" + std::to_string(port_);
}

std::vector<RecordedRequest> TestHttpServer::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

int TestHttpServer::RequestCount() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(requests_.size());
}

TestHttpServer::Handler TestHttpServer::Recording(Handler handler) {
    return [this, handler = std::move(handler)](const httplib::Request& req,
                                                httplib::Response& res) {
        {
            // The lock covers the copy alone. A slow handler does not block Requests(), and a
            // handler may call RequestCount() without deadlocking.
            std::lock_guard lock(mutex_);
            requests_.push_back({req.method, req.path, req.body, req.headers});
        }
        handler(req, res);
    };
}

std::string GzipOfZeros(size_t bytes) {
    httplib::detail::gzip_compressor gzip;
    const std::string zeros(64 * 1024, '\0');
    std::string out;
    auto collect = [&](const char* data, size_t size) {
        out.append(data, size);
        return true;
    };
    // For 100000 bytes the chunks are 65536 and 34464, and done == bytes marks the second as the
    // last, which ends the gzip stream. For 0 bytes the loop does not run and the result is an
    // empty string.
    for (size_t done = 0; done < bytes;) {
        size_t chunk = std::min(zeros.size(), bytes - done);
        done += chunk;
        if (!gzip.compress(zeros.data(), chunk, done == bytes, collect)) {
            ADD_FAILURE() << "gzip failed";
            break;
        }
    }
    return out;
}

RawAnswerServer::RawAnswerServer(std::string answer) : answer_(std::move(answer)) {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof(addr);
    // Port 0 lets the system choose, and getsockname writes the chosen port back into addr. On
    // failure the socket is closed here because the destructor does not run after a throwing
    // constructor.
    if (listener_ < 0 || bind(listener_, reinterpret_cast<sockaddr*>(&addr), len) != 0 ||
        listen(listener_, 8) != 0 || getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        if (listener_ >= 0) close(listener_);
        ADD_FAILURE() << "raw answer server: could not bind a loopback port";
        throw std::runtime_error("raw answer server: no port");
    }
    port_ = ntohs(addr.sin_port);
    thread_ = std::thread([this] { Serve(); });
}

RawAnswerServer::~RawAnswerServer() {
    stopping_ = true;
    if (thread_.joinable()) thread_.join();
    // Closed only after the join, so Serve never polls a closed descriptor.
    close(listener_);
}

std::string RawAnswerServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void RawAnswerServer::Serve() {
    // Polls with a short wait so the destructor's stop is seen without closing under accept.
    while (!stopping_) {
        pollfd waiting{listener_, POLLIN, 0};
        if (poll(&waiting, 1, 20) <= 0) continue;
        int fd = accept(listener_, nullptr, nullptr);
        if (fd < 0) continue;
        // Counted before the answer goes out, so a client holding its answer is already in
        // Connections().
        ++connections_;
        // Read the request head (whatever arrives first), answer, close.
        char buffer[4096];
        pollfd request{fd, POLLIN, 0};
        // A client that sends nothing still gets the answer after one second; connections are
        // served one at a time.
        if (poll(&request, 1, 1000) > 0) (void)!recv(fd, buffer, sizeof buffer, 0);
        (void)!send(fd, answer_.data(), answer_.size(), MSG_NOSIGNAL);
        shutdown(fd, SHUT_WR);
        close(fd);
    }
}

}  // namespace test

#include "tests/common/TestHttpServer.h"

#include <gtest/gtest.h>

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
            std::lock_guard lock(mutex_);
            requests_.push_back({req.method, req.path, req.body, req.headers});
        }
        handler(req, res);
    };
}

}  // namespace test

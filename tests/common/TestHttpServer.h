#pragma once
// Loopback HTTP server for tests: listens on 127.0.0.1 on a free port in a background
// thread, runs the handlers tests register and records every request that reached one.
// Handlers run on the server's threads, so they should only touch the request/response
// (or state guarded by the test itself).
//
// RawAnswerServer answers every connection with fixed bytes, for replies no HTTP server
// would send.
#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// The packaged library is built with these; the header must agree or the layouts differ.
#ifndef CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_OPENSSL_SUPPORT 1
#endif
#ifndef CPPHTTPLIB_ZLIB_SUPPORT
#define CPPHTTPLIB_ZLIB_SUPPORT 1
#endif
#ifndef CPPHTTPLIB_BROTLI_SUPPORT
#define CPPHTTPLIB_BROTLI_SUPPORT 1
#endif
#include <httplib.h>

namespace test {

struct RecordedRequest {
    std::string method;
    std::string path;
    std::string body;
    httplib::Headers headers;  // names compare case-insensitively

    std::string Header(const std::string& name) const;  // empty when absent
};

class TestHttpServer {
public:
    using Handler = httplib::Server::Handler;

    // Fails the test (and throws) when no port can be bound.
    TestHttpServer();
    ~TestHttpServer();  // stops the server and joins its thread
    TestHttpServer(const TestHttpServer&) = delete;
    TestHttpServer& operator=(const TestHttpServer&) = delete;

    // Register before sending requests to the path: httplib does not guard its route list.
    void Get(const std::string& path, Handler handler);
    void Post(const std::string& path, Handler handler);

    int Port() const { return port_; }
    std::string BaseUrl() const;  // "http://127.0.0.1:PORT"
    std::string Url(const std::string& path) const { return BaseUrl() + path; }

    // Requests in arrival order, recorded before their handler runs.
    std::vector<RecordedRequest> Requests() const;
    int RequestCount() const;

private:
    Handler Recording(Handler handler);

    httplib::Server server_;
    int port_ = -1;
    std::thread thread_;
    mutable std::mutex mutex_;  // guards requests_, written from server threads
    std::vector<RecordedRequest> requests_;
};

// gzip of `bytes` zero bytes, compressed as it goes: a few KB stand for many MB.
std::string GzipOfZeros(size_t bytes);

class RawAnswerServer {
public:
    // Fails the test (and throws) when no port can be bound.
    explicit RawAnswerServer(std::string answer);
    ~RawAnswerServer();  // stops accepting and joins its thread
    RawAnswerServer(const RawAnswerServer&) = delete;
    RawAnswerServer& operator=(const RawAnswerServer&) = delete;

    std::string Url(const std::string& path) const;
    int Connections() const { return connections_; }

private:
    void Serve();

    std::string answer_;
    int listener_ = -1;
    int port_ = -1;
    std::atomic<bool> stopping_{false};
    std::atomic<int> connections_{0};
    std::thread thread_;
};

}  // namespace test

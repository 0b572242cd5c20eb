#pragma once
// The real-name verification and play-time report service on 127.0.0.1, for the tests of the
// verification, the system state and the start-up. A verification ("/api/rn/check/wmbt") gets
// the answer a test set, after the delay it set; a report ("/api/rn/loginout/wmbt") gets a
// fixed success. Every request is recorded. Point the game at BaseUrl().
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/Str.h"
#include "tests/common/TestHttpServer.h"

namespace test {

class FakeRealNameService {
public:
    static constexpr const char* CheckPath = "/api/rn/check/wmbt";
    static constexpr const char* ReportPath = "/api/rn/loginout/wmbt";

    FakeRealNameService() {
        server_.Post(CheckPath, [this](const httplib::Request&, httplib::Response& res) {
            std::string answer;
            int delayMs;
            {
                std::lock_guard<std::mutex> lock(mutex_);
                answer = answer_;
                delayMs = delayMs_;
            }
            if (delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
            res.set_content(answer, "application/json");
        });
        server_.Post(ReportPath, [](const httplib::Request&, httplib::Response& res) {
            res.set_content(R"({"errcode":0,"data":{"pi":"answer-pi"}})", "application/json");
        });
    }

    // What the next verifications get: the text as it stands, or the service's answer of a
    // verification status with that "pi".
    void Answer(std::string text) {
        std::lock_guard<std::mutex> lock(mutex_);
        answer_ = std::move(text);
    }
    static std::string StatusAnswer(int status, const std::string& pi = "p") {
        return engine::Str(R"({"errcode":0,"data":{"result":{"status":)", status, R"(,"pi":")", pi, R"("}}})");
    }
    void AnswerStatus(int status, const std::string& pi = "p") { Answer(StatusAnswer(status, pi)); }
    // How long a verification waits before its answer (real time, on the server's thread).
    void SetDelayMs(int ms) {
        std::lock_guard<std::mutex> lock(mutex_);
        delayMs_ = ms;
    }

    std::string BaseUrl() const { return server_.BaseUrl(); }
    std::vector<RecordedRequest> Requests() const { return server_.Requests(); }  // both kinds
    std::vector<RecordedRequest> Verifications() const { return Of(CheckPath); }
    int VerificationCount() const { return static_cast<int>(Verifications().size()); }
    std::vector<RecordedRequest> Reports() const { return Of(ReportPath); }

private:
    std::vector<RecordedRequest> Of(const char* path) const {
        std::vector<RecordedRequest> out;
        for (RecordedRequest& r : server_.Requests())
            if (r.path == path) out.push_back(std::move(r));
        return out;
    }

    mutable std::mutex mutex_;  // guards the answer, read on the server's threads
    std::string answer_;
    int delayMs_ = 0;
    TestHttpServer server_;  // last: it stops before the state its handlers use
};

}  // namespace test

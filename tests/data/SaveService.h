#pragma once
// The remote save service on 127.0.0.1 for the save tests: stores the form field "value" under
// the query's key and answers a GET with {"info": <the stored text>}. Tests can hold its
// answers back, fail them or replace them.
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "engine/base/Json.h"
#include "tests/common/TestHttpServer.h"

namespace datatest {

class SaveService {
public:
    SaveService() {
        server.Get("/game/fish", [this](const httplib::Request& req, httplib::Response& res) { OnGet(req, res); });
        server.Post("/game/fish", [this](const httplib::Request& req, httplib::Response& res) { OnPost(req, res); });
    }

    std::string Stored(const std::string& key) {
        std::lock_guard lock(mutex);
        auto it = stored.find(key);
        return it == stored.end() ? std::string() : it->second;
    }
    void Store(const std::string& key, const std::string& text) {
        std::lock_guard lock(mutex);
        stored[key] = text;
    }
    int Posts() {
        std::lock_guard lock(mutex);
        return posts;
    }

    // Set before requests arrive (the handlers read them under the lock).
    std::function<void(httplib::Response&)> getAnswer;  // replaces the stored answer
    int postStatus = 200;
    int postDelayMs = 0;
    std::string lastPostContentType;
    std::string lastKey;

    std::mutex mutex;
    std::map<std::string, std::string> stored;
    int posts = 0;
    test::TestHttpServer server;  // last: it stops before the state its handlers use

private:
    void OnGet(const httplib::Request& req, httplib::Response& res) {
        std::function<void(httplib::Response&)> answer;
        std::string text;
        {
            std::lock_guard lock(mutex);
            lastKey = req.get_param_value("key");
            answer = getAnswer;
            text = stored[lastKey];
        }
        if (answer) return answer(res);
        res.set_content(engine::Json{{"info", text}}.dump(), "application/json");
    }
    void OnPost(const httplib::Request& req, httplib::Response& res) {
        httplib::Params form;
        httplib::detail::parse_query_text(req.body, form);
        int delay;
        {
            std::lock_guard lock(mutex);
            ++posts;
            delay = postDelayMs;
            lastKey = req.get_param_value("key");
            lastPostContentType = req.get_header_value("Content-Type");
        }
        if (delay > 0) std::this_thread::sleep_for(std::chrono::milliseconds(delay));
        std::lock_guard lock(mutex);
        res.status = postStatus;
        if (postStatus / 100 != 2 || req.get_param_value("action") != "set") return;
        auto value = form.find("value");
        stored[lastKey] = value == form.end() ? std::string() : value->second;
        res.set_content(R"({"result":"ok"})", "application/json");
    }
};

}  // namespace datatest

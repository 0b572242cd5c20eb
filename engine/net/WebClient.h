#pragma once
// HTTP requests on libcurl's multi interface. Nothing blocks and no thread is started:
// the main loop calls WebClient::Poll once per frame, which moves every transfer on a
// little and finishes the ones that are done.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <curl/curl.h>

namespace engine {

class WebClient;

// One transfer. Shared between the client (while it runs) and whoever asked for it,
// so dropping the caller's pointer does not cancel it.
class WebRequest {
public:
    using DoneCallback = std::function<void(WebRequest&)>;

    explicit WebRequest(std::string url);
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    // Outcome; meaningful once IsDone().
    bool IsDone() const { return done_; }
    bool Succeeded() const;              // transfer ok and HTTP status 2xx
    long Status() const { return status_; }  // 0 when no answer came
    const std::string& Body() const { return body_; }
    // Empty on success; otherwise one readable line, e.g. "HTTP 404",
    // "connection refused: URL", "timeout after 0.2 s: URL", "aborted".
    const std::string& Error() const { return error_; }
    const std::string& Url() const { return url_; }

    // Runs from WebClient::Poll when the request ends, or at once when it already has.
    void OnDone(DoneCallback callback);

    // Ends the request now with error "aborted" and runs its callbacks; the client lets go
    // of the transfer at its next Poll. No effect once done.
    void Abort();

private:
    friend class WebClient;

    void Finish(long status, std::string error);
    void RunCallbacks();
    void ReleaseTransfer();

    std::string url_;
    std::string body_;
    std::string error_;
    long status_ = 0;
    bool done_ = false;
    bool transferOk_ = false;        // curl finished the transfer without error
    std::string postData_;           // curl reads it in place, so it lives as long as the transfer
    std::vector<DoneCallback> callbacks_;
    CURL* easy_ = nullptr;           // null once the transfer is released
    curl_slist* headerList_ = nullptr;
    std::array<char, CURL_ERROR_SIZE> curlError_{};  // curl's detail for errors we do not name
    double timeoutSeconds_ = 0;      // kept for the timeout message
};

class WebClient {
public:
    using Headers = std::vector<std::string>;  // "Name: value" lines
    using Fields = std::vector<std::pair<std::string, std::string>>;

    WebClient();
    // Pending requests end with error "aborted"; their callbacks are dropped unrun,
    // since whatever they would touch may already be gone at shutdown.
    ~WebClient();
    WebClient(const WebClient&) = delete;
    WebClient& operator=(const WebClient&) = delete;

    // Starting requests; a request that cannot even be set up is returned already failed.
    // The timeout covers the whole transfer; 0 or less means none.
    std::shared_ptr<WebRequest> Get(const std::string& url, const Headers& headers = {},
                                    double timeoutSeconds = 10);
    // Fields are URL-encoded as application/x-www-form-urlencoded.
    std::shared_ptr<WebRequest> PostForm(const std::string& url, const Fields& fields,
                                         const Headers& headers = {}, double timeoutSeconds = 10);
    std::shared_ptr<WebRequest> PostJson(const std::string& url, std::string body,
                                         const Headers& headers = {}, double timeoutSeconds = 10);

    // Once per frame. Never blocks; callbacks of finished requests run from here and may
    // start new requests.
    void Poll();
    int PendingCount() const { return static_cast<int>(active_.size()); }

private:
    enum class Method { Get, Post };

    std::shared_ptr<WebRequest> Start(Method method, const std::string& url, std::string body,
                                      const Headers& headers, double timeoutSeconds);
    void Detach(WebRequest& request);  // takes the transfer out of the multi handle

    CURLM* multi_ = nullptr;
    std::vector<std::shared_ptr<WebRequest>> active_;  // requests whose transfer is in multi_
};

}  // namespace engine

#pragma once
// HTTP requests on libcurl's multi interface. Nothing blocks and no thread is started:
// the main loop calls WebClient::Poll once per frame, which moves every transfer on a
// little and finishes the ones that are done.
//
// Everything from the other side is bounded: an answer body (as sent and once decoded) has a
// size limit, a redirect is followed only on the same scheme, host and port, and only http and
// https are spoken. Error texts and log lines name a URL without its query, where ids travel.
#include <array>
#include <chrono>
#include <cstddef>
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
    // "connection refused: URL", "timeout after 0.2 s: URL", "bad answer: URL",
    // "answer too large (over N bytes): URL", "aborted".
    const std::string& Error() const { return error_; }
    const std::string& Url() const { return url_; }

    // Runs from WebClient::Poll when the request ends, or at once when it already has.
    void OnDone(DoneCallback callback);

    // Ends the request now with error "aborted" and runs its callbacks; the client lets go
    // of the transfer at its next Poll. No effect once done.
    void Abort();

private:
    friend class WebClient;
    enum class Stop { None, TooLarge, NoMemory };  // why the body callback ended a transfer

    // curl's write callback: appends within the size limit and never lets an exception out.
    static size_t AppendBody(char* data, size_t size, size_t count, void* user) noexcept;
    void Finish(long status, std::string error);
    void RunCallbacks();
    void ReleaseTransfer();

    std::string url_;
    std::string body_;
    std::string error_;
    long status_ = 0;
    bool done_ = false;
    bool transferOk_ = false;        // curl finished without error and no redirect was refused
    std::string postData_;           // curl reads it in place, so it lives as long as the transfer
    std::vector<DoneCallback> callbacks_;
    CURL* easy_ = nullptr;           // null once the transfer is released
    curl_slist* headerList_ = nullptr;
    std::array<char, CURL_ERROR_SIZE> curlError_{};  // curl's detail for errors we do not name
    double timeoutSeconds_ = 0;      // kept for the timeout message
    std::chrono::steady_clock::time_point deadline_;  // the timeout spans every redirect
    size_t maxBody_ = 0;             // decoded bytes the body may hold
    size_t pollBudget_ = 0;          // decoded bytes it may still take in during this Poll
    bool paused_ = false;            // curl holds back body bytes until the next Poll
    Stop stop_ = Stop::None;
    bool posting_ = false;           // the next hop sends postData_
    int redirects_ = 0;              // hops followed so far
    std::string origin_;             // "scheme://host:port" a redirect must keep
};

class WebClient {
public:
    using Headers = std::vector<std::string>;  // "Name: value" lines
    using Fields = std::vector<std::pair<std::string, std::string>>;

    static constexpr size_t kDefaultMaxBodyBytes = 8u << 20;
    static constexpr double kMaxTimeoutSeconds = 24 * 60 * 60;
    static constexpr int kMaxRedirects = 5;

    WebClient();
    // Pending requests end with error "aborted"; their callbacks are dropped unrun,
    // since whatever they would touch may already be gone at shutdown.
    ~WebClient();
    WebClient(const WebClient&) = delete;
    WebClient& operator=(const WebClient&) = delete;

    // Starting requests; a request that cannot even be set up is returned already failed:
    // a URL that is not http or https, or a timeout that is not in (0, one day].
    // The timeout covers the whole transfer, redirects included. `maxBodyBytes` bounds this
    // request's answer below the client's limit (0: the client's limit): an answer over it ends
    // the request as too large, and reading stops at the bound.
    std::shared_ptr<WebRequest> Get(const std::string& url, const Headers& headers = {},
                                    double timeoutSeconds = 10, size_t maxBodyBytes = 0);
    // Fields are URL-encoded as application/x-www-form-urlencoded.
    std::shared_ptr<WebRequest> PostForm(const std::string& url, const Fields& fields,
                                         const Headers& headers = {}, double timeoutSeconds = 10,
                                         size_t maxBodyBytes = 0);
    std::shared_ptr<WebRequest> PostJson(const std::string& url, std::string body,
                                         const Headers& headers = {}, double timeoutSeconds = 10,
                                         size_t maxBodyBytes = 0);

    // Why a service address cannot be trusted with a player's data (empty when it can): not a
    // URL, no host, or a scheme other than https, whose certificate and host name every request
    // checks. Plain http passes only for a loopback host (127.0.0.1, localhost, [::1]), for tests.
    static std::string PrivateAddressProblem(const std::string& url);

    // Once per frame. Never blocks, and takes in a bounded amount of body per request, so a
    // large or highly compressed answer is spread over frames; callbacks of finished requests
    // run from here and may start new requests.
    void Poll();
    int PendingCount() const { return static_cast<int>(active_.size()); }

    // Limit of an answer body, for requests started afterwards; a larger answer ends its
    // request with an error. At least 1.
    void SetMaxBodyBytes(size_t bytes);
    size_t MaxBodyBytes() const { return maxBodyBytes_; }

private:
    enum class Method { Get, Post };

    std::shared_ptr<WebRequest> Start(Method method, const std::string& url, std::string body,
                                      const Headers& headers, double timeoutSeconds, size_t maxBodyBytes);
    void Detach(WebRequest& request);  // takes the transfer out of the multi handle
    static std::string BodyError(const WebRequest& request, CURLcode result);
    // Moves a transfer that answered with a redirect on to its target. Empty when it goes on;
    // otherwise the error that ends the request.
    std::string FollowRedirect(WebRequest& request, long status, const std::string& target);

    CURLM* multi_ = nullptr;
    size_t maxBodyBytes_ = kDefaultMaxBodyBytes;
    std::vector<std::shared_ptr<WebRequest>> active_;  // requests whose transfer is in multi_
};

}  // namespace engine

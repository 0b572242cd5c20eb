#include "engine/net/WebClient.h"

#include <algorithm>
#include <cctype>

#include "engine/base/Log.h"

namespace engine {
namespace {

// curl_global_init is not safe to race, but we run one thread; once per process is enough.
void EnsureCurlGlobal() {
    static const bool ready = [] {
        CURLcode code = curl_global_init(CURL_GLOBAL_DEFAULT);
        if (code != CURLE_OK) Log::Error(Str("curl init failed: ", curl_easy_strerror(code)));
        return true;
    }();
    (void)ready;
}

size_t AppendBody(char* data, size_t size, size_t count, void* user) {
    static_cast<std::string*>(user)->append(data, size * count);
    return size * count;
}

bool HasHeader(const WebClient::Headers& headers, std::string_view name) {
    return std::any_of(headers.begin(), headers.end(), [&](const std::string& line) {
        if (line.size() <= name.size() || line[name.size()] != ':') return false;
        for (size_t i = 0; i < name.size(); ++i) {
            if (std::tolower(static_cast<unsigned char>(line[i])) !=
                std::tolower(static_cast<unsigned char>(name[i])))
                return false;
        }
        return true;
    });
}

}  // namespace

// --- WebRequest ------------------------------------------------------------------

WebRequest::WebRequest(std::string url) : url_(std::move(url)) {}

WebRequest::~WebRequest() { ReleaseTransfer(); }

bool WebRequest::Succeeded() const {
    return done_ && transferOk_ && status_ >= 200 && status_ < 300;
}

void WebRequest::OnDone(DoneCallback callback) {
    if (!callback) return;
    if (done_) {
        callback(*this);
        return;
    }
    callbacks_.push_back(std::move(callback));
}

void WebRequest::Abort() {
    if (done_) return;
    body_.clear();
    Finish(0, "aborted");
    RunCallbacks();
}

void WebRequest::Finish(long status, std::string error) {
    done_ = true;
    status_ = status;
    error_ = std::move(error);
}

void WebRequest::RunCallbacks() {
    // Moved out first: a callback may add another one, which then runs at once.
    std::vector<DoneCallback> callbacks = std::move(callbacks_);
    callbacks_.clear();
    for (auto& callback : callbacks) callback(*this);
}

void WebRequest::ReleaseTransfer() {
    if (easy_) curl_easy_cleanup(easy_);
    easy_ = nullptr;
    if (headerList_) curl_slist_free_all(headerList_);
    headerList_ = nullptr;
    postData_.clear();
    postData_.shrink_to_fit();
}

// --- WebClient -------------------------------------------------------------------

WebClient::WebClient() {
    EnsureCurlGlobal();
    multi_ = curl_multi_init();
    if (!multi_) Log::Error("web client: curl_multi_init failed, every request will fail");
}

WebClient::~WebClient() {
    for (auto& request : active_) {
        Detach(*request);
        if (!request->done_) {
            request->callbacks_.clear();
            request->body_.clear();
            request->Finish(0, "aborted");
        }
    }
    active_.clear();
    if (multi_) curl_multi_cleanup(multi_);
}

std::shared_ptr<WebRequest> WebClient::Get(const std::string& url, const Headers& headers,
                                           double timeoutSeconds) {
    return Start(Method::Get, url, {}, headers, timeoutSeconds);
}

std::shared_ptr<WebRequest> WebClient::PostForm(const std::string& url, const Fields& fields,
                                                const Headers& headers, double timeoutSeconds) {
    std::string body;
    // Any easy handle will do for escaping; a short-lived one keeps this independent
    // of the request's own handle.
    CURL* escaper = curl_easy_init();
    auto escape = [&](const std::string& text) {
        std::string out;
        if (!escaper) return out;
        if (char* encoded = curl_easy_escape(escaper, text.data(), static_cast<int>(text.size()))) {
            out = encoded;
            curl_free(encoded);
        }
        return out;
    };
    for (const auto& [name, value] : fields) {
        if (!body.empty()) body.push_back('&');
        body += escape(name);
        body.push_back('=');
        body += escape(value);
    }
    if (escaper) curl_easy_cleanup(escaper);
    return Start(Method::Post, url, std::move(body), headers, timeoutSeconds);
}

std::shared_ptr<WebRequest> WebClient::PostJson(const std::string& url, std::string body,
                                                const Headers& headers, double timeoutSeconds) {
    Headers all = headers;
    if (!HasHeader(all, "Content-Type")) all.push_back("Content-Type: application/json");
    return Start(Method::Post, url, std::move(body), all, timeoutSeconds);
}

std::shared_ptr<WebRequest> WebClient::Start(Method method, const std::string& url,
                                             std::string body, const Headers& headers,
                                             double timeoutSeconds) {
    auto request = std::make_shared<WebRequest>(url);
    request->timeoutSeconds_ = timeoutSeconds;
    auto fail = [&](std::string error) {
        Log::Warning(Str("web request failed: ", error));
        request->ReleaseTransfer();
        request->Finish(0, std::move(error));
        return request;
    };
    if (!multi_) return fail(Str("web client unavailable: ", url));
    CURL* easy = curl_easy_init();
    if (!easy) return fail(Str("could not start request: ", url));
    request->easy_ = easy;

    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &AppendBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &request->body_);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, request->curlError_.data());
    // Signals would interrupt the game; we never use curl's blocking resolver timeouts.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    // Loopback services (local tools, test servers) must never go through a proxy.
    curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    if (timeoutSeconds > 0) {
        long ms = std::max(1L, static_cast<long>(timeoutSeconds * 1000.0));
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, ms);
    }
    for (const std::string& line : headers) {
        curl_slist* grown = curl_slist_append(request->headerList_, line.c_str());
        if (!grown) return fail(Str("could not set request headers: ", url));
        request->headerList_ = grown;
    }
    if (request->headerList_) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, request->headerList_);
    if (method == Method::Post) {
        request->postData_ = std::move(body);
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(request->postData_.size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request->postData_.data());
    }
    if (curl_multi_add_handle(multi_, easy) != CURLM_OK)
        return fail(Str("could not start request: ", url));
    active_.push_back(request);
    return request;
}

void WebClient::Poll() {
    if (!multi_ || active_.empty()) return;
    std::vector<std::shared_ptr<WebRequest>> finished;
    auto sweepDone = [&] {
        auto split = std::stable_partition(active_.begin(), active_.end(),
                                           [](const auto& r) { return !r->done_; });
        for (auto it = split; it != active_.end(); ++it) {
            Detach(**it);
            finished.push_back(*it);
        }
        active_.erase(split, active_.end());
    };
    // Aborted requests leave before curl moves on, so nothing more lands in their body.
    sweepDone();

    int running = 0;
    CURLMcode code = curl_multi_perform(multi_, &running);
    if (code != CURLM_OK) Log::Error(Str("web client: ", curl_multi_strerror(code)));

    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        auto it = std::find_if(active_.begin(), active_.end(), [&](const auto& r) {
            return r->easy_ == message->easy_handle;
        });
        if (it == active_.end()) continue;
        WebRequest& request = **it;
        long status = 0;
        curl_easy_getinfo(request.easy_, CURLINFO_RESPONSE_CODE, &status);
        CURLcode result = message->data.result;
        std::string error;
        const std::string& url = request.url_;
        switch (result) {
            case CURLE_OK:
                if (status < 200 || status >= 300) {
                    error = Str("HTTP ", status);
                    Log::Warning(Str("web request failed: HTTP ", status, ": ", url));
                }
                break;
            case CURLE_COULDNT_CONNECT:
                error = Str("connection refused: ", url);
                break;
            case CURLE_OPERATION_TIMEDOUT:
                error = Str("timeout after ", request.timeoutSeconds_, " s: ", url);
                break;
            case CURLE_COULDNT_RESOLVE_HOST:
                error = Str("host not found: ", url);
                break;
            case CURLE_UNSUPPORTED_PROTOCOL:
            case CURLE_URL_MALFORMAT:
                error = Str("bad url: ", url);
                break;
            default: {
                std::string detail = request.curlError_.data();
                if (detail.empty()) detail = curl_easy_strerror(result);
                error = Str(detail, ": ", url);
            }
        }
        if (result != CURLE_OK) Log::Warning(Str("web request failed: ", error));
        request.transferOk_ = result == CURLE_OK;
        request.Finish(status, std::move(error));
    }
    sweepDone();

    // Callbacks last: the client's own lists are settled, so they may start new requests.
    for (auto& request : finished) request->RunCallbacks();
}

void WebClient::Detach(WebRequest& request) {
    if (request.easy_ && multi_) curl_multi_remove_handle(multi_, request.easy_);
    request.ReleaseTransfer();
}

}  // namespace engine

#include "engine/net/WebClient.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <iomanip>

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

// The URL as errors and logs show it: query, fragment and user info stay out, since ids,
// keys and passwords travel there.
std::string ForMessages(const std::string& url) {
    std::string shown = url.substr(0, url.find_first_of("?#"));
    size_t hostStart = shown.find("://");
    hostStart = hostStart == std::string::npos ? 0 : hostStart + 3;
    size_t hostEnd = shown.find('/', hostStart);
    size_t at = shown.rfind('@', hostEnd == std::string::npos ? shown.size() : hostEnd);
    if (at != std::string::npos && at >= hostStart) shown.erase(hostStart, at + 1 - hostStart);
    return shown;
}

// "scheme://host:port" of an http or https URL; empty for anything else or a malformed URL.
std::string OriginOf(const char* url) {
    CURLU* parsed = curl_url();
    if (!parsed) return {};
    std::string origin;
    char* scheme = nullptr;
    char* host = nullptr;
    char* port = nullptr;
    if (curl_url_set(parsed, CURLUPART_URL, url, 0) == CURLUE_OK &&
        curl_url_get(parsed, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
        curl_url_get(parsed, CURLUPART_HOST, &host, 0) == CURLUE_OK &&
        curl_url_get(parsed, CURLUPART_PORT, &port, CURLU_DEFAULT_PORT) == CURLUE_OK) {
        std::string s = scheme;
        std::string h = host;
        for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        for (char& c : h) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (s == "http" || s == "https") origin = Str(s, "://", h, ":", port);
    }
    curl_free(scheme);
    curl_free(host);
    curl_free(port);
    curl_url_cleanup(parsed);
    return origin;
}

// Decoded bytes one request may take in per Poll. With the small receive buffer below, one
// read of a compressed answer decodes to at most about 1 MB, so a Poll stays within a few
// milliseconds even for a gzip bomb.
constexpr size_t kPollBodyBytes = 256 * 1024;
constexpr long kReceiveBufferBytes = 1024;  // curl's smallest

long RemainingMs(std::chrono::steady_clock::time_point deadline) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    return static_cast<long>(left.count());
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

size_t WebRequest::AppendBody(char* data, size_t size, size_t count, void* user) noexcept {
    auto* request = static_cast<WebRequest*>(user);
    const size_t bytes = size * count;
    // curl keeps the bytes of a paused call and hands them over again once resumed.
    if (request->pollBudget_ == 0) {
        request->paused_ = true;
        return CURL_WRITEFUNC_PAUSE;
    }
    // Any other return than `bytes` makes curl end the transfer with a write error.
    if (bytes > request->maxBody_ - std::min(request->maxBody_, request->body_.size())) {
        request->stop_ = Stop::TooLarge;
        return 0;
    }
    try {
        if (request->body_.empty()) {
            // One allocation for a declared length, rather than a copy at each doubling, which
            // for megabytes would cost a frame.
            curl_off_t declared = -1;
            curl_easy_getinfo(request->easy_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &declared);
            if (declared > 0) request->body_.reserve(std::min(static_cast<size_t>(declared), request->maxBody_));
        }
        request->body_.append(data, bytes);
    } catch (...) {
        request->stop_ = Stop::NoMemory;
        return 0;
    }
    request->pollBudget_ -= std::min(request->pollBudget_, bytes);
    return bytes;
}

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
                                           double timeoutSeconds, size_t maxBodyBytes) {
    return Start(Method::Get, url, {}, headers, timeoutSeconds, maxBodyBytes);
}

std::shared_ptr<WebRequest> WebClient::PostForm(const std::string& url, const Fields& fields,
                                                const Headers& headers, double timeoutSeconds,
                                                size_t maxBodyBytes) {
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
    return Start(Method::Post, url, std::move(body), headers, timeoutSeconds, maxBodyBytes);
}

std::shared_ptr<WebRequest> WebClient::PostJson(const std::string& url, std::string body,
                                                const Headers& headers, double timeoutSeconds,
                                                size_t maxBodyBytes) {
    Headers all = headers;
    if (!HasHeader(all, "Content-Type")) all.push_back("Content-Type: application/json");
    return Start(Method::Post, url, std::move(body), all, timeoutSeconds, maxBodyBytes);
}

std::string WebClient::BodyError(const WebRequest& request, CURLcode result) {
    const std::string url = ForMessages(request.url_);
    if (request.stop_ == WebRequest::Stop::NoMemory) return Str("out of memory reading the answer: ", url);
    if (request.stop_ == WebRequest::Stop::TooLarge || result == CURLE_FILESIZE_EXCEEDED)
        return Str("answer too large (over ", request.maxBody_, " bytes): ", url);
    return Str(curl_easy_strerror(result), ": ", url);
}

void WebClient::SetMaxBodyBytes(size_t bytes) { maxBodyBytes_ = std::max<size_t>(1, bytes); }

std::string WebClient::PrivateAddressProblem(const std::string& url) {
    // Parsed as curl parses it, so the host judged is the one it connects to (after any user part).
    CURLU* parsed = curl_url();
    if (!parsed) return "cannot be parsed";
    std::string problem;
    char* scheme = nullptr;
    char* host = nullptr;
    CURLUcode rc = curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0);
    if (rc == CURLUE_NO_HOST) {
        problem = "has no host";
    } else if (rc != CURLUE_OK || curl_url_get(parsed, CURLUPART_SCHEME, &scheme, 0) != CURLUE_OK) {
        problem = "is not a URL";
    } else if (curl_url_get(parsed, CURLUPART_HOST, &host, 0) != CURLUE_OK || !*host) {
        problem = "has no host";
    } else {
        std::string s = scheme;
        std::string h = host;
        for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        for (char& c : h) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        const bool loopback = h == "127.0.0.1" || h == "localhost" || h == "[::1]";
        if (s != "https" && !(s == "http" && loopback)) problem = Str("must be https (", s, " refused)");
    }
    curl_free(scheme);
    curl_free(host);
    curl_url_cleanup(parsed);
    return problem;
}

std::shared_ptr<WebRequest> WebClient::Start(Method method, const std::string& url,
                                             std::string body, const Headers& headers,
                                             double timeoutSeconds, size_t maxBodyBytes) {
    auto request = std::make_shared<WebRequest>(url);
    request->timeoutSeconds_ = timeoutSeconds;
    const std::string shown = ForMessages(url);
    auto fail = [&](std::string error) {
        Log::Warning(Str("web request failed: ", error));
        request->ReleaseTransfer();
        request->Finish(0, std::move(error));
        return request;
    };
    // Written so that NaN fails too.
    if (!(timeoutSeconds > 0 && timeoutSeconds <= kMaxTimeoutSeconds))
        return fail(Str("bad timeout ", std::setprecision(12), timeoutSeconds, " s (allowed: above 0, at most ",
                        kMaxTimeoutSeconds, "): ", shown));
    request->origin_ = OriginOf(url.c_str());
    if (request->origin_.empty()) return fail(Str("bad url: ", shown));
    if (!multi_) return fail(Str("web client unavailable: ", shown));
    CURL* easy = curl_easy_init();
    if (!easy) return fail(Str("could not start request: ", shown));
    request->easy_ = easy;
    request->maxBody_ = maxBodyBytes > 0 ? std::min(maxBodyBytes, maxBodyBytes_) : maxBodyBytes_;
    request->deadline_ = std::chrono::steady_clock::now() +
                         std::chrono::milliseconds(static_cast<long>(std::ceil(timeoutSeconds * 1000.0)));

    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // curl's defaults, stated: a service's certificate and host name are always checked.
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WebRequest::AppendBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, request.get());
    curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, kReceiveBufferBytes);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, request->curlError_.data());
    // Signals would interrupt the game; we never use curl's blocking resolver timeouts.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Redirects are followed by Poll, which first checks where they lead: curl itself would
    // carry the headers (a session, say) and a re-posted body to any host.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    // A declared length over the limit ends the transfer before the body comes; the decoded
    // body is held to the same limit as it arrives.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request->maxBody_));
    // Loopback services (local tools, test servers) must never go through a proxy.
    curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, std::max(1L, RemainingMs(request->deadline_)));
    for (const std::string& line : headers) {
        curl_slist* grown = curl_slist_append(request->headerList_, line.c_str());
        if (!grown) return fail(Str("could not set request headers: ", shown));
        request->headerList_ = grown;
    }
    if (request->headerList_) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, request->headerList_);
    if (method == Method::Post) {
        request->postData_ = std::move(body);
        request->posting_ = true;
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(request->postData_.size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request->postData_.data());
    }
    if (curl_multi_add_handle(multi_, easy) != CURLM_OK)
        return fail(Str("could not start request: ", shown));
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

    for (auto& request : active_) {
        request->pollBudget_ = kPollBodyBytes;
        if (!request->paused_) continue;
        request->paused_ = false;
        // Hands over what curl kept, which may pause the transfer again at once.
        if (CURLcode resumed = curl_easy_pause(request->easy_, CURLPAUSE_CONT); resumed != CURLE_OK) {
            request->body_.clear();
            request->body_.shrink_to_fit();
            request->Finish(0, BodyError(*request, resumed));
            Log::Warning(Str("web request failed: ", request->error_));
        }
    }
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
        // The message is gone once its handle leaves the multi handle (a redirect does that).
        const CURLcode result = message->data.result;
        long status = 0;
        curl_easy_getinfo(request.easy_, CURLINFO_RESPONSE_CODE, &status);
        std::string error;
        bool transferOk = result == CURLE_OK;
        const std::string url = ForMessages(request.url_);
        switch (result) {
            case CURLE_OK:
                if (status >= 300 && status < 400) {
                    char* target = nullptr;
                    curl_easy_getinfo(request.easy_, CURLINFO_REDIRECT_URL, &target);
                    if (target) {
                        // Copied: the handle owns the text, and following resets the handle.
                        error = FollowRedirect(request, status, std::string(target));
                        if (error.empty()) continue;
                        transferOk = false;
                        break;
                    }
                }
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
            case CURLE_URL_MALFORMAT:
                error = Str("bad url: ", url);
                break;
            case CURLE_FILESIZE_EXCEEDED:
            case CURLE_WRITE_ERROR:
                error = BodyError(request, result);
                break;
            // The scheme was checked at the start, so an unsupported protocol here is a reply
            // that is not HTTP at all.
            case CURLE_UNSUPPORTED_PROTOCOL:
            case CURLE_WEIRD_SERVER_REPLY:
            case CURLE_BAD_CONTENT_ENCODING:
            case CURLE_HTTP2:
            case CURLE_HTTP2_STREAM:
                error = Str("bad answer: ", url);
                break;
            default: {
                std::string detail = request.curlError_.data();
                if (detail.empty()) detail = curl_easy_strerror(result);
                error = Str(detail, ": ", url);
            }
        }
        if (!transferOk) {
            Log::Warning(Str("web request failed: ", error));
            // A partial or refused body is of no use, and may be megabytes.
            request.body_.clear();
            request.body_.shrink_to_fit();
        }
        request.transferOk_ = transferOk;
        request.Finish(status, std::move(error));
    }
    sweepDone();

    // Callbacks last: the client's own lists are settled, so they may start new requests.
    for (auto& request : finished) request->RunCallbacks();
}

std::string WebClient::FollowRedirect(WebRequest& request, long status, const std::string& target) {
    const std::string url = ForMessages(request.url_);
    if (request.redirects_ >= kMaxRedirects) return Str("too many redirects: ", url);
    if (OriginOf(target.c_str()) != request.origin_) return Str("redirect to another host refused: ", url);
    const long left = RemainingMs(request.deadline_);
    if (left <= 0) return Str("timeout after ", request.timeoutSeconds_, " s: ", url);

    CURL* easy = request.easy_;
    curl_multi_remove_handle(multi_, easy);
    ++request.redirects_;
    request.body_.clear();
    request.stop_ = WebRequest::Stop::None;
    request.paused_ = false;
    request.curlError_[0] = '\0';
    curl_easy_setopt(easy, CURLOPT_URL, target.c_str());
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, std::max(1L, left));
    // As browsers do: 303 always, and 301 and 302 after a POST, go on as a GET; 307 and
    // 308 repeat the request as it was.
    if (request.posting_ && (status == 301 || status == 302 || status == 303)) {
        request.posting_ = false;
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    }
    if (curl_multi_add_handle(multi_, easy) != CURLM_OK) return Str("could not follow redirect: ", url);
    return {};
}

void WebClient::Detach(WebRequest& request) {
    if (request.easy_ && multi_) curl_multi_remove_handle(multi_, request.easy_);
    request.ReleaseTransfer();
}

}  // namespace engine

/*
 * Verifies a player's name and ID number with a web service, reports going on-line and off-line,
 * has words checked, and judges age and check digit locally. Each request starts in a plain method
 * that needs the global service object to be active and runs a coroutine on it; the coroutine
 * sends, waits for the end of the request and reads the body. JSON answers go through ReadAnswer
 * and Member, so an unexpected shape shows up as a missing member. Verification combines the
 * service's status with the local checks and writes UserData before it calls back. The class keeps
 * no state between calls.
 */
#include "flow/realname/RealNameClient.h"

#include <algorithm>
#include <any>
#include <cctype>
#include <map>

#include "data/UserData.h"
#include "engine/Engine.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/core/WallClock.h"
#include "engine/net/WebClient.h"
#include "engine/settings/SettingsStore.h"
#include "flow/GlobalData.h"
#include "framework/util/Helper.h"
#include "platform/AnalyzeManager.h"

using namespace engine;

namespace {

constexpr const char* CheckPath = "/api/rn/check/wmbt";
constexpr const char* ReportPath = "/api/rn/loginout/wmbt";
constexpr const char* TextCheckPath = "/api/check?word=";

// Without an engine a setting reads as empty, the same as one never set, so callers have a single
// "no address" case to handle.
std::string Setting(const char* key) {
    Engine* e = Engine::Current();
    return e ? e->GetSettings().GetString(key, "") : std::string();
}

std::string Upper(std::string s) {
    // toupper is undefined for negative values, and bytes of UTF-8 text can be negative as plain
    // char, hence the cast first.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// The size limit is the one given to the web requests. Callers still check the type of what they
// read, since valid JSON need not be an object.
Json ReadAnswer(const std::string& answer) {
    return ReadJson(answer, {JsonLimits::DefaultDepth, RealNameClient::MaxAnswerBytes});
}

// What a log may say of the service's answer: its error code, never the rest of it.
std::string Outcome(const std::string& answer) {
    Json j = ReadAnswer(answer);
    // An errcode that is missing or not an integer, such as the string "0", falls through to the
    // byte count below.
    if (j.is_object())
        if (auto it = j.find("errcode"); it != j.end() && it->is_number_integer())
            return Str("errcode ", it->get<long long>());
    return Str("an answer of ", answer.size(), " bytes without an errcode");
}

// The member at a path of objects, or nullptr.
const Json* Member(const Json& root, std::initializer_list<const char*> path) {
    // The returned pointer points into `root`, so the parsed answer must stay in a named variable
    // while it is used. A member holding JSON null is still found, which is why callers test the
    // type as well as the pointer.
    const Json* at = &root;
    for (const char* name : path) {
        if (!at->is_object()) return nullptr;
        auto it = at->find(name);
        if (it == at->end()) return nullptr;
        at = &*it;
    }
    return at;
}

// The reason text for the analytics event. Adult and NotVerified have none, and nullptr makes
// ToAnti_I send no result event for them.
const char* ReasonOf(int result) {
    switch (result) {
        case RealNameClient::IdDataWrong: return "身份证信息错误";
        case RealNameClient::NetworkFailed: return "认证失败";
        case RealNameClient::Minor: return "未成年";
        default: return nullptr;
    }
}

// Gregorian rule: 2024 and 2000 are leap years, 1900 is not.
bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// `m` must be 1 to 12, because it indexes the table directly; isAdultByCardID checks that before
// calling.
int DaysIn(int y, int m) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : days[m - 1];
}

// Digits of [from, from + count) as a number, or -1 when one is not a digit.
int DigitsAt(const std::string& s, size_t from, size_t count) {
    // A string that is too short also gives -1, so callers need no length check of their own. For
    // "ab07", from 2 and count 2 give 7.
    if (s.size() < from + count) return -1;
    int v = 0;
    for (size_t i = from; i < from + count; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(s[i]))) return -1;
        v = v * 10 + (s[i] - '0');
    }
    return v;
}

}  // namespace

// --- addresses -------------------------------------------------------------------------------

std::string RealNameClient::BaseAddress() { return Setting(HostKey); }

// Needs a running engine, unlike the getter, which returns an empty string without one.
void RealNameClient::SetBaseAddress(const std::string& address) {
    Engine::Current()->GetSettings().SetString(HostKey, address);
}

std::string RealNameClient::TextCheckBaseAddress() { return Setting(TextCheckHostKey); }

void RealNameClient::SetTextCheckBaseAddress(const std::string& address) {
    Engine::Current()->GetSettings().SetString(TextCheckHostKey, address);
}

std::string RealNameClient::TextCheckAddress() {
    std::string base = TextCheckBaseAddress();
    // The empty base is passed on as empty rather than as a bare path, so a caller can tell that
    // no service is set.
    return base.empty() ? std::string() : base + TextCheckPath;
}

// An empty result means the address can be used. Both senders to the real-name service call this
// before building a request, so names and ID numbers are not posted to a refused address.
std::string RealNameClient::AddressProblem(const std::string& base) {
    if (base.empty()) return "no real-name service address set";
    std::string problem = WebClient::PrivateAddressProblem(base);
    return problem.empty() ? problem : Str("the real-name service address ", problem);
}

// --- verification ----------------------------------------------------------------------------

void RealNameClient::ToAnti(const std::string& ai, const std::string& name, const std::string& idNum,
                            std::function<void(int)> onComplate) {
    GlobalData* g = GlobalData::Instance();
    if (!g || !g->IsActiveAndEnabled()) {
        // The player must always get an answer.
        Log::Error("进行实名认证error: the global service object is not running");
        // Here the callback runs before ToAnti returns, whereas otherwise it runs from the
        // routine. Callers must cope with both.
        if (onComplate) onComplate(NetworkFailed);
        return;
    }
    // The lambda copies the strings and the callback, and ToAnti_I takes them by value, because
    // the caller's references may be gone by the time the coroutine resumes.
    g->StartRoutine([=]() { return ToAnti_I(ai, name, idNum, onComplate); });
}

Task<> RealNameClient::ToAnti_I(std::string ai, std::string name, std::string idCard,
                                std::function<void(int)> onComplate) {
    AnalyzeManager::ReportEvent(AnalyzeManager::EventName::real_name, {{AnalyzeManager::Property::real_name_now, int32_t{1}}});
    // A final 'x' becomes 'X', so the service and the local checks work on the same text.
    std::string number = Upper(idCard);
    // Starts as the failure code: each branch below that finds no usable answer only logs and
    // leaves it, and all of them meet at the single callback near the end.
    int result = NetworkFailed;
    bool serviceVerified = false;  // status 0: the service itself confirmed the identity

    std::string base = BaseAddress();
    std::string problem = AddressProblem(base);
    if (!problem.empty()) {
        Log::Error(Str("进行实名认证error:", problem));
    } else {
        auto request = Engine::Current()->GetWeb().PostForm(
            base + CheckPath, {{"ai", ai}, {"name", name}, {"idNum", number}}, {}, TimeLimitSeconds, MaxAnswerBytes);
        auto answered = [request] { return request->IsDone(); };  // named: see the note in Task.h
        co_await WaitUntil(answered);
        if (!request->Succeeded()) {
            Log::Info(Str("进行实名认证error:", request->Error()));
        } else {
            Log::Info(Str("进行实名认证success:", Outcome(request->Body())));
            Json answer = ReadAnswer(request->Body());
            const Json* errcode = Member(answer, {"errcode"});
            const Json* status = Member(answer, {"data", "result", "status"});
            const Json* pi = Member(answer, {"data", "result", "pi"});
            // The type is tested before the value is read, since reading a JSON value as the wrong
            // type throws, and the callback would then be skipped.
            if (!errcode || !errcode->is_number_integer()) {
                Log::Warning("进行实名认证: the answer is not the service's JSON");
            } else if (errcode->get<long long>() != 0) {
                // Any errcode other than 0 counts as wrong ID data, and the status is not looked
                // at.
                result = IdDataWrong;
            } else if (!status || !status->is_number_integer()) {
                Log::Warning("进行实名认证: the answer has no status");
            } else {
                // "pi" is handled before the status is judged, so it is stored for minors and
                // unverified players too. An answer without it, or with one that is too long,
                // leaves the stored value alone.
                UserData& user = UserData::Instance();
                // Only an identity the service sent replaces the stored one.
                if (pi && pi->is_string() && pi->get_ref<const std::string&>().size() > MaxPiBytes)
                    Log::Warning(Str("进行实名认证: the answer's \"pi\" is ", pi->get_ref<const std::string&>().size(),
                                     " bytes, over ", MaxPiBytes, "; not stored"));
                else if (pi && pi->is_string())
                    user.SetAnti_PI(pi->get<std::string>());
                long long s = status->get<long long>();
                Log::Info(Str("status:", s));
                // Age comes from the birth date inside the number, not from the service, and is
                // used for both status 0 and status 1.
                bool adult = isAdultByCardID(number);
                if (s == 0) {
                    serviceVerified = true;
                    result = adult ? Adult : Minor;
                } else if (s == 1) {
                    // With status 1 the check digit is tested first: a number failing it gives
                    // NotVerified whatever its birth date says. One that passes is sorted by age,
                    // but serviceVerified stays false, which matters for the events below.
                    result = !Resolution(number) ? NotVerified : adult ? Adult : Minor;
                } else {
                    // 2 is "not verified"; any other status is one we do not know, and the
                    // player still needs an answer.
                    result = NotVerified;
                }
                // Only these two results touch the flags; after any other, the stored ones keep
                // their earlier values.
                if (result == Adult) {
                    user.SetAntiAddiction(true);
                    user.SetIs18Plus(true);
                } else if (result == Minor) {
                    user.SetIs18Plus(false);  // never stored as verified
                }
            }
        }
    }

    Log::Info(Str("进行实名认证: result ", result));
    // Reached on each path above, with UserData already updated, so the callback can read the new
    // flags.
    if (onComplate) onComplate(result);
    // Success is reported only for an adult confirmed with status 0. A minor is likewise reported
    // only with status 0, so a status 1 answer that ends in Adult or Minor sends no event here,
    // while failures are reported with their reason.
    if (result == Adult && serviceVerified) {
        AnalyzeManager::ReportEvent(AnalyzeManager::EventName::real_name,
                                    {{AnalyzeManager::Property::real_name_success, int32_t{1}}});
    } else if (const char* reason = ReasonOf(result); reason && (result != Minor || serviceVerified)) {
        AnalyzeManager::ReportEvent(AnalyzeManager::EventName::real_name,
                                    {{AnalyzeManager::Property::real_name_result, std::string(reason)}});
    }
}

// --- on-line/off-line report -----------------------------------------------------------------

std::string RealNameClient::WriteJson(int no, const std::string& si, int bt, int ct, const std::string& di,
                                      const std::string& pi) {
    // The ordered type keeps members in the order they are assigned, so rearranging these lines
    // changes the body that is sent.
    OrderedJson item;
    item["no"] = no;
    item["si"] = si;
    item["bt"] = bt;
    item["ct"] = ct;
    item["di"] = di;
    item["pi"] = pi;
    OrderedJson body;
    body["list"] = OrderedJson::array({item});
    return body.dump();
}

void RealNameClient::LoginAndOut(int no, const std::string& si, int bt, int ct, const std::string& di,
                                 const std::string& pi) {
    GlobalData* g = GlobalData::Instance();
    // The report is dropped silently when the service object is not active; there is no callback
    // to tell the caller.
    if (!g || !g->IsActiveAndEnabled()) return;
    g->StartRoutine([=]() { return LoginAndOut_I(no, si, bt, ct, di, pi); });
}

Task<> RealNameClient::LoginAndOut_I(int no, std::string si, int bt, int ct, std::string di, std::string pi) {
    // The body holds the device id and the player's identity: it stays out of the log.
    std::string body = WriteJson(no, si, bt, ct, di, pi);
    std::string base = BaseAddress();
    // AddressProblem would refuse an empty base as well. Testing it first makes a missing setting
    // a warning, while an unusable address is logged as an error.
    if (base.empty()) {
        Log::Warning("上下线行为: no real-name service address set; report not sent");
        co_return;
    }
    if (std::string problem = AddressProblem(base); !problem.empty()) {
        Log::Error(Str("上下线行为error:", problem));
        co_return;
    }
    auto request = Engine::Current()->GetWeb().PostJson(base + ReportPath, body,
                                                        {"Content-Type: application/json"}, TimeLimitSeconds,
                                                        MaxAnswerBytes);
    Log::Info(Str("上下线行为: ", bt != 0 ? "on-line" : "off-line", " report sent"));
    auto answered = [request] { return request->IsDone(); };  // named: see the note in Task.h
    co_await WaitUntil(answered);
    if (!request->Succeeded())
        Log::Info(Str("上下线行为error:", request->Error()));
    else
        Log::Info(Str(bt != 0 ? "上线success:" : "下线success:", Outcome(request->Body())));
}

// --- text check ------------------------------------------------------------------------------

void RealNameClient::CheckSensitivityWord(const std::string& word, std::function<void(bool)> isHitAction) {
    GlobalData* g = GlobalData::Instance();
    std::string endpoint = g ? g->sensitivityWordHttpAddress : TextCheckAddress();
    // Catches both an empty endpoint and one without a scheme. isHitAction is not called in that
    // case, so a caller must not wait for it.
    if (endpoint.find("://") == std::string::npos) {
        Log::Warning("CheckSensitivityWord: no text-check service address set; nothing checked");
        return;
    }
    // Encoding keeps characters such as '&', '#' or a space in the word from ending or splitting
    // the query value.
    Get(endpoint + Helper::PercentEncode(word), [isHitAction](const std::string& text) {
        Json answer = ReadAnswer(text);
        const Json* hit = Member(answer, {"data", "isHit"});
        if (!hit || !hit->is_number_integer()) {
            // A garbled answer is a failure, not a "not hit".
            Log::Warning("CheckSensitivityWord: the answer is not the service's JSON");
            return;
        }
        // The number is read as a flag: 0 gives false, 1 or 3 gives true.
        if (isHitAction) isHitAction(hit->get<long long>() > 0);
    });
}

void RealNameClient::Get(const std::string& url, std::function<void(const std::string&)> action_Response,
                         size_t maxAnswerBytes) {
    GlobalData* g = GlobalData::Instance();
    if (!g || !g->IsActiveAndEnabled()) {
        Log::Error("Get: the global service object is not running; not sent");
        return;
    }
    g->StartRoutine([=]() { return Get_I(url, action_Response, maxAnswerBytes); });
}

Task<> RealNameClient::Get_I(std::string url, std::function<void(const std::string&)> action_Response,
                             size_t maxAnswerBytes) {
    auto request = Engine::Current()->GetWeb().Get(url, {}, 10, maxAnswerBytes);
    auto answered = [request] { return request->IsDone(); };  // named: see the note in Task.h
    co_await WaitUntil(answered);
    // On failure the routine ends without calling action_Response, and for a text check
    // isHitAction stays uncalled too.
    if (!request->Succeeded()) {
        Log::Info(Str("Get error:", request->Error()));  // the error names the URL without its query
        co_return;
    }
    if (action_Response) action_Response(request->Body());
    Log::Info(Str("Get: answered with ", request->Body().size(), " bytes"));
}

// --- ID number checks ------------------------------------------------------------------------

bool RealNameClient::isAdultByCardID(const std::string& cardID) {
    Engine* e = Engine::Current();
    // The date is read once here and passed on, so the overload below depends only on its
    // arguments.
    DateTime today = e ? e->GetWallClock().Now() : DateTime();
    return isAdultByCardID(cardID, today);
}

bool RealNameClient::isAdultByCardID(const std::string& cardID, DateTime today) {
    // Counting from 0, characters 6 to 9 hold the year, 10 and 11 the month, 12 and 13 the day. A
    // number too short for a field yields -1, which the range check below refuses.
    int year = DigitsAt(cardID, 6, 4), month = DigitsAt(cardID, 10, 2), day = DigitsAt(cardID, 12, 2);
    // The order matters: the month is known to be 1 to 12 before DaysIn uses it as an index.
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysIn(year, month)) {
        Log::Warning("isAdultByCardID: the birth date is not a calendar date; read as a minor");
        return false;
    }
    int adultYear = year + 18;
    int adultDay = std::min(day, DaysIn(adultYear, month));  // 29 February → 28 February
    // Packs a date into one number that sorts by calendar order. Born on 29 February 2004, the
    // player turns 18 in 2022, a common year, so the day becomes 28 and the key 20220228; today's
    // key of 20220227 is still a minor, 20220228 is an adult.
    auto key = [](int y, int m, int d) { return (static_cast<long long>(y) * 100 + m) * 100 + d; };
    return key(adultYear, month, adultDay) <= key(today.Year(), today.Month(), today.Day());
}

bool RealNameClient::Resolution(const std::string& ID) {
    static constexpr int Weights[17] = {7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
    // The exact length also makes the reads up to ID[17] valid.
    if (ID.size() != 18) return false;  // a longer entry with a valid start is no ID number
    int total = 0;
    for (int i = 0; i < 17; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(ID[i]))) return false;
        // Each digit is multiplied by the weight of its position; the last character is left out
        // of the sum and compared in Judge.
        total += (ID[i] - '0') * Weights[i];
    }
    return Judge(total, ID[17]);
}

bool RealNameClient::Judge(int totalNum, char LastNum) {
    int r = totalNum % 11;
    // In C++ the remainder of a negative number is negative or zero, so a total of -1 becomes 10.
    // Resolution itself never passes a negative total.
    if (r < 0) r += 11;
    switch (r) {
        case 0: return LastNum == '1';
        case 1: return LastNum == '0';
        case 2: return LastNum == 'x' || LastNum == 'X';
        // Remainders 3 to 10 map to '9' down to '2'. A total of 192 leaves 5, so the last
        // character must be '7'; a total of 189 leaves 2 and needs the X above.
        default: return LastNum == static_cast<char>('0' + (12 - r));
    }
}

#pragma once
// Client of the real-name verification and play-time reporting service, the text-check
// service, and the local checks of a resident ID number.
//
// Both services' base addresses are settings ("RealNameServiceHost", "TextCheckServiceHost")
// with no built-in host; with none set, nothing is sent. The verification answer decides
// whether a player is an adult, so the real-name address must be https (the web client checks
// certificates); plain http is accepted only for a loopback host, for tests.
//
// Requests run as routines on the global service object and call back on the main thread.
// Names, ID numbers, birth dates, "pi", "di", open ids and the service's answers never reach
// the log: only outcomes do.
#include <cstddef>
#include <functional>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/tasks/Task.h"

class RealNameClient {
public:
    static constexpr const char* HostKey = "RealNameServiceHost";
    static constexpr const char* TextCheckHostKey = "TextCheckServiceHost";
    static constexpr double TimeLimitSeconds = 3;  // verification and report, each
    // Every answer of both services is a short JSON object; a larger one is no answer.
    static constexpr size_t MaxAnswerBytes = 4096;
    static constexpr size_t MaxPiBytes = 128;  // the identity "pi" the service hands back, as stored

    // Result codes of a verification.
    static constexpr int Adult = 0;
    static constexpr int IdDataWrong = -1;   // the service answered with an error code
    static constexpr int NetworkFailed = -2; // no usable answer (network, HTTP, garbled answer, no address)
    static constexpr int NotVerified = 2;    // status 2, status 1 failing the check digit, an unknown status
    static constexpr int Minor = 3;

    // Addresses
    static std::string BaseAddress();
    static void SetBaseAddress(const std::string& address);
    static std::string TextCheckBaseAddress();
    static void SetTextCheckBaseAddress(const std::string& address);
    // The text-check endpoint ("/api/check?word=" after the base); empty without a base.
    static std::string TextCheckAddress();
    // Why the real-name base address cannot be used (empty when it can): none set, not a URL,
    // or a scheme other than https (http only for 127.0.0.1, localhost or [::1]).
    static std::string AddressProblem(const std::string& base);

    // Verification: posts the form "ai", "name", "idNum" (upper-cased) and calls onComplate
    // exactly once with a result code; stores the verification flags and "pi" in UserData.
    static void ToAnti(const std::string& ai, const std::string& name, const std::string& idNum,
                       std::function<void(int)> onComplate);

    // The on-line/off-line report, started as a routine on the global service object.
    static void LoginAndOut(int no, const std::string& si, int bt, int ct, const std::string& di,
                            const std::string& pi);
    // {"list":[{"no":..,"si":"..","bt":..,"ct":..,"di":"..","pi":".."}]}, members in this order.
    static std::string WriteJson(int no, const std::string& si, int bt, int ct, const std::string& di,
                                 const std::string& pi);

    // Text check: isHitAction(true) when the service says the word is hit. Never called back
    // when the request fails or the answer is not the service's JSON.
    static void CheckSensitivityWord(const std::string& word, std::function<void(bool)> isHitAction);
    // Plain GET; action_Response gets the answer text, and is not called on a failure or an
    // answer over `maxAnswerBytes`.
    static void Get(const std::string& url, std::function<void(const std::string&)> action_Response,
                    size_t maxAnswerBytes = MaxAnswerBytes);

    // ID number checks
    // Adult when the 18th birthday (29 February → 28 February in a common year) is on or
    // before today's local date. A birth date that is not a calendar date reads as a minor.
    static bool isAdultByCardID(const std::string& cardID);
    static bool isAdultByCardID(const std::string& cardID, engine::DateTime today);
    // MOD 11-2 check digit over exactly 18 characters, the first 17 digits.
    static bool Resolution(const std::string& ID);
    static bool Judge(int totalNum, char LastNum);

private:
    static engine::Task<> ToAnti_I(std::string ai, std::string name, std::string idCard,
                                   std::function<void(int)> onComplate);
    static engine::Task<> LoginAndOut_I(int no, std::string si, int bt, int ct, std::string di, std::string pi);
    static engine::Task<> Get_I(std::string url, std::function<void(const std::string&)> action_Response,
                                size_t maxAnswerBytes);
};

#pragma once
// One copy of the player's document as it comes from the settings entry "玩家数据", from the
// save service's answer or from the editor's "玩家数据.json", and the choice between the local
// and the remote copy. Plain functions of their inputs: no engine, no store and no log (causes
// come back as words for a log line, never with an id or a piece of the document), so the
// whole path can be tested and fuzzed without a running game.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/Json.h"

struct SaveCopy {
    // A document with every hall full and every fish caught stays under 100 kB, and the
    // service's answer carries it as an escaped text, which at most doubles it. The local copy
    // and the editor's file may also hold texts kept aside from unreadable members, so their
    // bound is far above anything the game writes: only a copy that was never the game's is
    // refused for its size.
    static constexpr size_t MaxAnswerBytes = 1 << 20;
    static constexpr size_t MaxSaveAnswerBytes = 4096;  // the service's answer to a save: a short acknowledgement
    static constexpr size_t MaxLocalBytes = 8 << 20;
    static constexpr engine::JsonLimits AnswerLimits{engine::JsonLimits::DefaultDepth, MaxAnswerBytes};
    static constexpr engine::JsonLimits LocalLimits{engine::JsonLimits::DefaultDepth, MaxLocalBytes};
    static constexpr const char* OwnerMember = "OpenId";  // the account the document belongs to

    enum class State {
        Usable,        // read, and of this player or of nobody
        Unreadable,    // too large, too deep, not JSON or not an object
        OtherAccount,  // names another account as its owner
        NoAnswer,      // the service gave nothing usable
    };

    engine::Json doc = engine::Json::object();
    State state = State::Usable;
    std::string why;  // for a copy that is not usable: what was wrong, for the log

    bool Usable() const { return state == State::Usable; }

    // --- reading ---------------------------------------------------------------------------

    // The settings entry's text; empty is a new player's. Without an open id any owner is
    // accepted (the login gave none to compare with).
    static SaveCopy FromLocalText(std::string_view text, std::string_view openId);
    // The body of a whole 2xx answer: {"info": the document as a text or an object}. An answer
    // without "info" (or null) is a new player's; a copy of another account is never usable.
    static SaveCopy FromAnswer(std::string_view body, std::string_view openId);
    // The editor's file; its owner is not checked, the file is the developer's own.
    static SaveCopy FromDevFile(std::string_view text);

    // Whose document it is. An owner member that is absent, null or empty names nobody: earlier
    // versions stored none, and every save since names the player. Anything else that is not
    // this player's id (another id, a number) is another account's.
    enum class Owner { Nobody, This, Other };
    static Owner OwnerOf(const engine::Json& doc, std::string_view openId);

    // --- choosing --------------------------------------------------------------------------

    struct Choice {
        bool remote = false;  // the remote copy replaces the local one
        bool resend = false;  // the remote copy lacks the local progress: send the document again
    };
    // Only a usable remote copy can win. It wins with more experience, and with equal experience
    // unless it missed a save (`remoteBehind`) while a local copy is usable: progress made
    // without experience (coins, tackle, the aquarium) lives only in the local copy then.
    static Choice Choose(const SaveCopy& local, const SaveCopy& remote, bool remoteBehind);
    // "Exp" as the choice reads it: absent or unreadable is 0.
    static int32_t ExpOf(const engine::Json& doc);

private:
    static SaveCopy Refused(State state, std::string why);
};

/*
 * Reads a player's document from local text, a service answer or a developer file, and decides
 * which of two copies to keep. Each reader returns either a usable copy with its document or,
 * through Refused, a state and a reason beside an empty document. Choose then looks only at the
 * states, the experience and the caller's remoteBehind flag.
 */
#include "data/SaveCopy.h"

#include <utility>

#include "data/DocValue.h"
#include "engine/base/Str.h"

using engine::Json;
using engine::ReadJson;
using engine::Str;

SaveCopy SaveCopy::Refused(State state, std::string why) {
    SaveCopy copy;
    copy.state = state;
    copy.why = std::move(why);
    return copy;
}

SaveCopy::Owner SaveCopy::OwnerOf(const Json& doc, std::string_view openId) {
    auto owner = doc.find(OwnerMember);
    if (owner == doc.end() || owner->is_null()) return Owner::Nobody;
    if (!owner->is_string()) return Owner::Other;
    const std::string& id = owner->get_ref<const std::string&>();
    if (id.empty()) return Owner::Nobody;
    return id == openId ? Owner::This : Owner::Other;
}

SaveCopy SaveCopy::FromLocalText(std::string_view text, std::string_view openId) {
    if (text.empty()) return {};
    std::string why;
    Json doc = ReadJson(text, LocalLimits, &why);
    if (doc.is_discarded()) return Refused(State::Unreadable, why);
    if (!doc.is_object()) return Refused(State::Unreadable, "is not a JSON object");
    if (!openId.empty() && OwnerOf(doc, openId) == Owner::Other)
        return Refused(State::OtherAccount, "belongs to another account");
    SaveCopy copy;
    copy.doc = std::move(doc);
    return copy;
}

SaveCopy SaveCopy::FromAnswer(std::string_view body, std::string_view openId) {
    const std::string answerOf = Str("answer of ", body.size(), " bytes");
    std::string why;
    Json answer = ReadJson(body, AnswerLimits, &why);
    if (answer.is_discarded()) return Refused(State::NoAnswer, Str(answerOf, " ", why));
    if (!answer.is_object()) return Refused(State::NoAnswer, Str(answerOf, " is not a JSON object"));
    // Starts as null, so an "info" of another kind, such as a number or a list, passes all
    // branches untouched and fails the object check after them.
    Json doc;
    auto info = answer.find("info");
    if (info == answer.end() || info->is_null()) {
        doc = Json::object();
    } else if (info->is_object()) {
        doc = std::move(*info);
    } else if (info->is_string()) {
        const std::string& text = info->get_ref<const std::string&>();
        // The text is a JSON document inside the JSON answer, so it needs a second parse, which
        // also overwrites `why` with its own cause.
        doc = text.empty() ? Json::object() : ReadJson(text, AnswerLimits, &why);
        if (doc.is_discarded()) return Refused(State::NoAnswer, Str(answerOf, " has an \"info\" that ", why));
    }
    if (!doc.is_object()) return Refused(State::NoAnswer, Str(answerOf, " has an unreadable \"info\""));
    // Unlike the local text, an empty openId brings no exemption here: OwnerOf then reports any
    // named owner as Other, and the copy is refused.
    if (OwnerOf(doc, openId) == Owner::Other)
        return Refused(State::OtherAccount, Str(answerOf, " holds the copy of another account"));
    SaveCopy copy;
    copy.doc = std::move(doc);
    return copy;
}

SaveCopy SaveCopy::FromDevFile(std::string_view text) {
    std::string why;
    Json doc = ReadJson(text, LocalLimits, &why);
    if (doc.is_discarded()) return Refused(State::Unreadable, why);
    if (!doc.is_object()) return Refused(State::Unreadable, "is not a JSON object");
    SaveCopy copy;
    copy.doc = std::move(doc);
    return copy;
}

int32_t SaveCopy::ExpOf(const Json& doc) {
    auto exp = doc.find("Exp");
    return exp == doc.end() ? 0 : DocValue::ToInt32(*exp);
}

SaveCopy::Choice SaveCopy::Choose(const SaveCopy& local, const SaveCopy& remote, bool remoteBehind) {
    // Keeps the local copy and asks for no resend, even when remoteBehind is set.
    if (!remote.Usable()) return {};
    // A refused local copy still holds the default empty object, so its experience reads 0.
    const int32_t localExp = ExpOf(local.doc);
    const int32_t remoteExp = ExpOf(remote.doc);
    const bool behind = local.Usable() && remoteBehind;
    // With 120 on both sides and `behind` true, the local copy stays and is sent again; with 100
    // remote against 120 local and `behind` false, it stays without a resend.
    if (remoteExp < localExp || (remoteExp == localExp && behind)) return {false, behind};
    return {true, false};
}

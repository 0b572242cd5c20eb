// Feeds any bytes to the save path as the local copy (the settings entry), as the save
// service's answer and as the editor's file, chooses between the copies as a start does, and
// reads the chosen document as the load does: its members as texts, the caught-fish list and
// the records and halls inside it. An input with a NUL splits in two: the part before is the
// local copy and the editor's file, the part after the answer. No engine runs, so thousands of
// inputs go through a second. Besides crashes and sanitizer reports it checks what the path
// promises: no copy of another account wins, and what is kept stays within the depth the
// writer can take and reads back as it was written.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "data/DocValue.h"
#include "data/PlayerRecords.h"
#include "data/SaveCopy.h"
#include "engine/base/Json.h"

using engine::Json;

namespace {

constexpr std::string_view kPlayer = "player-7";

void Check(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "broken promise: %s\n", what);
    std::abort();
}

// What the load does with the members of the chosen document.
void ReadAsTheLoadDoes(const Json& doc) {
    for (const auto& [key, value] : doc.items()) {
        const std::string text = DocValue::ToText(value);
        int64_t number = 0;
        DocValue::TryInt64(value, number);
        Json inner = engine::ReadJson(text);
        if (inner.is_discarded()) continue;
        Check(engine::JsonDepth(inner) <= engine::JsonLimits::DefaultDepth, "a member's text read deeper than the limit");
        if (inner.is_array())
            for (const Json& item : inner) {
                水族馆鱼信息类::FromJson(item);
                int32_t id = 0;
                DocValue::TryInt32(item, id);
            }
        已钓的鱼信息类::FromJson(value);
        FishBookInfo::FromJson(value);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t split = input.find('\0');
    const std::string_view local = input.substr(0, split);
    const std::string_view answer = split == std::string_view::npos ? input : input.substr(split + 1);

    const SaveCopy localCopy = SaveCopy::FromLocalText(local, kPlayer);
    const SaveCopy remoteCopy = SaveCopy::FromAnswer(answer, kPlayer);
    const SaveCopy devCopy = SaveCopy::FromDevFile(local);
    for (const SaveCopy* copy : {&localCopy, &remoteCopy, &devCopy}) {
        Check(copy->doc.is_object(), "a copy that is not an object");
        Check(copy->Usable() || copy->doc.empty(), "an unusable copy with a document");
        Check(copy->Usable() == copy->why.empty(), "a refusal without a cause, or a cause without one");
    }
    Check(!remoteCopy.Usable() || SaveCopy::OwnerOf(remoteCopy.doc, kPlayer) != SaveCopy::Owner::Other,
          "a remote copy of another account is usable");

    // Each document that can be kept is read once: the local copy, and the remote one where it
    // wins with or without a missed save.
    bool keepsLocal = false, keepsRemote = false;
    for (bool behind : {false, true}) {
        const SaveCopy::Choice choice = SaveCopy::Choose(localCopy, remoteCopy, behind);
        Check(!choice.remote || remoteCopy.Usable(), "an unusable remote copy won");
        Check(!(choice.remote && choice.resend), "a remote copy that won is sent back");
        (choice.remote ? keepsRemote : keepsLocal) = true;
    }
    for (const SaveCopy* kept : {keepsLocal ? &localCopy : nullptr, keepsRemote ? &remoteCopy : nullptr,
                                 devCopy.Usable() && !localCopy.Usable() ? &devCopy : nullptr}) {
        if (!kept) continue;
        Check(engine::JsonDepth(kept->doc) <= engine::JsonLimits::DefaultDepth, "a kept document nests too deep");
        // Saved as the game saves it, and read back as the next start reads it.
        const std::string saved = kept->doc.dump(-1, ' ', false, Json::error_handler_t::replace);
        const SaveCopy again = SaveCopy::FromLocalText(saved, kPlayer);
        Check(again.Usable() || SaveCopy::OwnerOf(kept->doc, kPlayer) == SaveCopy::Owner::Other,
              "a saved document does not read back");
        ReadAsTheLoadDoes(kept->doc);
    }
    return 0;
}

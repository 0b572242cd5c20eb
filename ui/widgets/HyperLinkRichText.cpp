/*
 * Finds the link under a click and acts on it. OnPointerClick brings the screen point into the
 * label's space, LinkAt estimates the character there and looks up its link, and Follow decides
 * what the link's id may do.
 */
#include "ui/widgets/HyperLinkRichText.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/widgets/SafeUrl.h"
#include "ui/widgets/VectorTranslate.h"
#include "ui/widgets/WidgetFields.h"

using namespace engine;

namespace {
// True for the second and later bytes of a UTF-8 character, so that a character of three bytes is
// counted once.
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// For each visible character of a rich text, the index of the link it belongs to, or -1.
std::vector<int> LinkOfEachCharacter(std::string_view t) {
    std::vector<int> out;
    int links = 0;
    int current = -1;
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i] == '<') {
            const size_t close = t.find('>', i);
            // A '<' with no '>' after it is no tag and counts as a visible character.
            if (close != std::string_view::npos) {
                const std::string_view tag = t.substr(i, close - i + 1);
                // Links are numbered by their opening tags, from 0; LinkAt uses that number as an
                // index into the label's Links().
                if (tag.substr(0, 5) == "<link") current = links++;
                else if (tag == "</link>") current = -1;
                i = close;
                continue;
            }
        }
        if (!IsContinuation(t[i])) out.push_back(current);
    }
    return out;
}
}  // namespace

std::optional<TextLink> HyperLinkRichText::LinkAt(Vector2 localPoint) const {
    Text* label = text();
    if (!label) return std::nullopt;
    const Rect r = RectTransform::Of(label->gameObject()).LocalRect();
    if (!r.Contains(localPoint)) return std::nullopt;
    const std::vector<int> chars = LinkOfEachCharacter(label->GetText());
    if (chars.empty() || r.width <= 0) return std::nullopt;
    // In a label 200 wide with 20 characters, a click 55 from the left gives 5.5, so character 5.
    // The clamp holds a result of 20 at 19.
    const auto at = std::clamp(static_cast<size_t>((localPoint.x - r.xMin()) / r.width * chars.size()),
                               size_t{0}, chars.size() - 1);
    const int link = chars[at];
    const std::vector<TextLink> links = label->Links();
    // -1 stands for text outside a link; the upper test guards against the label listing fewer
    // links than were counted here.
    if (link < 0 || link >= static_cast<int>(links.size())) return std::nullopt;
    return links[link];
}

void HyperLinkRichText::OnPointerClick(PointerEventData& data) {
    Text* label = text();
    if (!label) return;
    const Vector2 local = VectorTranslate::ScreenPointToAncPosi(RectTransform::Of(label->gameObject()), data.position);
    if (auto link = LinkAt(local)) Follow(*link);
}

void HyperLinkRichText::Follow(const TextLink& link) {
    Log::Info(Str("link: ", link.text));
    // Tested first, so an https address opens the browser even if popupKeys lists it too.
    if (SafeUrl::IsHttpsAddress(link.id)) {
        SafeUrl::OpenHttps(link.id, "text link");
        return;
    }
    if (std::find(popupKeys.begin(), popupKeys.end(), link.id) != popupKeys.end()) {
        if (!action_.Call(link.id))
            Log::Warning(Str("HyperLinkRichText on '", Name(), "': no handler for the link '", link.text, "'"));
        return;
    }
    Log::Warning(Str("HyperLinkRichText on '", Name(), "': the link '", link.text,
                     "' is neither an https address nor a known popup; ignored"));
}

void HyperLinkRichText::Declare(FieldsOf<HyperLinkRichText>& f) {
    f.Field("text", &HyperLinkRichText::text_);
    widgets::NameListField(f, "popupKeys", &HyperLinkRichText::popupKeys);
}

/*
 * Reads rich text back out of a label: StripTags removes the markup, and Links collects the link
 * spans, using StripTags for their visible text. Both work on the raw characters in one pass from
 * left to right and leave the stored text as it is.
 */
#include "engine/ui/Text.h"

#include "engine/assets/Fields.h"

namespace engine {

const std::vector<std::string>& TextAlignmentNames() {
    // Built once and handed out by reference; the order must match TextAlignment, since Declare
    // pairs the two.
    static const std::vector<std::string> names{"UpperLeft", "UpperCenter", "UpperRight",  //
                                                "MiddleLeft", "MiddleCenter", "MiddleRight",
                                                "LowerLeft", "LowerCenter", "LowerRight"};
    return names;
}

std::string Text::StripTags(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '<') {
            size_t close = text.find('>', i);
            // A '<' with no '>' after it is ordinary text, so "a < b" comes back whole. Otherwise
            // the loop's own increment steps past the '>'.
            if (close != std::string_view::npos) {
                i = close;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

std::vector<TextLink> Text::Links() const {
    std::vector<TextLink> links;
    std::string_view t = text_;
    size_t pos = 0;
    while ((pos = t.find("<link", pos)) != std::string_view::npos) {
        size_t close = t.find('>', pos);
        // A link tag that never closes ends the search, keeping the links found so far.
        if (close == std::string_view::npos) break;
        std::string_view head = t.substr(pos + 5, close - pos - 5);  // ="id" or =id
        size_t eq = head.find('=');
        std::string id;
        if (eq != std::string_view::npos) {
            std::string_view v = head.substr(eq + 1);
            while (!v.empty() && (v.front() == '"' || v.front() == '\'' || v.front() == ' ')) v.remove_prefix(1);
            while (!v.empty() && (v.back() == '"' || v.back() == '\'' || v.back() == ' ')) v.remove_suffix(1);
            id = v;
        }
        // Without a closing tag the link's text runs to the end and the search stops there.
        // Otherwise it resumes after the closing tag, whose length is the 7 added below.
        size_t end = t.find("</link>", close);
        std::string_view inner = t.substr(close + 1, end == std::string_view::npos ? std::string_view::npos
                                                                                   : end - close - 1);
        links.push_back({id, StripTags(inner)});
        pos = end == std::string_view::npos ? t.size() : end + 7;
    }
    return links;
}

void Text::Declare(FieldsOf<Text>& f) {
    f.Field("text", &Text::text_).Headline();
    f.Field("fontSize", &Text::fontSize_);
    f.Field("richText", &Text::richText_);
    f.Enum("alignment", &Text::alignment_, TextAlignmentNames());
}

}  // namespace engine

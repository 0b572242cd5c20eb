#include "engine/ui/Text.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/UiFields.h"

namespace engine {

std::string Text::StripTags(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '<') {
            size_t close = text.find('>', i);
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
        size_t end = t.find("</link>", close);
        std::string_view inner = t.substr(close + 1, end == std::string_view::npos ? std::string_view::npos
                                                                                   : end - close - 1);
        links.push_back({id, StripTags(inner)});
        pos = end == std::string_view::npos ? t.size() : end + 7;
    }
    return links;
}

void Text::ApplyFields(const Json& fields, TemplateContext&) {
    ApplyGraphicFields(fields);
    text_ = TemplateContext::String(fields, "text", text_);
    fontSize_ = TemplateContext::Int(fields, "fontSize", fontSize_);
    richText_ = TemplateContext::Bool(fields, "richText", richText_);
    alignment_ = static_cast<TextAlignment>(UiFields::EnumName(
        fields, "alignment",
        {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter", "MiddleRight", "LowerLeft",
         "LowerCenter", "LowerRight"},
        static_cast<int>(alignment_), *this));
}

std::unique_ptr<Component> Text::Clone() const {
    auto c = std::make_unique<Text>();
    CopyGraphicFields(*c);
    c->text_ = text_;
    c->fontSize_ = fontSize_;
    c->alignment_ = alignment_;
    c->richText_ = richText_;
    return c;
}

}  // namespace engine

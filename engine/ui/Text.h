#pragma once
// A text label. The text is kept exactly as written, rich-text tags included ("<sprite=1>",
// "<color=#FF0000>", "<link=\"id\">..</link>"); nothing is laid out, so code and tests read
// back what the game set.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/WithFields.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class TextAlignment {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

// The alignments' names in templates, in the enum's order.
const std::vector<std::string>& TextAlignmentNames();

// A <link="id">visible text</link> span of a rich text.
struct TextLink {
    std::string id;
    std::string text;
};

class Text : public WithFields<Text, Graphic> {
public:
    Text() { SetTypeName("Text"); }

    // Content
    const std::string& GetText() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    int FontSize() const { return fontSize_; }
    void SetFontSize(int size) { fontSize_ = size; }
    TextAlignment Alignment() const { return alignment_; }
    void SetAlignment(TextAlignment a) { alignment_ = a; }
    bool RichText() const { return richText_; }
    void SetRichText(bool on) { richText_ = on; }

    // Rich text read back
    // The text with every <...> tag taken out.
    static std::string StripTags(std::string_view text);
    std::string PlainText() const { return richText_ ? StripTags(text_) : text_; }
    std::vector<TextLink> Links() const;

    // Template fields
    static void Declare(FieldsOf<Text>& f);

private:
    std::string text_;
    int fontSize_ = 36;
    TextAlignment alignment_ = TextAlignment::MiddleCenter;
    bool richText_ = true;
};

}  // namespace engine

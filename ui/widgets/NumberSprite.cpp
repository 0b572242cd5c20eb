/*
 * Turns a number into text, the text into glyph indices and each glyph into an image node, then
 * lines the nodes up. Every SetNum form stores the value and goes through Show, which settles the
 * sign, fills pooled nodes from the front, adds up their widths and ends in the layout. The
 * component's own width is state shared by these steps: Show sets it to 0, the layout reads it as
 * its starting edge and then sets the final width. The int form can also pop the whole node.
 */
#include "ui/widgets/NumberSprite.h"

#include <charconv>
#include <cmath>

#include "data/LocalizationManager.h"
#include "engine/base/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/anim/Tweening.h"
#include "ui/widgets/WidgetFields.h"

using namespace engine;

namespace {

// The characters of a UTF-8 text, one string each.
std::vector<std::string> Utf8Chars(const std::string& text) {
    std::vector<std::string> out;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The high bits of the lead byte give the length: 万 starts with 0xE4, and 0xE4 >> 4 is
        // 0xE, so 3 bytes. A stray continuation byte counts as one character, so the loop always
        // advances.
        size_t len = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
        // A sequence cut off at the end of the text is shortened to the bytes that are left.
        if (i + len > text.size()) len = text.size() - i;
        out.push_back(text.substr(i, len));
        i += len;
    }
    return out;
}

// -1 for a character without a glyph. The traditional unit texts draw with the same glyphs.
int GlyphOf(const std::string& c) {
    // The size test keeps the first byte of a longer character from being taken for a digit.
    if (c.size() == 1 && c[0] >= '0' && c[0] <= '9') return c[0] - '0';
    if (c == "+") return NumberSprite::kPlus;
    if (c == "-") return NumberSprite::kMinus;
    if (c == ".") return NumberSprite::kDot;
    if (c == "万" || c == "萬") return NumberSprite::kWan;
    if (c == "亿" || c == "億") return NumberSprite::kYi;
    return -1;
}

template <class F, class... Format>
std::string ToChars(F value, Format... format) {
    // The longest fixed form of a float stays well under 128 characters; should a conversion fail,
    // "0" is returned.
    char buf[128];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, format...);
    return ec == std::errc() ? std::string(buf, end) : std::string("0");
}

// Math.Round(v, 2): halves go to the even neighbour (the default rounding mode).
double RoundHalfEven2(double v) { return std::nearbyint(v * 100.0) / 100.0; }

}  // namespace

// --- texts ------------------------------------------------------------------------------------

std::string NumberSprite::FloatText(float num) {
    if (!std::isfinite(num)) {
        Log::Warning("NumberSprite: a number that is not finite; 0 shown");
        return "0";
    }
    if (num == 0) return "0";  // no "-0"
    // Without a precision to_chars writes the fewest digits that read back as the same float: 0.1f
    // gives "0.1", not its full binary expansion.
    return ToChars(num, std::chars_format::fixed);
}

std::string NumberSprite::CompanyText(float num) {
    // Sent on before the range tests, so that the warning and the "0" come from one place.
    if (!std::isfinite(num)) return FloatText(num);
    // Ranges go by magnitude, so -250,000 takes the same unit as 250,000; the sign stays in the
    // divided number.
    const float a = std::fabs(num);
    const LocalizationManager& texts = LocalizationManager::Instance();
    if (a < 100'000.f) return FloatText(num);
    if (a < 100'000'000.f) {
        const float q = num / 10'000.f;
        // 123,456 becomes 12.3456, rounds to 12.35 and reads "12.35" before the unit. No precision
        // is given here, so 120,000 reads "12", while the two larger ranges keep two decimals:
        // 250,000,000 reads "2.50".
        return ToChars(RoundHalfEven2(q), std::chars_format::fixed) + texts.GetStrByIdNew(43188);
    }
    if (a < 1e12f) return ToChars(double(num / 100'000'000.f), std::chars_format::fixed, 2) + texts.GetStrByIdNew(43189);
    return ToChars(double(num / 1e12f), std::chars_format::fixed, 2) + texts.GetStrByIdNew(43190);
}

// --- showing ----------------------------------------------------------------------------------

void NumberSprite::SetNum(int num, Transverse transverse, float space, bool withSymbol, bool isCrit,
                          std::function<void()> AnimOver, bool anim) {
    // The stored float can lose low digits (16,777,217 becomes 16,777,216); the drawn text is made
    // from the integer and keeps them all.
    num_ = static_cast<float>(num);
    Show(std::to_string(num), num < 0, transverse, space, withSymbol, isCrit, false);
    // Without the pop, AnimOver runs before SetNum returns.
    if (anim)
        Pop(std::move(AnimOver));
    else if (AnimOver)
        AnimOver();
}

void NumberSprite::SetNum(int64_t num, Transverse transverse, float space, bool withSymbol) {
    num_ = static_cast<float>(num);
    Show(std::to_string(num), num < 0, transverse, space, withSymbol, false, false);
}

void NumberSprite::SetNum(float num, Transverse transverse, float space, bool withSymbol) {
    num_ = num;
    Show(FloatText(num), num < 0, transverse, space, withSymbol, false, true);
}

void NumberSprite::SetNumWithCompany(float num, Transverse transverse, float space, bool withSymbol) {
    num_ = num;
    Show(CompanyText(num), num < 0, transverse, space, withSymbol, false, true);
}

void NumberSprite::Show(const std::string& text, bool negative, Transverse transverse, float space, bool withSymbol,
                        bool isCrit, bool raycast) {
    space_ = space;
    transverse_ = transverse;
    RectTransform& own = RectTransform::Of(gameObject());
    own.SetSizeWithCurrentAnchors(RectAxis::Horizontal, 0);

    std::vector<std::string> chars = Utf8Chars(text);
    // The text of a negative number already brings its "-". With the symbol, 25 becomes "+25" and
    // 0 becomes "+0"; without it, -25 is drawn as "25".
    if (withSymbol && !negative)
        chars.insert(chars.begin(), "+");
    else if (!withSymbol && negative && !chars.empty() && chars.front() == "-")
        chars.erase(chars.begin());

    // Hides the whole pool first; the loop below turns on just the nodes it needs, so no glyph of
    // a longer number before stays visible.
    HideObjListNum();
    const std::vector<std::string>& set = isCrit ? numberCritSpriteArray : numberSpriteArray;
    float glyphWidths = 0;
    shown_ = 0;
    for (const std::string& c : chars) {
        const int glyph = GlyphOf(c);
        if (glyph < 0) {
            Log::Warning(Str("NumberSprite on '", Name(), "': no glyph for '", c, "' in \"", text, "\"; left out"));
            // shown_ is not advanced, so the next character takes this node index and no gap
            // opens.
            continue;
        }
        Image* image = GlyphNode(shown_, raycast);
        RectTransform& rt = image->Rect();
        rt.SetAnchoredPosition3D({0, 0, 0});
        if (glyph < static_cast<int>(set.size())) {
            image->SetSprite(set[glyph]);
            // Must precede the width sum below, which reads the size this gives the rect.
            image->SetNativeSize();
        } else {
            // A glyph missing from a short set still keeps its node and its place in the row, at
            // whatever width the node has.
            Log::Warning(Str("NumberSprite on '", Name(), "': the ", isCrit ? "critical" : "normal",
                             " glyph set has no glyph ", glyph));
            image->SetSprite("");
        }
        glyphWidths += rt.Width();
        switch (transverse) {
            case Transverse::RIGHT: rt.SetPivot({1, 0.5f}); break;
            case Transverse::MIDDLE:
                rt.SetAnchors({0, 0.5f}, {0, 0.5f});
                rt.SetPivot({0, 0.5f});
                break;
            case Transverse::LEFT: rt.SetPivot({0, 0.5f}); break;
        }
        ++shown_;
    }
    // Counted over the glyphs drawn, after the sign was added or taken away.
    width_ = shown_ > 0 ? (shown_ - 1) * space + glyphWidths : 0;
    // Needs width_ set: three glyphs 20 wide with a space of 2 give 2 * 2 + 60 = 64.
    SetTransversePos();
}

// Node i of the pool, made on demand and switched on. A slot whose node was destroyed reads as
// empty and is filled again, so indices stay valid.
Image* NumberSprite::GlyphNode(int i, bool raycast) {
    while (static_cast<int>(objList_.size()) <= i) objList_.emplace_back();
    GameObject* node = objList_[i].Get();
    if (!node) {  // new, or destroyed by someone else
        node = GameObject::Create("Number", &transform());
        RectTransform::Of(*node);
        node->AddComponent<Image>()->SetRaycastTarget(raycast);
        node->GetTransform().SetLocalScale(Vector3::one());
        objList_[i] = node;
    }
    node->SetActive(true);
    Image* image = node->GetComponent<Image>();
    return image ? image : node->AddComponent<Image>();
}

void NumberSprite::SetTransversePos() {
    const int n = shown_;
    RectTransform& own = RectTransform::Of(gameObject());
    const float W = own.Width();
    // A single glyph needs no placing: Show has put it at 0.
    if (n > 1) {
        std::vector<RectTransform*> nodes;
        for (int k = 0; k < n; ++k) nodes.push_back(&RectTransform::Of(*objList_[k].Get()));
        auto setX = [](RectTransform& rt, float x) {
            Vector3 p = rt.AnchoredPosition3D();
            rt.SetAnchoredPosition3D({x, p.y, p.z});
        };
        switch (transverse_) {
            case Transverse::LEFT: {
                // Coming from Show, W is 0, so two glyphs 20 wide with a space of 2 stand at 0 and
                // 22.
                float x = -W / 2;
                for (int k = 0; k < n; ++k) {
                    setX(*nodes[k], x);
                    x += nodes[k]->Width() + space_;
                }
                break;
            }
            case Transverse::RIGHT: {
                // Runs from the last glyph backwards, each hanging by its right edge: the same two
                // glyphs stand at 0 (the last) and -22.
                float x = W / 2;
                for (int k = n - 1; k >= 0; --k) {
                    setX(*nodes[k], x);
                    x -= nodes[k]->Width() + space_;
                }
                break;
            }
            case Transverse::MIDDLE: {
                // Show anchors these glyphs to the left edge of the component's rect, so the row
                // starts at 0 and fills the width set below.
                float x = 0;
                for (int k = 0; k < n; ++k) {
                    setX(*nodes[k], x);
                    x += nodes[k]->Width() + space_;
                }
                break;
            }
        }
    }
    // After the placing, because the branches above start from the width as it was before.
    own.SetSizeWithCurrentAnchors(RectAxis::Horizontal, width_);
}

void NumberSprite::HideObjListNum() {
    for (auto& node : objList_)
        if (GameObject* g = node.Get()) g->SetActive(false);
}

void NumberSprite::Pop(std::function<void()> AnimOver) {
    using namespace Tweening;
    Transform& t = transform();
    // A pop still running would compete with the new one for the same scale and height.
    DOKill(t);
    // Rises 50 units above where the number stands when the pop begins.
    const float riseTo = t.LocalPosition().y + 50;
    Sequence s = NewSequence(*this);
    // Grows until 0.2 s, shrinks until 0.4 s, then rises and shrinks together until 0.7 s, when
    // the callback runs. The node ends at scale 0.3.
    s.Append(DOScale(t, 1.5f, 0.2f))
        .Append(DOScale(t, 0.9f, 0.2f))
        .Append(DOLocalMoveY(t, riseTo, 0.3f).SetEase(Ease::InSine))
        .Join(DOScale(t, 0.3f, 0.3f).SetEase(Ease::InSine));
    if (AnimOver) {
        // The callback holds a reference that empties with the component, so AnimOver is skipped
        // once the number is destroyed.
        Ref<NumberSprite> self(this);
        s.AppendCallback([self, AnimOver = std::move(AnimOver)] {
            if (self) AnimOver();
        });
    }
}

// --- template ---------------------------------------------------------------------------------

void NumberSprite::Declare(FieldsOf<NumberSprite>& f) {
    widgets::NameListField(f, "numberSpriteArray", &NumberSprite::numberSpriteArray);
    widgets::NameListField(f, "numberCritSpriteArray", &NumberSprite::numberCritSpriteArray);
    // The template's value lasts until the first Show, which replaces it with the caller's space.
    f.Field("space", &NumberSprite::space_);
}

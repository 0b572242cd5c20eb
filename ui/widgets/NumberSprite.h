#pragma once
// A number drawn with one image per character from a set of digit sprites (a normal and a
// critical-hit set), with an optional sign, an alignment, a spacing between glyphs and an
// optional pop. The fight's damage numbers use it.
//
// A sprite set holds fifteen glyphs: the digits 0-9, then "+", "-", ".", "万" and "亿".
// Glyph nodes ("Number") are made on demand under the component's node and only hidden when a
// shorter number follows; the layout places the shown glyphs only, edge to edge by their own
// widths, so glyphs of unequal width never overlap.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/WithFields.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

class NumberSprite : public engine::WithFields<NumberSprite, engine::Behaviour> {
public:
    enum class Transverse : int32_t { LEFT = 0, MIDDLE = 1, RIGHT = 2 };

    // Glyph indices in a sprite set
    static constexpr int kPlus = 10, kMinus = 11, kDot = 12, kWan = 13, kYi = 14, kGlyphCount = 15;

    // Showing a number
    // The integer with the normal or the critical set; then pops and calls AnimOver when the
    // pop ends, or calls AnimOver at once without anim.
    void SetNum(int num, Transverse transverse, float space, bool withSymbol, bool isCrit,
                std::function<void()> AnimOver = {}, bool anim = true);
    void SetNum(int64_t num, Transverse transverse, float space, bool withSymbol);
    // In a fixed decimal form ("1.5", "10000000000"), whatever the culture of the device.
    void SetNum(float num, Transverse transverse, float space, bool withSymbol);
    // With 万, 亿 or 万亿 (texts 43188, 43189, 43190) from 100,000 on.
    void SetNumWithCompany(float num, Transverse transverse, float space, bool withSymbol);
    void SetTransversePos();
    void HideObjListNum();

    // The texts the two float forms draw, sign not yet handled.
    static std::string FloatText(float num);
    static std::string CompanyText(float num);

    // Last call
    float Num() const { return num_; }
    float Width() const { return width_; }
    Transverse GetTransverse() const { return transverse_; }
    // Glyph nodes made so far, hidden ones included.
    const std::vector<engine::Ref<engine::GameObject>>& ObjList() const { return objList_; }
    int ShownCount() const { return shown_; }

    // Template fields
    std::vector<std::string> numberSpriteArray;      // the normal glyph set
    std::vector<std::string> numberCritSpriteArray;  // the critical-hit glyph set
    static void Declare(engine::FieldsOf<NumberSprite>& f);

private:
    // The common steps of every SetNum form: sign, glyphs, widths and the layout.
    void Show(const std::string& text, bool negative, Transverse transverse, float space, bool withSymbol,
              bool isCrit, bool raycast);
    engine::Image* GlyphNode(int i, bool raycast);
    void Pop(std::function<void()> AnimOver);

    std::vector<engine::Ref<engine::GameObject>> objList_;
    float num_ = 0;
    float space_ = 0;
    Transverse transverse_ = Transverse::LEFT;
    float width_ = 0;
    int shown_ = 0;  // glyph nodes in use by the last call, from the front of objList_
};

#pragma once
// A bar with its percentage label, as the loading and login screens show them.
#include <string>

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace ProgressText {

// A value of 0 to 1 as a percentage with one decimal, always in this form: "15.0%".
std::string Percent(float value);
// The bar's value plus `f`, kept within 0 to 1; the label then shows it. Either may be missing.
void Advance(engine::Slider* bar, engine::Text* label, float f);

}  // namespace ProgressText

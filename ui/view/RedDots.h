#pragma once
// The lobby's red dots: whether each welfare screen has something to collect. The lobby shows
// them on its buttons and the screens refresh the same dots, so both ask here, from the
// player's data alone.
namespace RedDots {

// A daily reward unclaimed, or the golden catch unused.
bool 每日福利();
// A tide-treasure draw left today.
bool 潮汐秘宝();
// A newcomer-welfare day unlocked and not yet paid.
bool 新手福利();
// The newcomer-welfare button stays until the third day is paid.
bool 首充福利按钮();
// Today's aquarium exhibition not done yet.
bool 水族馆展览();

}  // namespace RedDots

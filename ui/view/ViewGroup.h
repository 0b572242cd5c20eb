#pragma once
// The layer groups views open into, and the kinds of queued view requests. The numbers are
// the groups' draw order: a later group's root is a later sibling, so it is drawn on top.
#include <cstdint>

enum class ViewGroup : int32_t {
    Overlay = 0,   // full screens: lobby, trip, aquarium, shops
    Default = 1,   // popups, dialogs, the login screen
    Top = 2,       // the global mask, the loading screen, the guide popup
    DeActive = 3,  // closed views only; one kept active here draws above everything
};

const char* ViewGroupName(ViewGroup group);

namespace wrn::Assets::Scripts::View {

enum class ViewOperationType : int32_t { Open = 0, Close = 1 };

}  // namespace wrn::Assets::Scripts::View

/*
 * Turns the display's safe area into anchors, given as fractions of the screen size; Refresh runs
 * each frame but writes them only when the area differs from the stored one.
 */
#include "ui/widgets/SafeAreaPadding.h"

#include "platform/controls/Element.h"
#include "platform/scene/SceneObject.h"
#include "platform/system/Display.h"

namespace rz {

Rect SafeAreaPadding::GetSafeArea() {
    return Display::Current().SafeArea();
}

void SafeAreaPadding::Refresh() {
    if (GetSafeArea() != LastSafeArea) ApplySafeArea(GetSafeArea());
}

void SafeAreaPadding::ApplySafeArea(Rect area) {
    const Vec2 screen = Display::Current().Size.ToFloat();
    if (screen.x <= 0 || screen.y <= 0) return;
    // Stored after the size check, so that an area met while the screen has no size is tried again
    // next frame.
    LastSafeArea = area;
    LayoutRules& panel = Object().Require<Element>().EditRules();
    panel.AnchorMin = area.Min() / screen;
    panel.AnchorMax = area.Max() / screen;
}

}  // namespace rz

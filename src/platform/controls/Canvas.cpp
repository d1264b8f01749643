/*
 * Keeps the enabled canvases in one ordered list and converts between screen pixels, canvas units
 * and world points. Layout stores the pixel size and the scale which the conversions use, so they
 * hold for the target of the latest layout. Draw runs Layout itself before it paints.
 */
#include "platform/controls/Canvas.h"

#include <algorithm>

#include "platform/controls/Element.h"
#include "platform/controls/Painter.h"
#include "platform/graphics/Camera.h"
#include "platform/scene/SceneObject.h"

namespace rz {
namespace {

std::vector<Canvas*> activeCanvases;

}  // namespace

const std::vector<Canvas*>& Canvas::Active() {
    return activeCanvases;
}

void Canvas::OnEnable() {
    // Among canvases of equal order the one enabled last goes in front. The order is read here
    // alone, so a new SortingOrder counts from the next enabling.
    const auto place = std::ranges::upper_bound(activeCanvases, SortingOrder, {}, &Canvas::SortingOrder);
    activeCanvases.insert(place, this);
}

void Canvas::OnDisable() {
    std::erase(activeCanvases, this);
}

Element& Canvas::Root() const {
    return Object().Require<Element>();
}

Vec2 Canvas::ScreenToCanvas(Vec2 screenPoint) const {
    return Vec2{screenPoint.x, _PixelSize.y - screenPoint.y} / _Scale;
}

Vec2 Canvas::CanvasToScreen(Vec2 canvasPoint) const {
    return {canvasPoint.x * _Scale, _PixelSize.y - canvasPoint.y * _Scale};
}

Vec2 Canvas::WorldToCanvas(Vec2 worldPoint) const {
    return ScreenToCanvas(Camera::Main().WorldToScreen(worldPoint));
}

void Canvas::Layout(Vec2i pixelSize) {
    _PixelSize = {static_cast<float>(std::max(1, pixelSize.x)), static_cast<float>(std::max(1, pixelSize.y))};
    // For a reference of 1080 by 1920, a target of 1080 by 2400 gives min(1, 1.25) = 1 and a
    // canvas of 1080 by 2400 units.
    _Scale = std::min(_PixelSize.x / _ReferenceResolution.x, _PixelSize.y / _ReferenceResolution.y);
    Root().Arrange(_PixelSize / _Scale);
}

void Canvas::Draw(DrawList& list, Vec2i pixelSize) {
    Layout(pixelSize);
    Painter painter(_PixelSize, _Scale);
    Root().Paint(painter, {});
    painter.Finish(list);
}

}  // namespace rz

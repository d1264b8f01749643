/*
 * Relates world units to pixels and draws the part of the world in view. Aspect, visible area and
 * transform all start from the same pixel size, so they agree with each other.
 */
#include "platform/graphics/Camera.h"

#include <algorithm>

#include "platform/base/ScopeExit.h"
#include "platform/graphics/Drawable.h"
#include "platform/graphics/Renderer.h"
#include "platform/system/Display.h"

namespace rz {

Camera& Camera::Main() {
    static Camera camera;
    return camera;
}

Vec2i Camera::PixelSize() const {
    const Vec2i size = TargetSize.value_or(Display::Current().Size);
    // At least one pixel each way, so that Aspect never divides by zero.
    return {std::max(size.x, 1), std::max(size.y, 1)};
}

float Camera::Aspect() const {
    const Vec2 size = PixelSize().ToFloat();
    return size.x / size.y;
}

Rect Camera::VisibleArea() const {
    return Rect::Around(Position, Vec2{Aspect(), 1} * (2 * OrthographicSize));
}

Affine Camera::WorldToPixels() const {
    const Vec2 size = PixelSize().ToFloat();
    // Before the first island is drawn the view has no extent.
    const float scale = size.y / (2 * std::max(OrthographicSize, 0.01f));
    // A height of 1080 and a size of 8 give 67.5 pixels per unit, with `Position` at the middle.
    return Affine::Of(size / 2 - Position * scale, 0, {scale, scale});
}

void Camera::Draw(DrawList& list) const {
    const ScopedValue view(list.View, WorldToPixels());
    Drawable::DrawAll(list, VisibleArea());
}

Picture Camera::Render() const {
    DrawList list;
    Draw(list);
    return Renderer::Current().Render(list, PixelSize(), Background);
}

}  // namespace rz

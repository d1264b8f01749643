#pragma once

#include <optional>

#include "platform/base/Color.h"
#include "platform/base/Geometry.h"
#include "platform/graphics/Picture.h"

namespace rz {

class DrawList;

/// An orthographic view of the world. It is a plain value: copy the main one to look from elsewhere.
struct Camera {
    static Camera& Main();

    /// The world point at the middle of the view.
    Vec2 Position;
    /// Half the height of the view, in world units.
    float OrthographicSize = 8;
    Color Background = Color::Rgb(0x1C2B3A);
    /// Whether the display's bloom and vignette apply.
    bool UsesPostProcessing = false;
    /// The size of what it draws into, where that is not the screen.
    std::optional<Vec2i> TargetSize;

    [[nodiscard]] Vec2i PixelSize() const;
    [[nodiscard]] float Aspect() const;
    [[nodiscard]] Rect VisibleArea() const;
    [[nodiscard]] Affine WorldToPixels() const;
    [[nodiscard]] Vec2 WorldToScreen(Vec2 point) const { return WorldToPixels()(point); }
    [[nodiscard]] Vec2 ScreenToWorld(Vec2 pixel) const { return WorldToPixels().Inverse()(pixel); }

    /// Adds what it sees of the world; the controls are no part of that.
    void Draw(DrawList& list) const;
    /// What it sees, as pixels.
    [[nodiscard]] Picture Render() const;
};

}  // namespace rz

#pragma once

#include <optional>

#include "platform/base/Geometry.h"

namespace rz {

/// The screen. Whoever owns the window reports the facts and carries out the game's wishes.
struct Display {
    static Display& Current();

    /// In pixels.
    Vec2i Size{1080, 1920};
    float Dpi = 96;
    float RefreshRate = 60;
    /// The pixels that no notch covers, where that is not all of them.
    std::optional<Rect> Unobstructed;

    /// -1 leaves the rate to the platform.
    int TargetFrameRate = -1;
    bool VerticalSync = true;
    bool MayRotateToLandscape = true;
    /// Set while a loading screen hides the world and work goes on behind it: frames then follow each other without
    /// waiting, and only now and then is one drawn.
    bool IsHurrying = false;

    /// The world is drawn at this share of the resolution; the controls always at the full one.
    float RenderScale = 1;
    bool HighDynamicRange = false;
    bool Bloom = false;
    bool Vignette = false;

    [[nodiscard]] Rect SafeArea() const { return Unobstructed.value_or(Rect::Between({}, Size.ToFloat())); }
};

inline Display& Display::Current() {
    static Display display;
    return display;
}

}  // namespace rz

#pragma once

#include "platform/controls/Graphic.h"
#include "platform/controls/PanelLook.h"

namespace rz {

struct Sprite;

/// The side from which a partly filled image grows.
enum class FillOrigin { Left, Bottom };

/// A sprite, or a rounded panel that needs no art. A sprite with borders is nine-sliced over the whole element; any
/// other is fitted into the element and keeps its shape.
class Image final : public Graphic {
public:
    /// Draws a panel, not the sprite.
    bool IsPanel = false;
    PanelLook Panel;
    /// Multiplies the sprite, or fills the panel.
    Color Tint = Color::White();
    /// The part that shows, from 0 to 1.
    float FillAmount = 1;
    FillOrigin FillFrom = FillOrigin::Left;
    /// The sprite covers the element and is cut off at its edges.
    bool Covers = false;
    const rz::Sprite* Sprite = nullptr;

    void Paint(Painter& painter, const Box& box) override;

protected:
    [[nodiscard]] bool IsBackdrop() const override { return true; }
};

}  // namespace rz

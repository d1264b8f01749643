#pragma once

#include <optional>

#include "platform/base/Color.h"
#include "platform/graphics/Drawable.h"

namespace rz {

struct Sprite;

/// Shows a sprite at its object's position.
class SpriteRenderer final : public Drawable {
public:
    /// What an animation lays over the renderer's own values, so that the two never fight.
    struct AnimatedPose {
        const rz::Sprite* Frame = nullptr;
        Vec2 Offset;
        Vec2 Scale{1, 1};
        float Rotation = 0;
        float Alpha = 1;
    };

    explicit SpriteRenderer(const rz::Sprite* sprite = nullptr, int sortingOrder = 0) : Sprite(sprite) {
        SortingOrder = sortingOrder;
    }

    const rz::Sprite* Sprite;
    Color Tint;
    bool FlipX = false;
    /// Stretches the sprite, but for its borders, to this size in world units.
    std::optional<Vec2> Size;
    AnimatedPose Pose;

private:
    [[nodiscard]] const rz::Sprite* Shown() const { return Pose.Frame ? Pose.Frame : Sprite; }
    [[nodiscard]] bool MayShowIn(Rect visibleArea, Vec2 position) const override;
    void Draw(DrawList& list, const Affine& placement, Rect visibleArea) const override;
};

}  // namespace rz

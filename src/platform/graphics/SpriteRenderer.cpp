/*
 * Draws one sprite, at its own size or stretched to `Size`, with the animated pose laid over the
 * renderer's own values.
 */
#include "platform/graphics/SpriteRenderer.h"

#include <algorithm>

#include "platform/graphics/DrawList.h"

namespace rz {

// Turning away a renderer without a sprite here is what lets `Draw` dereference `Shown()`
// unchecked.
bool SpriteRenderer::MayShowIn(Rect visibleArea, Vec2 position) const {
    const rz::Sprite* shown = Shown();
    if (!shown || Tint.a <= 0) return false;
    const Vec2 size = Size.value_or(shown->Bounds().Size());
    // The extra unit allows for scaling and for an animation's offset.
    return visibleArea.Grown(std::max(size.x, size.y) + 1).Contains(position);
}

void SpriteRenderer::Draw(DrawList& list, const Affine& placement, Rect) const {
    const rz::Sprite& shown = *Shown();
    const Affine mirror = Affine::Of({}, 0, {FlipX ? -1.f : 1.f, 1});
    // The pose applies first, then the mirror, then the placement, so a flip also mirrors the
    // pose's offset and rotation.
    const Affine posed = placement * mirror * Affine::Of(Pose.Offset, Pose.Rotation, Pose.Scale);
    const Color tint = Tint.Faded(Pose.Alpha);
    if (Size) {
        // Keeps the pivot at the origin: a size of 4 by 2 with a pivot of (0.5, 0.5) puts the
        // corner at (-2, -1).
        const Vec2 corner = -(*Size * shown.Pivot);
        list.AddSlicedSprite(shown, Rect::Between(corner, corner + *Size), 1 / shown.PixelsPerUnit, tint, posed);
    } else {
        list.AddSprite(shown, posed, tint);
    }
}

}  // namespace rz

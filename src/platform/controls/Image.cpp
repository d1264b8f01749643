/*
 * Draws a panel or a sprite through the painter, cut down to the filled part by a clip.
 */
#include "platform/controls/Image.h"

#include "platform/controls/Painter.h"

namespace rz {

void Image::Paint(Painter& painter, const Box& box) {
    if (!(FillAmount > 0)) return;
    const Painter::StateScope restore(painter);
    if (FillAmount < 1) {
        Box filled = box;
        if (FillFrom == FillOrigin::Left) filled.Right = box.Left + box.Width() * FillAmount;
        // Y grows downwards: in a box from 20 to 120, a fill of 0.25 starts at 95.
        if (FillFrom == FillOrigin::Bottom) filled.Top = box.Bottom - box.Height() * FillAmount;
        painter.ClipTo(filled);
    }
    if (IsPanel) {
        painter.DrawPanel(box, Tint, Panel);
    } else if (Sprite && Covers) {
        painter.ClipTo(box);
        painter.DrawSpriteCovering(box, *Sprite, Tint);
    } else if (Sprite) {
        painter.DrawSprite(box, *Sprite, Tint);
    }
}

}  // namespace rz

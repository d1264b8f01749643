/*
 * Turns panels, sprites and text into textured quads for the batcher, in pixels with y growing
 * downwards. A texture page and the bounds go to Begin first, and quads follow only if it returns
 * true; AddQuad then clips and fades them by the current state. Panels and letters are taken from
 * the glyph atlas, while panels and bordered sprites share the nine slices of AddSlices.
 */
#include "platform/controls/Painter.h"

#include <array>

#include "platform/controls/GlyphAtlas.h"
#include "platform/graphics/Sprite.h"

namespace rz {
namespace {

constexpr int LARGEST_RADIUS = 400;
constexpr Color SHADOW{0.02f, 0.05f, 0.09f, 0.42f};
/// The shadow falls downwards by this part of its spread.
constexpr float SHADOW_DROP = 0.35f;
/// How far above the baseline an icon's middle lies, in ems.
constexpr float ICON_RISE = 0.36f;

Box Snapped(const Box& box) {
    const Vec2 corner{std::round(box.Left), std::round(box.Top)};
    // The size is rounded by itself, so that a circle stays round and a scrolled line keeps its thickness.
    return Box::At(corner, {std::max(1.0f, std::round(box.Width())), std::max(1.0f, std::round(box.Height()))});
}

// Light above 0 mixes in white, below 0 black: -0.2 darkens by a fifth. Alpha stays as it is.
Color Lit(Color color, float light) {
    const float level = light > 0 ? 1 : 0;
    return Color::Mix(color, {level, level, level, color.a}, std::abs(light));
}

Box UvOf(const Sprite& sprite) {
    return Box::At(sprite.Uv.Min(), sprite.Uv.Size());
}

}  // namespace

Painter::Painter(Vec2 targetSize, float scale) : _Scale(scale), _State{Box::At({}, targetSize)}, _Batcher(targetSize) {}

bool Painter::Begin(const Texture* texture, const Box& bounds) {
    const Box seen = bounds.Intersection(_State.Clip);
    if (!texture || seen.IsEmpty()) return false;
    _Batcher.Begin(texture, seen);
    return true;
}

void Painter::AddQuad(const Box& area, const Box& uv, Color top, Color bottom) {
    const Box seen = area.Intersection(_State.Clip);
    if (seen.IsEmpty()) return;
    // The texture is cut by the same fractions as the area: if the clip hides the left quarter,
    // reading starts a quarter of the way into the uv. The colours too are taken at the cut edges,
    // so a gradient doesn't shift when part of it is hidden.
    const Vec2 from = (seen.Corner() - area.Corner()) / area.Size();
    const Vec2 size = seen.Size() / area.Size();
    _Batcher.Add(seen, Box::At(uv.Corner() + uv.Size() * from, uv.Size() * size),
                 Color::Mix(top, bottom, from.y).Faded(_State.Alpha),
                 Color::Mix(top, bottom, from.y + size.y).Faded(_State.Alpha));
}

void Painter::AddSlices(const Slices& slices, Color top, Color bottom) {
    const auto& [outer, inner, outerUv, innerUv] = slices;
    const std::array xs{outer.Left, inner.Left, inner.Right, outer.Right};
    const std::array ys{outer.Top, inner.Top, inner.Bottom, outer.Bottom};
    const std::array us{outerUv.Left, innerUv.Left, innerUv.Right, outerUv.Right};
    const std::array vs{outerUv.Top, innerUv.Top, innerUv.Bottom, outerUv.Bottom};
    // Measured over the whole height, so that a gradient runs on through all three rows.
    const auto colorAt = [&](float y) { return Color::Mix(top, bottom, (y - outer.Top) / outer.Height()); };
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            Box uv{us[column], vs[row], us[column + 1], vs[row + 1]};
            // Stretching reads the very middle, or the neighbouring pixels would bleed in.
            if (column == 1) uv.Left = uv.Right = innerUv.Center().x;
            if (row == 1) uv.Top = uv.Bottom = innerUv.Center().y;
            AddQuad({xs[column], ys[row], xs[column + 1], ys[row + 1]}, uv, colorAt(ys[row]), colorAt(ys[row + 1]));
        }
    }
}

void Painter::DrawShape(const Box& box, int radius, float stroke, int blur, Color top, Color bottom) {
    if (top.a <= 0) return;
    const GlyphAtlas::Entry& shape = GlyphAtlas::Instance().Shape(radius, stroke, blur);
    const Box outer = box.Inset(static_cast<float>(-blur));
    if (!Begin(shape.Page, outer)) return;
    // A plain shape with a radius of 8 is 17 pixels wide: 8 on either side of the one middle pixel
    // that is stretched.
    const float reach = (shape.Area.Width() - 1) / 2;
    const float uvReach = shape.Uv.Width() * reach / shape.Area.Width();
    // In a box too small for two corners side by side, they shrink until they meet in the middle.
    const float fitting = std::min({reach, outer.Width() / 2, outer.Height() / 2});
    AddSlices({outer, outer.Inset(fitting), shape.Uv, shape.Uv.Inset(uvReach)}, top, bottom);
}

void Painter::DrawPanel(const Box& exactBox, Color color, const PanelLook& look) {
    if (exactBox.IsEmpty()) return;
    const Box box = Snapped(exactBox);
    // A panel of 200 by 30 can be rounded by 15 at most, which makes its ends half circles.
    const int roundest = std::min(LARGEST_RADIUS, TruncateToInt(std::min(box.Width(), box.Height()) / 2));
    const int radius = std::clamp(RoundToInt(look.Radius * _Scale), 0, roundest);
    if (const int blur = RoundToInt(look.Shadow * _Scale); blur > 0) {
        const Color shadow = SHADOW.Faded(color.a);
        DrawShape(box.Moved({0, std::round(float(blur) * SHADOW_DROP)}), std::max(radius, blur), 0, blur, shadow,
                  shadow);
    }
    color = Lit(color, _State.PanelLight);
    DrawShape(box, radius, 0, 0, color, Lit(color, -look.Shade));
    if (look.BorderWidth > 0)
        DrawShape(box, radius, std::max(1.0f, look.BorderWidth * _Scale), 0, look.BorderColor, look.BorderColor);
}

void Painter::DrawStretched(const Box& box, const Sprite& sprite, Color tint) {
    // The uv covers just the ink, a part of the sprite given in fractions from its bottom left, so
    // the box is cut down to match: with ink from 0.25 to 0.75 across, a box 100 wide is drawn
    // from 25 to 75.
    const Rect ink = sprite.Ink;
    const Box inked = ink == Rect{0, 0, 1, 1}
                          ? box
                          : Box::At({box.Left + ink.xMin * box.Width(), box.Top + (1 - ink.yMax()) * box.Height()},
                                    ink.Size() * box.Size());
    if (Begin(sprite.Page, inked)) AddQuad(inked, UvOf(sprite), tint, tint);
}

void Painter::DrawSprite(const Box& box, const Sprite& sprite, Color tint) {
    const Edges border{sprite.Border.Left, sprite.Border.Top, sprite.Border.Right, sprite.Border.Bottom};
    if (border.Horizontal() + border.Vertical() == 0) {
        // The smaller zoom lets the whole sprite fit: 100 by 50 in a box of 200 by 200 becomes 200
        // by 100.
        const Vec2 zoom = box.Size() / sprite.PixelSize;
        return DrawStretched(Box::Around(box.Center(), sprite.PixelSize * std::min(zoom.x, zoom.y)), sprite, tint);
    }
    if (!Begin(sprite.Page, box)) return;
    // Borders of 20 on both sides of a box 30 wide are scaled by at most 0.75, so that they don't
    // overlap. The lower limit of 1 avoids dividing by zero where an axis has no border.
    const float zoom = std::min(
        {_Scale, box.Width() / std::max(1.0f, border.Horizontal()), box.Height() / std::max(1.0f, border.Vertical())});
    const Vec2 texel = sprite.Uv.Size() / sprite.PixelSize;
    const Edges uvBorder{border.Left * texel.x, border.Top * texel.y, border.Right * texel.x, border.Bottom * texel.y};
    AddSlices({box, box.Inset(border * zoom), UvOf(sprite), UvOf(sprite).Inset(uvBorder)}, tint, tint);
}

void Painter::DrawSpriteCovering(const Box& box, const Sprite& sprite, Color tint) {
    // The larger zoom leaves no gap but can reach beyond the box, so the caller has to clip.
    const Vec2 zoom = box.Size() / sprite.PixelSize;
    DrawStretched(Box::Around(box.Center(), sprite.PixelSize * std::max(zoom.x, zoom.y)), sprite, tint);
}

void Painter::DrawLetter(Vec2 pen, const TextGlyph& glyph, float em, Color color) {
    // Adding half a step rounds to the nearest third of a pixel: 10.3 becomes pixel 10 with phase
    // 1, and 10.9 becomes pixel 11 with phase 0.
    const float x = pen.x + glyph.OffsetX * em + 0.5f / GlyphAtlas::PHASES;
    const int phase = TruncateToInt((x - std::floor(x)) * GlyphAtlas::PHASES);
    const GlyphAtlas::Entry& letter = GlyphAtlas::Instance().Letter(glyph.Face, glyph.Index, em, phase);
    const Box area = letter.Area.Moved({std::floor(x), std::round(pen.y - glyph.OffsetY * em)});
    if (Begin(letter.Page, area)) AddQuad(area, letter.Uv, color, color);
}

float Painter::DrawGlyphs(Vec2 pen, std::span<const TextGlyph> glyphs, float em, Color color, bool isFlat) {
    for (const TextGlyph& glyph : glyphs) {
        const Color tint = glyph.Tint && !isFlat ? glyph.Tint->Faded(color.a) : color;
        const float advance = glyph.Advance * em;
        if (glyph.Picture) {
            const Box square = Box::Around({pen.x + advance / 2, pen.y - ICON_RISE * em}, {advance, advance});
            // White leaves the picture's own colours as they are, while its alpha still follows
            // the text.
            DrawSprite(square, *glyph.Picture, glyph.IsColored && !isFlat ? Color::White().Faded(color.a) : tint);
        } else {
            DrawLetter(pen, glyph, em, tint);
        }
        pen.x += advance;
    }
    return pen.x;
}

}  // namespace rz

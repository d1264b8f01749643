/*
 * Draws letters and rounded shapes on demand and packs them into shared texture pages. Letter and
 * Shape round their sizes, build a key from the rounded numbers and look it up; on a miss they
 * render a bitmap, hand it to Store and keep the entry. Entries point at their pages, which stay
 * where they are in memory because a deque grows without moving them. After Tidy no earlier entry
 * may be used, since the pages are filled again from the first.
 */
#include "platform/controls/GlyphAtlas.h"

#include <utility>

#include "platform/base/Color.h"

namespace rz {
namespace {

constexpr int PAGE_SIZE = 1024;
constexpr int GUTTER = 1;
constexpr size_t MAX_PAGES = 4;
/// Sizes are kept to quarter pixels.
constexpr float SIZE_STEPS = 4;

// Packs up to four parts into 16 bits each, so {1, 2, 3} gives 0x000100020003. A fifth part would
// push out the first, and a part beyond 16 bits would lose its upper bits.
uint64_t KeyOf(std::initializer_list<int> parts) {
    uint64_t key = 0;
    for (const int part : parts) key = key << 16 | static_cast<uint16_t>(part);
    return key;
}

Font::Bitmap RenderShape(int radius, float stroke, int blur) {
    const int reach = std::max(radius, CeilToInt(stroke)) + blur;
    const int side = 2 * reach + 1;
    const auto straight = static_cast<float>(reach - blur - radius) + 0.5f;
    Font::Bitmap bitmap{0, 0, side, side, {}};
    for (int y = -reach; y <= reach; ++y) {
        for (int x = -reach; x <= reach; ++x) {
            const Vec2 fromCore{float(std::abs(x)) - straight, float(std::abs(y)) - straight};
            const float outside = Vec2{std::max(fromCore.x, 0.0f), std::max(fromCore.y, 0.0f)}.Length();
            // The distance inwards from the outline. Without blur or stroke, the outermost pixel
            // of the middle row has a depth of 0.5 and so gets full coverage.
            const float depth = float(radius) - outside - std::min(std::max(fromCore.x, fromCore.y), 0.0f);
            float coverage = Clamp01(depth / float(std::max(1, 2 * blur)) + 0.5f);
            if (blur > 0) coverage *= coverage * (3 - 2 * coverage);
            // Taking away the same shape, moved inwards by the stroke, leaves the rim.
            if (stroke > 0) coverage -= Clamp01(depth - stroke + 0.5f);
            bitmap.Coverage.push_back(Color::ToByte(coverage));
        }
    }
    return bitmap;
}

}  // namespace

GlyphAtlas& GlyphAtlas::Instance() {
    // Never freed: its textures must not be released after the renderer has gone.
    static GlyphAtlas* const atlas = new GlyphAtlas;
    return *atlas;
}

const GlyphAtlas::Entry& GlyphAtlas::Letter(FontFace face, uint32_t glyph, float pixelsPerEm, int phase) {
    const int size = std::max(1, RoundToInt(pixelsPerEm * SIZE_STEPS));
    const uint64_t key = KeyOf({static_cast<int>(face), static_cast<int>(glyph), size, phase});
    if (const auto found = _Letters.find(key); found != _Letters.end()) return found->second;
    // Rendered at the rounded size, not the one asked for, so that the bitmap suits every request
    // with this key.
    return _Letters[key] = Store(Font::Get(face).Render(glyph, float(size) / SIZE_STEPS, float(phase) / PHASES));
}

const GlyphAtlas::Entry& GlyphAtlas::Shape(int radius, float stroke, int blur) {
    const int strokeSteps = RoundToInt(stroke * SIZE_STEPS);
    const uint64_t key = KeyOf({radius, strokeSteps, blur});
    if (const auto found = _Shapes.find(key); found != _Shapes.end()) return found->second;
    return _Shapes[key] = Store(RenderShape(radius, float(strokeSteps) / SIZE_STEPS, blur));
}

GlyphAtlas::Entry GlyphAtlas::Store(const Font::Bitmap& bitmap) {
    const Vec2i room{bitmap.Width + 2 * GUTTER, bitmap.Height + 2 * GUTTER};
    if (bitmap.Coverage.empty() || room.x > PAGE_SIZE || room.y > PAGE_SIZE) return {};
    if (_Next.x + room.x > PAGE_SIZE) _Next = {0, _Next.y + std::exchange(_ShelfHeight, 0)};
    if (_Next.y + room.y > PAGE_SIZE) {
        ++_PageIndex;
        _Next = {};
        _ShelfHeight = 0;
    }
    if (_PageIndex == _Pages.size()) _Pages.emplace_back().Contents = Coverage({PAGE_SIZE, PAGE_SIZE});

    Texture& page = _Pages[_PageIndex];
    const Vec2i corner = _Next + Vec2i{GUTTER, GUTTER};
    // The gutter is written too, since a page that is being filled again still holds its old
    // pixels.
    for (int y = -GUTTER; y < bitmap.Height + GUTTER; ++y) {
        for (int x = -GUTTER; x < bitmap.Width + GUTTER; ++x) {
            const bool inside = RectInt{0, 0, bitmap.Width, bitmap.Height}.Contains({x, y});
            page.Contents.At(corner.x + x, corner.y + y) =
                inside ? bitmap.Coverage[static_cast<size_t>(y * bitmap.Width + x)] : 0;
        }
    }
    ++page.Revision;
    _Next.x += room.x;
    _ShelfHeight = std::max(_ShelfHeight, room.y);

    const Vec2 size = Vec2i{bitmap.Width, bitmap.Height}.ToFloat();
    return {&page, Box::At(corner.ToFloat(), size).Scaled(1.0f / PAGE_SIZE),
            Box::At(Vec2i{bitmap.Left, bitmap.Top}.ToFloat(), size)};
}

void GlyphAtlas::Tidy() {
    // Index 4 is the fifth page, so four full pages are still kept.
    if (_PageIndex < MAX_PAGES) return;
    _Letters.clear();
    _Shapes.clear();
    _PageIndex = 0;
    _Next = {};
    _ShelfHeight = 0;
}

}  // namespace rz

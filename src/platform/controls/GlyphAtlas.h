#pragma once

#include <deque>
#include <unordered_map>

#include "platform/controls/Box.h"
#include "platform/controls/text/Font.h"
#include "platform/graphics/Texture.h"

namespace rz {

/// Letters and rounded corners, each made for the exact number of pixels at which it is shown, so that the interface
/// is sharp at every scale. They share their pages, so text on a panel costs no further draw call.
class GlyphAtlas {
public:
    struct Entry {
        /// Null when there is nothing to draw.
        const Texture* Page = nullptr;
        Box Uv;
        /// In pixels: of a letter from the pen, of a shape from its top left corner.
        Box Area;
    };

    /// How many horizontal positions within a pixel a letter is made for.
    static constexpr int PHASES = 3;

    static GlyphAtlas& Instance();

    const Entry& Letter(FontFace face, uint32_t glyph, float pixelsPerEm, int phase);
    /// A rounded square whose middle row and column can be stretched. With a `stroke`, only its rim; with `blur`, its
    /// edge fades over that many pixels to either side.
    const Entry& Shape(int radius, float stroke, int blur);

    /// Starts afresh when resizing the window has piled up too many sizes. Call it only between frames.
    void Tidy();

private:
    Entry Store(const Font::Bitmap& bitmap);

    std::deque<Texture> _Pages;
    std::unordered_map<uint64_t, Entry> _Letters, _Shapes;
    /// Pages are filled shelf by shelf.
    size_t _PageIndex = 0;
    Vec2i _Next;
    int _ShelfHeight = 0;
};

}  // namespace rz

#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/base/Color.h"
#include "platform/controls/LayoutRules.h"
#include "platform/controls/text/Font.h"

namespace rz {

struct Sprite;

/// A glyph of a font, or a picture standing in for one. Measures are in ems.
struct TextGlyph {
    char32_t Character = 0;
    /// Where the character starts in the text.
    size_t Byte = 0;
    FontFace Face = FontFace::Regular;
    uint32_t Index = 0;
    float Advance = 0, OffsetX = 0, OffsetY = 0;
    std::optional<Color> Tint;
    const Sprite* Picture = nullptr;
    /// The picture is shown in its own colours, not in that of the text.
    bool IsColored = false;
};

struct TextLine {
    size_t First = 0, End = 0;
    float Width = 0;
};

/// A text turned into glyphs, ready to be broken into lines at any size. The font is chosen for each character: icon
/// code points come from a sprite "glyph/<hex>" where there is one, else from the icon font.
///
/// Markup is <b>, <i>, <color=#rrggbb>, <font="name">, their closing tags, <br> and <sprite=name>. Anything else in
/// angle brackets is shown as written.
class ShapedText {
public:
    /// The distance between baselines, and from the middle of a line to its baseline, in ems.
    static constexpr float LINE_HEIGHT = 1.22f;
    static constexpr float BASELINE = 0.36f;

    ShapedText() = default;
    ShapedText(std::string_view text, FontFace face, bool hasMarkup);

    [[nodiscard]] const std::vector<TextGlyph>& Glyphs() const { return _Glyphs; }
    /// The width of the longest word, and of the longest line when nothing is wrapped.
    [[nodiscard]] Extent Width() const { return _Width; }
    /// Breaks after spaces and hyphens, and inside a word only when it is wider than a line. There is always a line.
    [[nodiscard]] std::vector<TextLine> Break(float width) const;

private:
    void Measure();
    [[nodiscard]] TextLine LineOf(size_t first, size_t end) const;

    std::vector<TextGlyph> _Glyphs;
    Extent _Width;
};

}  // namespace rz

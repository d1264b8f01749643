/*
 * Reads text and markup into one entry per character, shapes the entries in runs of one face,
 * measures them, and cuts them into lines for a given width. Reading comes first because a run
 * depends on the faces and pictures it finds; measuring comes last because it needs the shaped
 * advances. As all of this is in ems, a text is shaped once and can be broken again for other
 * widths. Lines hold indices into the glyphs, so they mean something only together with the text
 * that made them.
 */
#include "platform/controls/text/ShapedText.h"

#include <fmt/format.h>

#include "platform/base/Utf8.h"
#include "platform/graphics/Sprites.h"

namespace rz {
namespace {

// Slack for rounding in the sums of advances, so that a line which just fits is not broken.
constexpr float TOLERANCE = 0.001f;
constexpr float ICON_ADVANCE = 1.0f;
constexpr float PICTURE_ADVANCE = 1.25f;
constexpr char32_t PICTURE_CHARACTER = U'\ufffc';

bool IsIcon(char32_t character) {
    // This range is Unicode's private use area in the basic plane.
    return character >= U'\ue000' && character <= U'\uf8ff';
}

bool IsBlank(char32_t character) {
    return character == U' ' || character == U'\n';
}

// A line may break after the hyphen in "well-known", but not after the one in "at -5" or one that
// starts the text.
bool AllowsBreakAfter(const std::vector<TextGlyph>& glyphs, size_t i) {
    // A minus sign stays with its number.
    const bool isHyphen = glyphs[i].Character == U'-' && i > 0 && !IsBlank(glyphs[i - 1].Character);
    return isHyphen || IsBlank(glyphs[i].Character);
}

/// Reads characters and markup into glyphs that are not shaped yet.
class MarkupReader {
public:
    explicit MarkupReader(FontFace face) : _Plain(face), _Face(face) {}

    std::vector<TextGlyph> Read(std::string_view text, bool hasMarkup) {
        for (size_t at = 0; at < text.size();) {
            // A '<' with no '>' after it, or whose tag ReadTag refuses, is read below as an
            // ordinary character.
            const size_t close = hasMarkup && text[at] == '<' ? text.find('>', at) : text.npos;
            if (close != text.npos && ReadTag(text.substr(at + 1, close - at - 1), at)) {
                at = close + 1;
                continue;
            }
            // Decoding moves `at` past the character, so its start is noted first.
            const size_t start = at;
            const char32_t character = Utf8::Decode(text, at);
            // Dropping the carriage return makes "\r\n" a single line end.
            if (character != U'\r') Add(character == U'\t' ? U' ' : character, start);
        }
        // The glyphs are moved out, so a reader serves for one text.
        return std::move(_Glyphs);
    }

private:
    TextGlyph& Add(char32_t character, size_t byte) {
        TextGlyph& glyph = _Glyphs.emplace_back();
        glyph.Character = character;
        glyph.Byte = byte;
        glyph.Face = IsIcon(character) ? FontFace::Icons : _Face;
        if (!_Tints.empty()) glyph.Tint = _Tints.back();
        if (IsIcon(character)) {
            // Without such a sprite the picture stays null; the icon is then shaped with the icon
            // font, which replaces this advance.
            glyph.Picture = Sprites::Find(fmt::format("glyph/{:04x}", static_cast<uint32_t>(character)));
            glyph.Advance = ICON_ADVANCE;
        }
        return glyph;
    }

    bool ReadTag(std::string_view tag, size_t byte) {
        const size_t equals = tag.find('=');
        const std::string_view name = tag.substr(0, equals);
        std::string_view value = equals == tag.npos ? "" : tag.substr(equals + 1);
        // The size check keeps a single quote from counting as both the opening and the closing
        // one.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);

        if (tag == "b" || tag == "i") {
            _Face = tag == "b" ? FontFace::Heavy : FontFace::Italic;
        } else if (tag == "br") {
            Add(U'\n', byte);
        } else if (tag == "/b" || tag == "/i") {
            // Faces do not nest: in "<b><i>x</i>y</b>" the y is already plain.
            _Face = _Plain;
        } else if (const auto color = name == "color" ? Color::Parse(value) : std::nullopt) {
            // Tints do nest, and closing one brings back the one around it. A colour that cannot
            // be parsed falls through to the end, so its tag is shown as text.
            _Tints.push_back(*color);
        } else if (tag == "/color") {
            if (!_Tints.empty()) _Tints.pop_back();
        } else if (const Sprite* sprite = name == "sprite" ? Sprites::Find(value) : nullptr) {
            TextGlyph& glyph = Add(PICTURE_CHARACTER, byte);
            glyph.Picture = sprite;
            glyph.IsColored = true;
            glyph.Advance = PICTURE_ADVANCE;
        } else {
            // Icons find their font by their code point, so a font tag has only to disappear.
            return name == "font" || tag == "/font";
        }
        return true;
    }

    FontFace _Plain, _Face;
    std::vector<Color> _Tints;
    std::vector<TextGlyph> _Glyphs;
};

// Pictures have a fixed advance and a line end has no shape, so both interrupt a run.
bool NeedsShaping(const TextGlyph& glyph) {
    return !glyph.Picture && glyph.Character != U'\n';
}

}  // namespace

ShapedText::ShapedText(std::string_view text, FontFace face, bool hasMarkup) {
    const std::vector<TextGlyph> characters = MarkupReader(face).Read(text, hasMarkup);
    _Glyphs.reserve(characters.size());
    std::vector<char32_t> run;
    for (size_t first = 0, end = 0; first < characters.size(); first = end) {
        if (!NeedsShaping(characters[first])) {
            _Glyphs.push_back(characters[end++]);
            continue;
        }
        run.clear();
        const FontFace runFace = characters[first].Face;
        while (end < characters.size() && NeedsShaping(characters[end]) && characters[end].Face == runFace)
            run.push_back(characters[end++].Character);
        for (const Font::Glyph& shaped : Font::Get(runFace).Shape(run)) {
            // Shaping can yield more or fewer glyphs than characters, so each starts as a copy of
            // its source and keeps that one's tint and byte.
            TextGlyph& glyph = _Glyphs.emplace_back(characters[first + shaped.Source]);
            glyph.Index = shaped.Index;
            glyph.Advance = shaped.Advance;
            glyph.OffsetX = shaped.OffsetX;
            glyph.OffsetY = shaped.OffsetY;
        }
    }
    Measure();
}

// With letters of 0.5 and a space of 0.25, "ab cd" has a least width of 1 and a preferred width of
// 2.25.
void ShapedText::Measure() {
    float word = 0, line = 0;
    for (size_t i = 0; i < _Glyphs.size(); ++i) {
        const TextGlyph& glyph = _Glyphs[i];
        line = glyph.Character == U'\n' ? 0 : line + glyph.Advance;
        word += IsBlank(glyph.Character) ? 0 : glyph.Advance;
        _Width = {std::max(_Width.Least, word), std::max(_Width.Preferred, line)};
        if (AllowsBreakAfter(_Glyphs, i)) word = 0;
    }
}

// Blanks at the end are left out of the line and its width; a line of nothing but blanks becomes
// empty.
TextLine ShapedText::LineOf(size_t first, size_t end) const {
    while (end > first && IsBlank(_Glyphs[end - 1].Character)) --end;
    TextLine line{first, end, 0};
    for (size_t i = first; i < end; ++i) line.Width += _Glyphs[i].Advance;
    return line;
}

// Fills each line as far as it goes. With letters of 0.5 and a space of 0.25, "ab cd" at a width
// of 1.5 breaks when c would reach 1.75, which gives "ab" and "cd".
std::vector<TextLine> ShapedText::Break(float width) const {
    std::vector<TextLine> lines;
    size_t first = 0, lastBreak = 0;
    float used = 0;
    for (size_t i = 0; i < _Glyphs.size();) {
        const TextGlyph& glyph = _Glyphs[i];
        const bool endsLine = glyph.Character == U'\n';
        // A blank may hang over the edge, since LineOf trims it. Requiring `i > first` gives each
        // line at least one glyph, so the loop ends even at a width of 0.
        if (endsLine || (i > first && !IsBlank(glyph.Character) && used + glyph.Advance > width + TOLERANCE)) {
            // A line end belongs to the line it closes. Otherwise the cut is at the last break
            // within this line or, failing that, just before the glyph that does not fit.
            const size_t end = endsLine ? i + 1 : lastBreak > first ? lastBreak : i;
            lines.push_back(LineOf(first, end));
            // Going back to the cut measures the word that is carried over again, now on its new
            // line.
            first = i = end;
            used = 0;
            continue;
        }
        used += glyph.Advance;
        if (AllowsBreakAfter(_Glyphs, i++)) lastBreak = i;
    }
    // An empty text, or one that ends in a line end, gets its empty last line here.
    lines.push_back(LineOf(first, _Glyphs.size()));
    return lines;
}

}  // namespace rz

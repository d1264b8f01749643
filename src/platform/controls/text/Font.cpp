/*
 * Turns runs of characters into placed glyphs with HarfBuzz, and single glyphs into coverage
 * bitmaps with FreeType, both reading the same font file. The glyph index that shaping yields is
 * the one that rendering expects. Shaping works in ems and needs no size, while rendering is told
 * the pixels per em. Both change state that the font holds, namely the buffer or the face's size
 * and transform, so one font must not be used from two threads at once.
 */
#include "platform/controls/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "platform/base/Error.h"

namespace rz {
namespace {

constexpr const char* FONT_FOLDER = "/usr/share/fonts/";
// The value of a FontFace is the index into this list, so both must keep the same order.
constexpr std::array FILES = {"truetype/lato/Lato-Medium.ttf", "truetype/lato/Lato-Bold.ttf",
                              "truetype/lato/Lato-Black.ttf", "truetype/lato/Lato-MediumItalic.ttf",
                              "opentype/font-awesome/FontAwesome.otf"};
// FreeType takes sizes and offsets in 64ths. At 72 points to the inch a point is a pixel, so a
// size in pixels can be passed as points.
constexpr float SUBPIXELS = 64;
constexpr unsigned POINTS_PER_INCH = 72;

/// No ligatures, so the caret can stand between any two letters; digits of one width, so counters do not jitter.
constexpr std::array<hb_feature_t, 2> FEATURES = {
    {{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
     {HB_TAG('t', 'n', 'u', 'm'), 1, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END}}};

}  // namespace

Font& Font::Get(FontFace face) {
    static std::array<std::unique_ptr<Font>, FILES.size()> fonts;
    const auto index = static_cast<size_t>(face);
    // When the constructor throws, the slot stays empty and the next call tries again.
    if (!fonts[index]) fonts[index] = std::make_unique<Font>(std::string(FONT_FOLDER) + FILES[index]);
    return *fonts[index];
}

Font::Font(const std::string& file) {
    if (FT_Init_FreeType(&_Library) != 0 || FT_New_Face(_Library, file.c_str(), 0, &_Face) != 0) {
        // The destructor does not run after a constructor has thrown, so the library is released
        // here.
        FT_Done_FreeType(_Library);
        throw Error("cannot read the font {}", file);
    }
    hb_blob_t* blob = hb_blob_create_from_file(file.c_str());
    hb_face_t* face = hb_face_create(blob, 0);
    _Shaper = hb_font_create(face);
    _Buffer = hb_buffer_create();
    // The shaper keeps its own reference to the face, and the face to the blob, so the local ones
    // can go.
    hb_face_destroy(face);
    hb_blob_destroy(blob);
}

Font::~Font() {
    hb_buffer_destroy(_Buffer);
    hb_font_destroy(_Shaper);
    // This also frees the face that was opened from the library.
    FT_Done_FreeType(_Library);
}

bool Font::Has(char32_t character) const {
    return FT_Get_Char_Index(_Face, character) != 0;
}

std::vector<Font::Glyph> Font::Shape(std::span<const char32_t> run) {
    hb_buffer_clear_contents(_Buffer);
    hb_buffer_set_content_type(_Buffer, HB_BUFFER_CONTENT_TYPE_UNICODE);
    // The index in the run serves as the cluster, which comes back with each shaped glyph as its
    // `Source`.
    for (size_t i = 0; i < run.size(); ++i) hb_buffer_add(_Buffer, run[i], static_cast<unsigned>(i));
    hb_buffer_set_direction(_Buffer, HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(_Buffer);
    hb_shape(_Shaper, _Buffer, FEATURES.data(), FEATURES.size());

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(_Buffer, &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(_Buffer, nullptr);
    // The shaper keeps its default scale, which is the font's own units: 500 of 1000 units per em
    // become 0.5.
    const auto ems = [&](hb_position_t units) { return static_cast<float>(units) / _Face->units_per_EM; };
    std::vector<Glyph> glyphs(count);
    for (unsigned i = 0; i < count; ++i) {
        glyphs[i] = {infos[i].codepoint, infos[i].cluster, ems(places[i].x_advance), ems(places[i].x_offset),
                     ems(places[i].y_offset)};
    }
    return glyphs;
}

Font::Bitmap Font::Render(uint32_t glyph, float pixelsPerEm, float shift) {
    // A width of 0 means the same as the height.
    FT_Set_Char_Size(_Face, 0, std::lround(pixelsPerEm * SUBPIXELS), POINTS_PER_INCH, POINTS_PER_INCH);
    FT_Vector delta{std::lround(shift * SUBPIXELS), 0};
    FT_Set_Transform(_Face, nullptr, &delta);
    // Light hinting snaps heights to whole pixels and leaves widths alone.
    if (FT_Load_Glyph(_Face, glyph, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) return {};

    const FT_Bitmap& source = _Face->glyph->bitmap;
    // FreeType counts `bitmap_top` upwards from the baseline, while `Top` counts downwards: 12
    // pixels above becomes -12.
    Bitmap bitmap{_Face->glyph->bitmap_left, -_Face->glyph->bitmap_top, int(source.width), int(source.rows), {}};
    bitmap.Coverage.resize(size_t{source.width} * source.rows);
    // Source rows lie `pitch` bytes apart, which can be more than the width; the copy has no gaps.
    for (int y = 0; y < bitmap.Height; ++y)
        std::copy_n(source.buffer + y * source.pitch, bitmap.Width, bitmap.Coverage.begin() + y * bitmap.Width);
    return bitmap;
}

}  // namespace rz

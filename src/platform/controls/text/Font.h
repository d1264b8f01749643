#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

struct FT_FaceRec_;
struct FT_LibraryRec_;
struct hb_buffer_t;
struct hb_font_t;

namespace rz {

enum class FontFace : uint8_t { Regular, Bold, Heavy, Italic, Icons };

/// One font file. Its measures are in ems and unhinted, so a text breaks into the same lines at every scale.
class Font {
public:
    struct Glyph {
        uint32_t Index = 0;
        /// The position, in the shaped run, of the character this glyph stands for.
        uint32_t Source = 0;
        float Advance = 0, OffsetX = 0, OffsetY = 0;
    };

    /// Coverage, row by row from the top. `Left` and `Top` lead from the pen on the baseline to the first pixel.
    struct Bitmap {
        int Left = 0, Top = 0, Width = 0, Height = 0;
        std::vector<uint8_t> Coverage;
    };

    /// Loads the face on first use; throws when its file is not installed.
    static Font& Get(FontFace face);

    explicit Font(const std::string& file);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    [[nodiscard]] bool Has(char32_t character) const;
    [[nodiscard]] std::vector<Glyph> Shape(std::span<const char32_t> run);
    /// `shift` moves the outline right by a part of a pixel.
    [[nodiscard]] Bitmap Render(uint32_t glyph, float pixelsPerEm, float shift);

private:
    FT_LibraryRec_* _Library = nullptr;
    FT_FaceRec_* _Face = nullptr;
    hb_font_t* _Shaper = nullptr;
    hb_buffer_t* _Buffer = nullptr;
};

}  // namespace rz

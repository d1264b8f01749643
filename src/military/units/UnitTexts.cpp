/*
 * Joins texts with icon glyphs by wrapping the glyph in font markup.
 */
#include "military/units/UnitTexts.h"

#include <fmt/format.h>

#include "foundation/text/DisplayText.h"

namespace rz::UnitTexts {

std::string WithGlyph(std::string_view text, std::string_view glyph) {
    // The tag closes right after the glyph, so text appended later keeps its own font.
    return fmt::format("{} <font=\"Font Awesome 6 Pro\">{}</font>", text, glyph);
}

std::string BossHealth(std::int64_t health) {
    return WithGlyph(Helper::IntToTextWithUnits(health), HEART);
}

}  // namespace rz::UnitTexts

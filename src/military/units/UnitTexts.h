#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// The glyphs and markup that the unit lists of all military dialogs share.
namespace rz::UnitTexts {

inline constexpr std::string_view HEART = "\uF004";
inline constexpr std::string_view SKULL = "\uF54C";
inline constexpr std::string_view SWORD = "\uF71C";

/// The text, a space, and the glyph marked up for the icon font.
[[nodiscard]] std::string WithGlyph(std::string_view text, std::string_view glyph);
/// A boss is one unit, so it shows its health where other stacks show their count.
[[nodiscard]] std::string BossHealth(std::int64_t health);

}  // namespace rz::UnitTexts

#pragma once

#include <string_view>

namespace rz {

class BattleResult;
class EnemyCamp;

/// Picks the line of advice that the battle preparation shows. The texts are keys of the table "Strings".
namespace BattleHints {

struct Verdict {
    /// A glyph of the icon font.
    std::string_view Icon;
    std::string_view Key;
};

/// Judges an attack by whether it is won, and by what both sides lose at the worst.
[[nodiscard]] Verdict ForOutcome(const BattleResult& worstCase, const BattleResult& bestCase);
/// Warns of the camp's most dangerous trait.
[[nodiscard]] std::string_view ForCamp(const EnemyCamp& camp);

}  // namespace BattleHints
}  // namespace rz

#pragma once

#include <string>

namespace rz {

class EnemyCamp;

/// The largest battle that the shipped content allows the empire: the strongest camp of the largest island that a
/// search can find, against as many fighters and supporters as an attack may take.
namespace LargestBattle {

/// Discovers that island, fills its garrison, selects its strongest camp and assigns the attack, through the game's own
/// operations. Returns the selected camp.
EnemyCamp& Prepare();
/// Both sides, for the record of what was measured.
std::string Describe();

}  // namespace LargestBattle
}  // namespace rz

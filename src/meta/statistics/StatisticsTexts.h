#pragma once

#include <string>

#include "meta/difficulty/EnumDifficulty.h"

namespace rz {

class LiveBindingNode;

/// What a single playthrough and the table of all of them show in the same way.
namespace StatisticsTexts {

/// In whole seconds.
[[nodiscard]] std::string Duration(int ticks);
[[nodiscard]] std::string PlaythroughTitle(int playthrough);
void ShowDifficulty(LiveBindingNode& node, EnumDifficulty difficulty);

}  // namespace StatisticsTexts
}  // namespace rz

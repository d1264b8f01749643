#pragma once

#include <string>
#include <utility>

#include "core/content/EnumRegion.h"
#include "core/islands/EnumTileType.h"
#include "platform/base/Enum.h"

namespace rz {

struct Sprite;

/// What can be mined, dug or caught on a field.
// clang-format off
RZ_ENUM(EnumDeposit,
    None = 0, Copper = 1, Clay = 2, Coal = 3, Halite = 4, Iron = 5, Gold = 6, Marble = 7, Gemstone = 8, Reef = 9,
    Salpetre = 10, SpermWhale = 11, Lead = 12, Zinc = 13);
// clang-format on

namespace EnumDepositMethods {

std::string Name(EnumDeposit deposit, EnumRegion region);
/// The name and the description of a field that holds the deposit.
std::pair<std::string, std::string> NameDescription(EnumDeposit deposit);
const Sprite* Icon(EnumDeposit deposit);

/// Whether the deposit is worked inside a mountain. Research can change the answer during a game.
bool IsMiningDeposit(EnumDeposit deposit, EnumRegion region);

/// Whether a building stands on the deposit itself rather than next to it.
constexpr bool IsBuildOnDeposit(EnumDeposit deposit) {
    return deposit != EnumDeposit::Marble && deposit != EnumDeposit::Reef && deposit != EnumDeposit::Salpetre &&
           deposit != EnumDeposit::SpermWhale;
}

/// The terrain on which generation places the deposit.
EnumTileType DepositToTileType(EnumDeposit deposit, EnumRegion region);

}  // namespace EnumDepositMethods

}  // namespace rz

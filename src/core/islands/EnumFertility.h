#pragma once

#include <string>

#include "platform/base/Enum.h"

namespace rz {

struct Sprite;

/// What an island can grow.
// clang-format off
RZ_ENUM(EnumFertility,
    None = 0, Potatoes = 1, Linseed = 2, Wheat = 3, Tobacco = 4, Hops = 5, Cotton = 6, Silk = 7, Dye = 8, Honey = 9,
    Grapes = 10, Apples = 11, Coffee = 12, Strawberries = 13, SugarCane = 14, Tea = 15, SugarBeet = 16, Rose = 17,
    Coconut = 18, FineWood = 19, Cacao = 20);
// clang-format on

namespace EnumFertilityMethods {

std::string Name(EnumFertility fertility);
const Sprite* Icon(EnumFertility fertility);

}  // namespace EnumFertilityMethods

}  // namespace rz

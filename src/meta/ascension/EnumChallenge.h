#pragma once

#include <string>

#include "platform/base/Enum.h"

namespace rz {

class ChallengeData;

/// The handicaps that a playthrough can be played under for extra reputation. Saved as its integer.
RZ_ENUM(EnumChallenge, None = 0, Mobilization = 1, UnluckyFellow = 2, NorthernWasteland = 3, ShipCertificates = 4,
        BulkCargo = 5, TinyHouses = 6, MassiveConstruction = 7, Pacifist = 8, Reinforcements = 9, WarWeary = 10,
        Archipelago = 11, Independence = 12, Uncreative = 13);

namespace EnumChallengeMethods {

/// The record of a challenge. Throws for a challenge without one.
[[nodiscard]] const ChallengeData* Data(EnumChallenge challenge);
[[nodiscard]] std::string DisplayName(EnumChallenge challenge);
[[nodiscard]] std::string Description(EnumChallenge challenge);

}  // namespace EnumChallengeMethods

}  // namespace rz

#pragma once

#include "core/content/EnumRegion.h"
#include "foundation/collections/ListWithDictionaryItem.h"
#include "meta/ascension/EnumChallenge.h"
#include "meta/difficulty/EnumDifficulty.h"

namespace rz {

/// The authored record of a challenge.
class ChallengeData final : public ListWithDictionaryItem<EnumChallenge> {
public:
    const Sprite* Icon = nullptr;
    /// Neither offered nor counted.
    bool Hidden = false;
    /// Reputation for the first palace ever opened under this challenge in the Normal region.
    int RewardTemperate = 0;
    /// The same for the Southern region.
    int RewardTropical = 0;

    [[nodiscard]] EnumChallenge Challenge() const { return Key; }
    [[nodiscard]] int TotalReward() const { return RewardTemperate + RewardTropical; }
    [[nodiscard]] int RewardFor(EnumRegion region) const;
    [[nodiscard]] bool HasRewardFor(EnumRegion region) const { return RewardFor(region) > 0; }
    /// What a completion without custodians is worth: a quarter of the total for each step of difficulty, the
    /// remainder going to the hardest steps. Custom earns nothing.
    [[nodiscard]] int IronmanReward(EnumDifficulty difficulty) const;
};

}  // namespace rz

/*
 * Works out what a challenge pays per region and for an ironman completion, and resolves
 * challenges to their records and texts. Records come from the AscensionManager singleton.
 */
#include "meta/ascension/ChallengeData.h"

#include <algorithm>

#include "foundation/translation/Trans.h"
#include "meta/ascension/AscensionManager.h"

namespace rz {

int ChallengeData::RewardFor(EnumRegion region) const {
    switch (region) {
        case EnumRegion::Normal: return RewardTemperate;
        case EnumRegion::Southern: return RewardTropical;
        default: return 0;
    }
}

int ChallengeData::IronmanReward(EnumDifficulty difficulty) const {
    if (difficulty < EnumDifficulty::Easy || difficulty > EnumDifficulty::VeryHard) return 0;
    constexpr int STEPS = ToInt(EnumDifficulty::VeryHard);
    const int step = ToInt(difficulty);
    // For a total of 6 the quarter is 1 and the remainder 2, so steps 1 to 4 pay 1, 2, 4 and 6.
    // The hardest step always pays the full total.
    return step * (TotalReward() / STEPS) + std::max(0, step + TotalReward() % STEPS - STEPS);
}

namespace EnumChallengeMethods {

const ChallengeData* Data(EnumChallenge challenge) {
    return AscensionManager::Instance()->Challenges[challenge];
}

std::string DisplayName(EnumChallenge challenge) {
    return Trans::Translate("Strings", "Challenges/" + EnumName(challenge));
}

std::string Description(EnumChallenge challenge) {
    return Trans::Translate("Strings", "Challenges/" + EnumName(challenge) + "/Description");
}

}  // namespace EnumChallengeMethods
}  // namespace rz

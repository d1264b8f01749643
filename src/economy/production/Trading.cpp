/*
 * Unlocked from the start without a required research, otherwise once that research is done.
 */
#include "economy/production/Trading.h"

#include "economy/research/ResearchManager.h"

namespace rz {

bool Trading::IsUnlocked() const {
    return UnlocksWithResearch == EnumResearch::None || ResearchManager::Instance()->IsResearched(UnlocksWithResearch);
}

}  // namespace rz

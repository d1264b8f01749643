/*
 * Passes the two looks of a row to `Reskinned` at each call, so no choice is kept here.
 */
#include "ui/icons/IconRecords.h"

#include "core/content/Reskin.h"

namespace rz {

const Sprite* ResourceIcon::Icon() const {
    return Reskinned(HumanIcon, OrcIcon);
}

const Sprite* CampIcon::Icon() const {
    return Reskinned(HumanIcon, OrcIcon);
}

const Sprite* CampIcon::BossIcon() const {
    return Reskinned(HumanBossIcon, OrcBossIcon);
}

}  // namespace rz

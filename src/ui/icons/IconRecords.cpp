#include "ui/icons/IconRecords.h"

#include "meta/addons/AddOnManager.h"

namespace rz {
namespace {

const Sprite* InCurrentLook(const Sprite* human, const Sprite* orc) {
    return orc && AddOnManager::IsActive(EnumAddOn::OrcReskin) ? orc : human;
}

}  // namespace

const Sprite* ResourceIcon::Icon() const {
    return InCurrentLook(HumanIcon, OrcIcon);
}

const Sprite* CampIcon::Icon() const {
    return InCurrentLook(HumanIcon, OrcIcon);
}

const Sprite* CampIcon::BossIcon() const {
    return InCurrentLook(HumanBossIcon, OrcBossIcon);
}

}  // namespace rz

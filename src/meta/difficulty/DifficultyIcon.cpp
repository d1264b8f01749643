#include "meta/difficulty/DifficultyIcon.h"

#include "meta/addons/AddOnManager.h"
#include "meta/difficulty/DifficultyManager.h"

namespace rz {

const Sprite* DifficultyIcon::CurrentIcon() const {
    const bool isAlternate = AddOnManager::IsActive(AlternateWith);
    const Sprite* human = isAlternate && HumanAlternate ? HumanAlternate : HumanIcon;
    const Sprite* orc = isAlternate ? OrcAlternate : OrcIcon;
    return orc && AddOnManager::IsActive(EnumAddOn::OrcReskin) ? orc : human;
}

const Sprite* EnumDifficultyHelper::Icon(EnumDifficulty difficulty) {
    return DifficultyManager::DifficultyToIcon(difficulty);
}

}  // namespace rz

/*
 * Chooses a difficulty's picture in two steps: the add-on decides between the plain and the
 * alternate pair, then Reskinned gets the human and the orc picture of that pair.
 */
#include "meta/difficulty/DifficultyIcon.h"

#include "core/content/Reskin.h"
#include "meta/addons/AddOnManager.h"
#include "meta/difficulty/DifficultyManager.h"

namespace rz {

const Sprite* DifficultyIcon::CurrentIcon() const {
    const bool isAlternate = AddOnManager::IsActive(AlternateWith);
    // HumanAlternate may be left null, and HumanIcon then stands in.
    const Sprite* human = isAlternate && HumanAlternate ? HumanAlternate : HumanIcon;
    const Sprite* orc = isAlternate ? OrcAlternate : OrcIcon;
    return Reskinned(human, orc);
}

const Sprite* EnumDifficultyHelper::Icon(EnumDifficulty difficulty) {
    return DifficultyManager::DifficultyToIcon(difficulty);
}

}  // namespace rz

/*
 * Chooses the orc picture if there is one and `OrcReskin` is active.
 */
#include "core/content/Reskin.h"

#include "meta/addons/AddOnManager.h"

namespace rz {

const Sprite* Reskinned(const Sprite* human, const Sprite* orc) {
    return orc && AddOnManager::IsActive(EnumAddOn::OrcReskin) ? orc : human;
}

}  // namespace rz

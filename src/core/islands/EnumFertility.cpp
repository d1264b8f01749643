/*
 * Builds the translation key for a fertility's name from its enum name and fetches its icon from
 * the sprite mapping.
 */
#include "core/islands/EnumFertility.h"

#include "foundation/translation/Trans.h"
#include "ui/icons/SpriteMappingManager.h"

namespace rz::EnumFertilityMethods {

std::string Name(EnumFertility fertility) {
    return Trans::Translate("Strings", "Fertility/" + EnumName(fertility));
}

const Sprite* Icon(EnumFertility fertility) {
    return SpriteMappingManager::Instance()->FertilityToIcon(fertility);
}

}  // namespace rz::EnumFertilityMethods

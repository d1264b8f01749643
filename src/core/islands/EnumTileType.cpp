#include "core/islands/EnumTileType.h"

#include "foundation/translation/Trans.h"
#include "meta/tutorial/TutorialManager.h"

namespace rz::EnumTileTypeMethods {

std::pair<std::string, std::string> NameDescription(EnumTileType type) {
    const std::string key = "Tile" + EnumName(type);
    // The clouds must not give the camps away before the tutorial has come to them.
    const bool hidesCamps = type == EnumTileType::None && !TutorialManager::Instance()->UIShowCamps();
    return {Trans::Translate("Strings", key),
            Trans::Translate("Strings", key + (hidesCamps ? "TutorialDescription" : "Description"))};
}

}  // namespace rz::EnumTileTypeMethods

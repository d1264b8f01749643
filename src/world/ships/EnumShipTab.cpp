/*
 * Builds a tab's translation key from its enum name: Travel gives "Ship/Tabs/Travel".
 */
#include "world/ships/EnumShipTab.h"

#include "foundation/translation/Trans.h"

namespace rz {

std::string EnumShipTabExtensions::TabText(EnumShipTab tab) {
    return Trans::Translate("Strings", fmt::format("Ship/Tabs/{0}", EnumName(tab)));
}

}  // namespace rz

/*
 * Builds the translation key from the enumerator's name, so renaming one changes its key.
 */
#include "world/routes/EnumWaypointTab.h"

#include "foundation/translation/Trans.h"

namespace rz {

std::string EnumWaypointTabExtensions::TabText(EnumWaypointTab tab) {
    return Trans::Translate("Strings", fmt::format("Route/Waypoints/Tabs/{0}", EnumName(tab)));
}

}  // namespace rz

/*
 * Maps each tab to one icon character; a value outside the enum gives an empty string.
 */
#include "world/routes/EnumRoutesTab.h"

namespace rz {

std::string EnumEnumRoutesTab::TabIcon(EnumRoutesTab tab) {
    switch (tab) {
        case EnumRoutesTab::Simple: return "\uF4D7";
        case EnumRoutesTab::Normal: return "\uE5DF";
        case EnumRoutesTab::Filter: return "\uF0B0";
    }
    return "";
}

}  // namespace rz

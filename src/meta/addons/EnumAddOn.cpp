/*
 * Finds the record and the texts of a pack; the keys contain the enum name, so the title of
 * Northern is "AddOns/Northern/Title" in table "Strings".
 */
#include "meta/addons/EnumAddOn.h"

#include "foundation/translation/Trans.h"
#include "meta/addons/AddOnManager.h"

namespace rz::EnumAddOnMethods {

const AddOn* Data(EnumAddOn pack) {
    return AddOnManager::Instance()->AddOns[pack];
}

std::string DisplayName(EnumAddOn pack) {
    return Trans::Translate("Strings", "AddOns/" + EnumName(pack) + "/Title");
}

std::string Description(EnumAddOn pack) {
    return Trans::Translate("Strings", "AddOns/" + EnumName(pack) + "/Description");
}

}  // namespace rz::EnumAddOnMethods

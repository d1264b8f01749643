/*
 * Decides whether a custodian can be offered, and finds its record through the AscensionManager
 * singleton and its texts through keys built from the enumerator name.
 */
#include "meta/ascension/CustodianData.h"

#include "foundation/translation/Trans.h"
#include "meta/addons/AddOnManager.h"
#include "meta/ascension/AscensionManager.h"

namespace rz {

// A custodian that needs no pack is available without asking the AddOnManager.
bool CustodianData::Available() const {
    return UnlockAddOn == EnumAddOn::None || AddOnManager::IsActive(UnlockAddOn);
}

namespace EnumAscensionPerkMethods {

const CustodianData* Data(EnumCustodian custodian) {
    return AscensionManager::Instance()->Custodians[custodian];
}

std::string DisplayName(EnumCustodian custodian) {
    return Trans::Translate("Strings", "Ascension/" + EnumName(custodian));
}

std::string Description(EnumCustodian custodian) {
    return Trans::Translate("Strings", "Ascension/" + EnumName(custodian) + "/Description");
}

}  // namespace EnumAscensionPerkMethods
}  // namespace rz

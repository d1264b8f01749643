/*
 * Asks for the price again before it pays and builds, so a call that cannot be paid for changes
 * nothing.
 */
#include "economy/production/Upgrade.h"

#include "core/content/GameEntityData.h"
#include "core/islands/Island.h"
#include "core/resources/GlobalResourceManager.h"

namespace rz {

bool Upgrade::CanUpgrade() const {
    return HasUpgrade() && GlobalResourceManager::CanPay(UpgradesTo->Cost());
}

void Upgrade::ExecuteUpgrade() {
    if (!CanUpgrade()) return;
    GlobalResourceManager::Pay(UpgradesTo->Cost());
    // Stands last because no member may be read after it.
    Island()->Build(Field, UpgradesTo);
}

}  // namespace rz

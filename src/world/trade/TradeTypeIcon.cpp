#include "world/trade/TradeTypeIcon.h"

#include "meta/addons/AddOnManager.h"

namespace rz {

const Sprite* TradeTypeIcon::Icon() const {
    return OrcIcon && AddOnManager::IsActive(EnumAddOn::OrcReskin) ? OrcIcon : HumanIcon;
}

}  // namespace rz

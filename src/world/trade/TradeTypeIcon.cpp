/*
 * Leaves the choice between the human and the orc picture to Reskinned.
 */
#include "world/trade/TradeTypeIcon.h"

#include "core/content/Reskin.h"

namespace rz {

const Sprite* TradeTypeIcon::Icon() const {
    return Reskinned(HumanIcon, OrcIcon);
}

}  // namespace rz

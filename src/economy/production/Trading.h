#pragma once

#include "core/content/EnumResearch.h"
#include "core/entities/GameComponent.h"
#include "world/trade/EnumTradeType.h"

namespace rz {

/// Makes a building a trading post.
class Trading final : public GameComponent {
public:
    EnumResearch UnlocksWithResearch = EnumResearch::None;
    EnumTradeType TradeType{};
    /// The player may fold the offers away in the selection panel.
    bool Collapsible = false;

    bool IsUnlocked() const;
};

}  // namespace rz

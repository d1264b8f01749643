#pragma once

#include "core/content/EnumRegion.h"
#include "core/islands/EnumDeposit.h"
#include "core/islands/EnumFertility.h"
#include "core/islands/EnumFieldFlag.h"
#include "core/islands/EnumTileType.h"
#include "core/resources/EnumResource.h"
#include "foundation/collections/ListWithDictionaryItem.h"
#include "platform/base/Color.h"
#include "ui/indicators/EnumIndicator.h"

// The rows of the icon tables. An icon with two looks follows the player's current choice, and where the orc look
// has no picture the human one serves.
namespace rz {

struct Sprite;

struct ResourceIcon {
    EnumResource resource = EnumResource::None;
    const Sprite* HumanIcon = nullptr;
    const Sprite* OrcIcon = nullptr;

    const Sprite* Icon() const;
};

/// A crop, tree or deposit that yields a good. The row of region `None` serves every region without its own.
struct ResourceFieldIcon {
    EnumResource Resource = EnumResource::None;
    EnumRegion region = EnumRegion::None;
    const Sprite* Icon = nullptr;
    const Sprite* IconDepleted = nullptr;
    const Sprite* IconPlanted = nullptr;
};

struct FertilityIcon {
    EnumFertility fertility = EnumFertility::None;
    const Sprite* icon = nullptr;
};

struct DepositIcon {
    EnumDeposit deposit = EnumDeposit::None;
    const Sprite* icon = nullptr;
};

/// The row of region `None` serves every region without its own.
struct FieldFlagIcon {
    EnumFieldFlag flag{};
    EnumRegion region = EnumRegion::None;
    const Sprite* icon = nullptr;
};

struct TileTypeIcon {
    EnumTileType type = EnumTileType::None;
    EnumRegion region = EnumRegion::None;
    const Sprite* icon = nullptr;
};

/// Keyed by the camp's tier.
struct CampIcon final : ListWithDictionaryItem<int> {
    const Sprite* HumanIcon = nullptr;
    const Sprite* HumanBossIcon = nullptr;
    const Sprite* OrcIcon = nullptr;
    const Sprite* OrcBossIcon = nullptr;

    const Sprite* Icon() const;
    const Sprite* BossIcon() const;
};

struct IndicatorData final : ListWithDictionaryItem<EnumIndicator> {
    const Sprite* sprite = nullptr;
    bool hasShine = false;
    bool hasOverlay = false;
    Color shineColor;
};

}  // namespace rz

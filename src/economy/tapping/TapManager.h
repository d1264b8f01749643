#pragma once

#include <vector>

#include "core/islands/EnumDeposit.h"
#include "core/resources/EnumResource.h"
#include "economy/tapping/DamagedField.h"
#include "economy/tapping/ResourceGain.h"
#include "economy/tapping/TapYield.h"
#include "foundation/Singleton.h"
#include "foundation/binding/ILiveBindingObject.h"
#include "foundation/options/SettingsBoolOption.h"
#include "platform/base/Geometry.h"

namespace rz {

class GridField;
class Island;
class LiveBindingNode;
class SoundClip;
struct AnyItem;
struct ResourceItem;

/// Turns taps on the active island into goods: crops and trees are harvested or seeded by hand, and deposits, rock
/// and water yield after enough taps. Nothing of it is saved.
class TapManager final : public Singleton<TapManager>, public ILiveBindingObject {
public:
    static constexpr int DefaultHarvestStrength = 20;
    /// Game seconds after which an untouched progress bar is lost.
    static constexpr double ExpireDuration = 5.0;

    const SoundClip* SeedSound = nullptr;
    const SoundClip* StoneSound = nullptr;
    const SoundClip* WaterSound = nullptr;

    std::vector<DamagedField> DamagedFields;
    /// Oldest first.
    std::vector<ResourceGain> ResourceGains;
    SettingsBoolOption TapDisabled{"TapDisabled", false};

    void TapCoordinate(Vec2i coordinate);
    /// The next yield of a field, or of the open sea for null. A catch is drawn at random.
    static TapYield GenerateFieldData(const GridField* field, bool splash);
    static bool IsFieldHarvestable(const GridField* field);
    static int HarvestStrength();
    static bool CanHarvestDeposit(EnumDeposit deposit);
    static bool HasSplash();

    /// Hits the field's foremost ripe spot, if it has one. The yield's amount is 1 when that used the spot up.
    static bool TryHarvest(GridField* field, int strength, ResourceItem& resourceYield);
    /// Seeds an empty spot with a head start, or finishes a walker's seeding.
    static bool TrySeed(GridField* field);

    /// Shows the gain and, with `transact`, books it on the active island.
    void GainResource(Vec2i coordinate, EnumResource resource, int amount, bool transact = true);
    void ShowGain(Vec2i coordinate, const AnyItem& item);
    void PlaySeed(Vec2 position) const;
    void PlayStone(Vec2 position) const;
    void PlayWater(Vec2 position) const;

    void OnNewGame();
    void OnChangeActiveIsland(Island* formerIsland, Island* newIsland);
    void UpdateLiveBindings(LiveBindingNode& node) override;

protected:
    void OnCreate() override;

private:
    bool TapTarget(GridField* field, Vec2i coordinate, bool splash);
    bool TapPlants(GridField* field);
    bool TapTerrain(GridField* field, Vec2i coordinate, bool splash);
};

}  // namespace rz

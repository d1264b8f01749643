#pragma once

#include <optional>
#include <vector>

#include "foundation/Singleton.h"
#include "foundation/binding/ILiveBindingObject.h"
#include "foundation/collections/ListWithDictionary.h"
#include "military/units/UnitData.h"
#include "military/units/UnitTable.h"

namespace rz {

class UnitStorage;

/// Holds the unit records and runs the garrison dialog, where mercenaries are hired. It has no saved state.
class GarrisonManager final : public Singleton<GarrisonManager>, public ILiveBindingObject {
public:
    /// Authored: the records of the player's units, the orcs and the bosses.
    ListWithDictionary<EnumUnit, UnitData> Units;
    /// The amount on the recruit slider.
    int UnitsToRecruit = AS_MANY_AS_POSSIBLE;

    /// Throws for a type without a record.
    [[nodiscard]] static const UnitData* GetUnitData(EnumUnit unit);
    /// The orcs and bosses, in authored order.
    [[nodiscard]] const std::vector<const UnitData*>& EnemyUnits();
    /// The player's types, in unlock order.
    [[nodiscard]] const std::vector<const UnitData*>& PlayerUnits();

    /// The cap of an island's unit slots before garrison extensions.
    [[nodiscard]] static int DefaultGarrisonLimit();
    /// The garrison of the active island.
    [[nodiscard]] UnitStorage* IslandUnits() const;

    [[nodiscard]] EnumUnit SelectedUnit() const { return _SelectedUnit; }
    /// Also moves the slider to its maximum.
    void SetSelectedUnit(EnumUnit unit);
    /// Whether the dialog lists the type.
    [[nodiscard]] bool UnitVisible(EnumUnit unit) const;
    void OnRecruitDialogOpen();
    void Recruit();
    void UpdateLiveBindings(LiveBindingNode& node) override;

    void OnNewGame() { Reset(); }
    /// Empties the garrison of the active island.
    void Reset();
    /// Fills the garrison of the active island.
    void Cheat();

private:
    /// The next refresh lowers this to what the player can afford and house.
    static constexpr int AS_MANY_AS_POSSIBLE = 100000;

    void UpdateRecruitBindings(LiveBindingNode& node);

    EnumUnit _SelectedUnit = EnumUnit::Militia;
    UnitTable<const UnitData> _RecordsByType;
    std::optional<std::vector<const UnitData*>> _EnemyUnits;
    std::optional<std::vector<const UnitData*>> _PlayerUnits;
};

}  // namespace rz

#pragma once

#include <string>

#include "foundation/Singleton.h"
#include "foundation/binding/ILiveBindingObject.h"
#include "foundation/collections/Dictionary.h"
#include "military/battle/EnumBattleResultCase.h"
#include "military/units/EnumUnit.h"
#include "platform/base/Handle.h"

namespace rz {

class BattleResult;
class EnemyCamp;
class Island;
class SoundClip;
class UnitStorage;

/// Runs the two battle dialogs: assigning units to an attack, its preview, bribery, and starting, resolving or
/// abandoning a siege. It has no saved state; a started battle lives in its camp.
class BattleManager final : public Singleton<BattleManager>, public ILiveBindingObject {
public:
    static constexpr int DEFAULT_BRIBE_LIMIT = 25;

    /// The step of the replay that the result view shows, counted back from the outcome.
    int ShownPhaseIndex = 0;
    Handle<EnemyCamp> SelectedCamp;
    /// In the order of first assignment, which settles ties in the battle. An entry may be 0.
    Dictionary<EnumUnit, int> AssignedUnits;
    const SoundClip* BattleStartSound = nullptr;
    const SoundClip* BattleVictorySound = nullptr;
    const SoundClip* BattleLoseSound = nullptr;
    /// The amount on the bribery slider.
    int UnitsToBribe = AS_MANY_AS_POSSIBLE;
    /// The range of losses of each type on either side, as text.
    Dictionary<EnumUnit, std::string> BattlePreviews;
    /// The real time of the last change to the assignment.
    double BattlePreviewThrottle = 0;
    std::string BattlePreviewHint;
    std::string BattlePreviewIcon;
    bool BattlePreviewComputed = false;

    /// The length of a siege in seconds, from both sides' strength in camp cost.
    [[nodiscard]] static int ComputeDuration(int ownUnitCount, int enemyUnitCount, int encourageCount);

    // Selection and assignment

    void SelectCamp(EnemyCamp* camp);
    /// Forgets the camp and the assignment.
    void Clear();
    /// One of the player's types to assign, or one of the camp's to inspect or bribe.
    [[nodiscard]] EnumUnit SelectedUnit() const { return _SelectedUnit; }
    void SetSelectedUnit(EnumUnit unit);
    /// Falls back to one of the player's types, if possible one with idle units.
    void ResetSelectedUnit();
    [[nodiscard]] int SelectedUnitAssigned() const { return AssignedUnits.GetValueOrDefault(_SelectedUnit); }
    void SetSelectedUnitAssigned(int value);

    /// The garrison that attacks: that of the selected camp's island, else of the active one.
    [[nodiscard]] UnitStorage* IslandUnits() const;
    /// The assigned units that fight.
    [[nodiscard]] int AssignedUnitsCount() const;
    [[nodiscard]] int AssignedSupportersCount() const;
    [[nodiscard]] bool CanAttack() const { return AssignedUnitsCount() > 0; }
    [[nodiscard]] int AssignLimit() const;
    [[nodiscard]] int SupporterLimit() const;

    /// Writes the dialogs, provided that a camp is selected.
    void SyncToUI();
    void UpdateLiveBindings(LiveBindingNode& node) override;

    // Preview

    /// Fights the assigned units against the selected camp without touching either.
    [[nodiscard]] BattleResult ComputeResult(EnumBattleResultCase resultCase) const;
    void ResetBattlePreview();
    void ComputeBattlePreview();
    /// Makes the hint a warning of the camp's most dangerous trait.
    void ComputeBattleHint();
    void UpdateBattlePreview(LiveBindingNode& node);

    // Sieges. Each command ignores a call at the wrong moment.

    void StartBattle();
    void ResolveBattle();
    void ResolveBattle(EnemyCamp* camp);
    void RetreatBattle(EnemyCamp* camp);
    void OnPostDeleteIsland(Island* island);
    void PlayBattleStart() const;
    void PlayBattleVictory() const;
    void PlayBattleLose() const;

    // Bribery

    /// How many units can be bribed out of one camp. It may be the largest int.
    [[nodiscard]] int BribeLimit() const;
    [[nodiscard]] bool CanBribeBoss() const;
    /// Writes the offer to bribe units of the selected type.
    void UpdateBribery(LiveBindingNode& node);
    /// Writes the offer to bribe a whole camp.
    void UpdateBriberyPanel(LiveBindingNode& node, EnemyCamp* camp) const;

private:
    /// The next refresh lowers this to what can be bribed.
    static constexpr int AS_MANY_AS_POSSIBLE = 100000;
    /// What each encouraging unit takes off a siege.
    static constexpr int ENCOURAGE_SECONDS = 60;

    /// Barracks, routes and portals keep taking idle units while the dialog is open.
    void LimitAssignmentToIdleUnits();
    /// How many more units of the selected kind, fighters or supporters, the attack has room for.
    [[nodiscard]] int RoomForSelectedUnit() const;
    [[nodiscard]] int AssignedDuration() const;
    [[nodiscard]] int BribesLeft(const EnemyCamp& camp) const;
    /// The text key of the reason why the selected type cannot be bribed, or null if it can.
    [[nodiscard]] const char* BribeRefusal() const;
    void BribeSelectedUnit();

    void UpdateResultView(LiveBindingNode& node);
    void UpdateCampRows(LiveBindingNode& node);
    void UpdateAttackRows(LiveBindingNode& node);
    void UpdateSelectedUnit(LiveBindingNode& node);
    void UpdateAssignment(LiveBindingNode& node, LiveBindingNode& selected);
    void UpdatePreviewText(LiveBindingNode& row, EnumUnit unit) const;

    EnumUnit _SelectedUnit = EnumUnit::Militia;
};

}  // namespace rz

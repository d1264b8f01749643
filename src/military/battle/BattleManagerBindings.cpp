// The preparation dialog and the result dialog.

#include <algorithm>

#include "core/content/GameEntityData.h"
#include "foundation/binding/LiveBindingManager.h"
#include "foundation/binding/UIHelper.h"
#include "foundation/text/DisplayText.h"
#include "foundation/translation/Trans.h"
#include "meta/ascension/AscensionManager.h"
#include "meta/tutorial/TutorialManager.h"
#include "military/battle/BattleManager.h"
#include "military/camp/EnemyCamp.h"
#include "military/units/UnitData.h"
#include "military/units/UnitStorage.h"

namespace rz {
namespace {

constexpr std::string_view LIGHTNING = "\uF0E7";

std::string Text(std::string_view key) {
    return Trans::Translate("Strings", key);
}

/// Why none of these units can be assigned.
std::string UnlockText(const UnitData& unit, bool areAllBusy) {
    // The two militia types have their own texts and are tested first. For the others, being busy
    // comes before the question of where to get them, since the player already owns some.
    if (unit.Key == EnumUnit::RangedMilitia) {
        return Text(areAllBusy ? "BattlePreparation/HintBusyRangedMilitia" : "BattlePreparation/HintNoRangedMilitia");
    }
    if (unit.Key == EnumUnit::Militia) {
        return Text(areAllBusy ? "BattlePreparation/HintBusyMilitia" : "BattlePreparation/HintNoMilitia");
    }
    if (areAllBusy) return Text("BattlePreparation/HintBusyUnits");
    if (!unit.UnlockBuilding) return Text("Garrison/UnlockText/Never");
    return Trans::TranslateFormat("Strings", "BattlePreparation/HintNoUnitsOfType", unit.UnlockBuilding->DisplayName());
}

void UpdateLootRow(LiveBindingNode& row, ResourceItem item) {
    row.UpdateString(item.Amount, "Amount").UpdateSprite(EnumResourceExtensions::Icon(item.Resource), "Icon");
}

}  // namespace

void BattleManager::SyncToUI() {
    // This guard is what lets UpdateLiveBindings() and its helpers use SelectedCamp without
    // testing it.
    if (SelectedCamp) LiveBindingManager::T("Battle").UpdateObject(*this);
}

void BattleManager::UpdateLiveBindings(LiveBindingNode& node) {
    // A camp under siege shows only the result. Returning here keeps the assignment from being
    // trimmed or written for a battle that has already begun.
    if (SelectedCamp->IsUnderSiege()) {
        UpdateResultView(node.T("Result"));
        return;
    }
    // Comes before the rows are written, so that counts, limits and duration are all worked out
    // from the trimmed assignment.
    LimitAssignmentToIdleUnits();
    UpdateCampRows(node.T("Camp"));
    UpdateAttackRows(node.T("Attack"));
    UpdateSelectedUnit(node);
    node.UpdateBool(!AscensionManager::Has(EnumChallenge::Pacifist), "ShowAssignment")
        .UpdateBool(!TutorialManager::Instance()->IsTutorialFinished() && SelectedCamp->HasBoss(), "ShowTutorialHint")
        .UpdateBool(CanAttack(), "CanAttack")
        .UpdateEvent([this] { StartBattle(); }, "OnStartBattle");
    UpdateBribery(node);
    UpdateBattlePreview(node);
}

void BattleManager::UpdateResultView(LiveBindingNode& node) {
    const EnemyCamp& camp = *SelectedCamp;
    // Loot stays hidden until the siege is over, although the result is known earlier.
    if (node.IfUpdateBool(camp.HasLoot() && camp.IsBattleOver && camp.BattleResult->HasWon, "Loot")) {
        node.T("Loot").UpdateList(camp.Loot(), UpdateLootRow, "Items");
    }
    node.UpdateEvent([this] { ResolveBattle(); }, "OnResolve")
        .UpdateEvent([this] { --ShownPhaseIndex; }, "OnNext")
        .UpdateEvent([this] { ++ShownPhaseIndex; }, "OnPrevious");
    camp.BattleResult->UpdateLiveBindings(node, ShownPhaseIndex);
}

void BattleManager::UpdateCampRows(LiveBindingNode& node) {
    const EnemyCamp& camp = *SelectedCamp;
    // Despite its name this is the number of units, not the strength in points that sets the
    // duration.
    const int strength = SumF(camp.Units, &UnitStorageItem::Count);
    node.UpdateString(Trans::TranslateFormat("Strings", "BattlePreparation/CampUnitCount", strength), "UnitCapText");
    node.T("CarthographyLoot").UpdateBool(camp.CarthographyLoot() > 0).UpdateInt(camp.CarthographyLoot());

    // The state adds 1 for selected and 2 for boss to a base of 1, so a selected boss gets 1 + 1 +
    // 2 = 4.
    const auto writeRow = [this](LiveBindingNode& row, const UnitStorageItem* stack) {
        // Normal, selected, boss, selected boss.
        const int state = 1 + (stack->Type == _SelectedUnit ? 1 : 0) + (stack->Data()->IsBoss ? 2 : 0);
        // Copies the type instead of keeping the stack pointer, because the click comes later,
        // when the camp's list may have changed.
        const auto toggle = [this, type = stack->Type] {
            // Clicking the selected enemy again ends the inspection and goes back to one of the
            // player's types.
            type == _SelectedUnit ? ResetSelectedUnit() : SetSelectedUnit(type);
        };
        stack->UpdateLiveBindings(row, false);
        row.UpdateInt(state, "State").UpdateEvent(toggle, "OnClick");
        UpdatePreviewText(row, stack->Type);
    };
    node.UpdateList(camp.BattleLine(), writeRow, "Units");
}

void BattleManager::UpdateAttackRows(LiveBindingNode& node) {
    std::vector<const UnitStorageItem*> listed;
    for (const UnitStorageItem& slot : IslandUnits()->UnitList) {
        // The selected type keeps its row even when its last idle unit is taken, so that the
        // selection does not vanish from the list.
        if (slot.Idle() > 0 || slot.Type == _SelectedUnit) listed.push_back(&slot);
    }
    // A stable sort, so types with equal priority stay in garrison order and do not swap places
    // between refreshes.
    std::ranges::stable_sort(listed, {}, [](const UnitStorageItem* slot) { return slot->Data()->DefensePriority; });

    const auto writeRow = [this](LiveBindingNode& row, const UnitStorageItem* slot) {
        row.UpdateObject(slot->Data())
            .UpdateString(AssignedUnits.GetValueOrDefault(slot->Type), "Text")
            .UpdateBool(slot->Idle() > 0, "IsAvailable")
            .UpdateInt(UIHelper::ButtonStateFromBool(slot->Type == _SelectedUnit), "State")
            .UpdateEvent([this, type = slot->Type] { SetSelectedUnit(type); }, "OnClick");
        UpdatePreviewText(row, slot->Type);
    };
    node.UpdateList(listed, writeRow, "Units");
}

void BattleManager::UpdatePreviewText(LiveBindingNode& row, EnumUnit unit) const {
    const std::string* text = BattlePreviews.Find(unit);
    // A type without a preview has its second text switched off, and the return keeps the null
    // pointer from being dereferenced.
    if (!row.IfUpdateBool(text != nullptr, "HasSecondText")) return;
    // The text is a range of losses. One that starts with "0 " allows for no loss and is not
    // marked as negative.
    row.UpdateString(*text, "SecondText").UpdateBool(!text->starts_with("0 "), "SecondTextNegative");
}

// Chooses between two panels, one for the player's types and one for the enemy's, and switches the
// other off. The chosen panel is then passed on to UpdateAssignment().
void BattleManager::UpdateSelectedUnit(LiveBindingNode& node) {
    const UnitData& unit = *EnumUnitExtension::Data(_SelectedUnit);
    const UnitStorage& garrison = *IslandUnits();
    const bool isOwn = unit.IsAvailableForPlayer;
    const bool hasIdleUnits = garrison.IdleUnits(_SelectedUnit) > 0;

    LiveBindingNode& own = node.T("Attack", "SelectedUnit");
    LiveBindingNode& enemy = node.T("Attack", "SelectedEnemyUnit");
    // Written to the player's panel in either case, so it turns false while an enemy type is
    // inspected.
    own.UpdateBool(isOwn && hasIdleUnits && !AscensionManager::Has(EnumChallenge::Pacifist), "IsAssignable");
    (isOwn ? enemy : own).UpdateBool(false);

    LiveBindingNode& shown = (isOwn ? own : enemy).UpdateObject(unit);
    if (shown.IfUpdateBool(isOwn && !hasIdleUnits, "ShowUnlockText")) {
        // None are idle at this point, so a count of at least 1 means that the player has such
        // units but all are busy.
        shown.UpdateString(UnlockText(unit, garrison.UnitCount(_SelectedUnit) >= 1), "UnlockText");
    }
    // Looks at the whole garrison, not just the selected type. With no units at all the panel is
    // switched off and a single hint takes its place.
    if (shown.IfUpdateBool(garrison.Count() > 0)) {
        UpdateAssignment(node, shown);
    } else {
        node.UpdateString(Text("BattlePreparation/HintNoUnits"), "Attack", "UnitCapText");
    }
}

void BattleManager::UpdateAssignment(LiveBindingNode& node, LiveBindingNode& selected) {
    const UnitStorage& garrison = *IslandUnits();
    // The supporter limit appears once a supporter is idle or assigned, so players without any are
    // not shown a second limit.
    const bool hasSupporters = AnyF(
        garrison.UnitList, [](const UnitStorageItem& slot) { return slot.Idle() > 0 && slot.Data()->HasSupporter; });
    // Already includes the encouraging units assigned so far, on which the count of missing ones
    // below relies.
    const int seconds = AssignedDuration();

    node.UpdateString(fmt::format("{}/{}", AssignedUnitsCount(), AssignLimit()), "AttackLimit");
    if (node.IfUpdateBool(hasSupporters || AssignedSupportersCount() > 0, "SupportLimit")) {
        node.UpdateString(fmt::format("{}/{}", AssignedSupportersCount(), SupporterLimit()), "SupportLimit");
    }
    node.UpdateString(seconds >= 1 ? Helper::SecondsToShortHumanTimeString(static_cast<float>(seconds))
                                   : Text("BattlePreparation/BattleDurationInstant"),
                      "Duration");

    const int idle = garrison.IdleUnits(_SelectedUnit);
    const int assigned = SelectedUnitAssigned();
    // The room left does not include what is already assigned, so that is added back. With 30
    // assigned, room for 20 more and 100 idle, the slider ends at 50; with only 35 idle it ends at
    // 35. If fewer are idle than assigned, the inner floor of 0 keeps the end at the assigned
    // number.
    const int most = assigned + std::min(RoomForSelectedUnit(), std::max(0, idle - assigned));
    LiveBindingNode& slider = selected.T("SelectedUnitAssigned");
    UIHelper::UpdateSlider(slider, most, assigned, [this](int value) { SetSelectedUnitAssigned(value); });
    selected.UpdateString(fmt::format("{}/{}", assigned, most), "SelectedUnitLimitText")
        .UpdateString(Trans::TranslateFormat("Strings", "BattlePreparation/HintGarrisonCount", idle),
                      "SelectedUnitAvailableText");

    // For encouraging units, "all" means just enough of them to make the battle instant.
    const int missing = (seconds + ENCOURAGE_SECONDS - 1) / ENCOURAGE_SECONDS;
    // The count is rounded up: 150 seconds need 3 more units, 120 need 2. A battle that is already
    // instant needs 0, so the test for at least 1 fails. The shortcut is offered only if both the
    // supporter limit and the idle units can cover the whole number, since fewer would not make
    // the battle instant.
    const bool canMakeInstant = EnumUnitExtension::Data(_SelectedUnit)->HasEncourage && missing >= 1 &&
                                missing <= SupporterLimit() - AssignedSupportersCount() && missing <= idle - assigned;
    if (!selected.IfUpdateBool(canMakeInstant, "MaxShowsIcon")) return;
    selected.UpdateString(LIGHTNING, "MaxText");
    // Follows UpdateSlider(), which works on the same node, so that the button ends up with this
    // smaller target. With 2 assigned and 3 missing, it sets 5 instead of the slider's end.
    slider.UpdateBool(true, "CanSetToMax")
        .UpdateEvent([this, enough = assigned + missing] { SetSelectedUnitAssigned(enough); }, "OnSetToMax");
}

}  // namespace rz

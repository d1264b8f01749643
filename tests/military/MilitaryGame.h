/*
 * Gives the military tests shortcuts to the managers of the running game and drives its dialogs
 * through the binding tree. The accessors look up the active island and the singletons on each
 * call, so they follow a restart or a change of island, whereas a camp reference kept by a test
 * does not. A siege runs through Camp, Visit, Assign and the start button, the last three of which
 * Attack bundles.
 */
#pragma once

#include <gmock/gmock.h>

#include "core/islands/Sector.h"
#include "core/resources/GlobalResourceManager.h"
#include "economy/research/ResearchManager.h"
#include "foundation/translation/Trans.h"
#include "meta/ascension/AscensionManager.h"
#include "meta/statistics/StatisticsManager.h"
#include "military/battle/BattleManager.h"
#include "military/camp/EnemyCamp.h"
#include "military/garrison/GarrisonManager.h"
#include "military/units/UnitStorage.h"
#include "support/TestGame.h"
#include "ui/shell/UIManager.h"

namespace rz {

/// A game past the tutorial, with 20 militia in the garrison.
class MilitaryGame : public TestGame {
protected:
    static UnitStorage& Garrison() { return *ActiveIsland().Units; }
    static BattleManager& Battles() { return *BattleManager::Instance(); }
    static AscensionManager& Perks() { return *AscensionManager::Instance(); }
    static GameStatistics& Statistics() { return *StatisticsManager::Current(); }

    static int Balance(EnumResource resource) { return GlobalResourceManager::GlobalStorage.Balance(resource); }
    // Books the difference to the present balance: going from 10000 to 210 books -9790.
    static void SetCoins(int coins) {
        GlobalResourceManager::Transact(EnumResource::Coin, coins - Balance(EnumResource::Coin));
    }
    static void Learn(EnumResearch research) {
        ResearchManager::Instance()->Research(ResearchManager::GetResearchData(research), true);
    }

    /// The camps of the active island.
    static std::vector<EnemyCamp*> Camps() {
        // Sectors without a camp are left out, so an index can name a different camp once one has
        // been conquered.
        std::vector<EnemyCamp*> camps;
        for (const auto& [id, sector] : ActiveIsland().Sectors) {
            if (EnemyCamp* camp = sector->Camp()) camps.push_back(camp);
        }
        return camps;
    }

    /// Mans a camp anew.
    static EnemyCamp& Camp(std::initializer_list<std::pair<EnumUnit, int>> stacks, std::size_t index = 0) {
        EnemyCamp& camp = *Camps().at(index);
        camp.Units.clear();
        for (const auto& [type, count] : stacks) camp.Units.emplace_back(type, count);
        // The stacks were written straight into Units, so loot and picture have to be brought up
        // to date by hand.
        camp.UpdateLootValue();
        camp.UpdateBuildingSprite();
        return camp;
    }

    /// Opens the dialog that a tap on the camp leads to.
    static void Visit(EnemyCamp& camp) {
        // The camp is selected before the dialog opens on it; the frames afterwards let the
        // bindings fill before a test reads them.
        Battles().SelectCamp(&camp);
        UIManager::Instance()->OpenDialog(camp.IsUnderSiege() ? EnumDialog::BattleResult
                                                              : EnumDialog::BattlePreparation);
        RunFrames();
    }

    static void Assign(EnumUnit unit, int count) {
        // The slider acts on the selected type, so the selection comes first.
        Battles().SetSelectedUnit(unit);
        Node("Battle/Attack/SelectedUnit/SelectedUnitAssigned/OnValueChanged").InvokeEventWithIntParameter(count);
        RunFrames();
    }

    static void Attack(EnemyCamp& camp, EnumUnit unit, int count) {
        Visit(camp);
        Assign(unit, count);
        Fire("Battle/OnStartBattle");
    }

    static std::string TextAt(std::string_view path) { return Node(path).LastStringValue.value(); }
    static bool FlagAt(std::string_view path) { return Node(path).LastBoolValue.value(); }
    static std::string Translated(std::string_view key) { return Trans::Translate("Strings", key); }
};

}  // namespace rz

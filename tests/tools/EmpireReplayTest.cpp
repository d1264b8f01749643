#include <gmock/gmock.h>

#include <map>
#include <vector>

#include "core/clock/Shortcuts.h"
#include "core/entities/GameEntity.h"
#include "core/islands/GridField.h"
#include "core/islands/Island.h"
#include "core/islands/IslandManager.h"
#include "economy/population/House.h"
#include "economy/population/Population.h"
#include "economy/production/EffectEmitterWithCost.h"
#include "empire/Empire.h"
#include "foundation/collections/ListQueries.h"
#include "foundation/math/TimeUnits.h"
#include "military/garrison/Barrack.h"
#include "platform/system/DateTime.h"
#include "platform/system/Time.h"
#include "support/TestGame.h"
#include "ui/indicators/IndicatorHandler.h"

namespace rz {
namespace {

class EmpireReplayTest : public TestGame {
protected:
    ~EmpireReplayTest() override { Shortcuts::Enabled = true; }

    static std::map<FilePath, std::string> ReadSlots() {
        std::map<FilePath, std::string> files;
        for (const FileInfo& file : Files::List(Files::DataFolder())) files[file.Path] = Files::Read(file.Path);
        return files;
    }

    /// What the status icons of the buildings show: the save does not hold them.
    static std::vector<int> ShownIndicators() {
        std::vector<int> shown;
        for (const Island* island : IslandManager::Instance()->Islands) {
            for (const GridField* field : island->GridList) {
                if (!field->Object || field->Object->Components().empty()) continue;
                const IndicatorHandler* handler = field->Object->Components().front()->IndicatorHandler;
                if (handler) shown.push_back(handler->ShownIndicator() ? ToInt(*handler->ShownIndicator()) : -1);
            }
        }
        return shown;
    }

    static Barrack* OneBarracks() {
        for (const Island* island : IslandManager::Instance()->Islands) {
            for (const GridField* field : island->GridList) {
                if (Barrack* barrack = field->TryGetComponent<Barrack>()) return barrack;
            }
        }
        return nullptr;
    }

    /// Takes the heat from the buildings around the first fire of the north that burns.
    static void PutOutOneFire() {
        for (const Island* island : IslandManager::Instance()->Islands) {
            if (island->Region() != EnumRegion::Northern) continue;
            for (const GridField* field : island->GridList) {
                auto* fire = field->TryGetComponent<EffectEmitterWithCost>();
                if (fire && fire->EffectIsApplied && ContainsF(fire->EmittedFlags, EnumFieldFlag::Heated))
                    return fire->OnPause();
            }
        }
        FAIL() << "the north of the empire has no fire";
    }

    static int MovingHouses() {
        int moving = 0;
        for (const Island* island : IslandManager::Instance()->Islands) {
            for (const House* house : island->Population->Houses) moving += house->IsGrowing().has_value() ? 1 : 0;
        }
        return moving;
    }
};

TEST_F(EmpireReplayTest, TheShortcutsOfTheReplayChangeNothing) {
    constexpr double SCALE = 0.2;
    constexpr double AWAY = 3 * SECONDS_PER_HOUR;
    Content = ContentSources::Shipped();
    StartWithoutTutorial();
    Empire::Build(SCALE);
    Restart();
    const DateTime start = DateTime::Now();
    const std::string atStart = SaveText();
    const std::map<FilePath, std::string> slots = ReadSlots();

    std::vector<std::string> ends;
    std::vector<std::vector<int>> indicators;
    for (const bool shortcuts : {false, true}) {
        Kill();
        for (const auto& [file, bytes] : slots) Files::Replace(file, bytes);
        Time::Simulate(start);
        Shortcuts::Enabled = shortcuts;
        Reopen();
        ASSERT_EQ(SaveText(), atStart);
        // A barracks paused by hand has nothing to learn from the global storage either, until it goes on again.
        Barrack* paused = OneBarracks();
        ASSERT_NE(paused, nullptr) << "the empire has no barracks";
        paused->OnPause();
        Away(AWAY / 2);
        paused->OnPause();
        // Buildings of the north that were running go cold between two absences.
        PutOutOneFire();
        Away(AWAY / 2);
        // Needs run short, so that the houses are not all at rest and the shortcuts have something to skip.
        EXPECT_GT(MovingHouses(), 0);
        ends.push_back(SaveText());
        indicators.push_back(ShownIndicators());
    }
    EXPECT_NE(ends[0], atStart);
    EXPECT_EQ(ends[0], ends[1]);
    EXPECT_EQ(indicators[0], indicators[1]);
}

}  // namespace
}  // namespace rz

#include <gmock/gmock.h>

#include <map>

#include "core/clock/Shortcuts.h"
#include "core/islands/Island.h"
#include "core/islands/IslandManager.h"
#include "economy/population/House.h"
#include "economy/population/Population.h"
#include "empire/Empire.h"
#include "foundation/math/TimeUnits.h"
#include "platform/system/DateTime.h"
#include "platform/system/Time.h"
#include "support/TestGame.h"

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

    static int MovingHouses() {
        int moving = 0;
        for (const Island* island : IslandManager::Instance()->Islands) {
            for (const House* house : island->Population->Houses) moving += house->IsGrowing.has_value() ? 1 : 0;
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
    for (const bool shortcuts : {false, true}) {
        Kill();
        for (const auto& [file, bytes] : slots) Files::Replace(file, bytes);
        Time::Simulate(start);
        Shortcuts::Enabled = shortcuts;
        Reopen();
        ASSERT_EQ(SaveText(), atStart);
        Away(AWAY);
        // Needs run short, so that the houses are not all at rest and the shortcuts have something to skip.
        EXPECT_GT(MovingHouses(), 0);
        ends.push_back(SaveText());
    }
    EXPECT_NE(ends[0], atStart);
    EXPECT_EQ(ends[0], ends[1]);
}

}  // namespace
}  // namespace rz

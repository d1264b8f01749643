/*
 * Claims data folders and checks when a claim is refused: while another claim is alive, or when
 * the folder cannot be made or written. A claim lasts as long as its DataFolder object, so tests
 * control it by scope. The last test covers the start-up message where no display exists.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <optional>

#include "desktop/DataFolder.h"
#include "desktop/MessageBox.h"
#include "support/EngineTest.h"

namespace rz {
namespace {

using DataFolderTest = EngineTest;

TEST_F(DataFolderTest, OnlyOneCopyOfTheGameUsesAFolderEvenWhenItsLockFileIsDeleted) {
    const FilePath folder = Files::DataFolder();
    const auto refusal = testing::Throws<Error>(testing::Property(&Error::what, testing::HasSubstr("already running")));
    // What a copy that was killed leaves behind does not count.
    Files::Write(folder / "lock", "left by a killed copy");
    // Held in an optional so that reset() can end the claim midway.
    std::optional<DataFolder> running(std::in_place, folder);

    EXPECT_THAT([&] { DataFolder second(folder); }, refusal);
    // Deleting the file must not free the folder while its holder lives.
    Files::Delete(folder / "lock");
    EXPECT_THAT([&] { DataFolder second(folder); }, refusal);

    running.reset();
    EXPECT_NO_THROW(DataFolder after(folder));
}

TEST_F(DataFolderTest, AFolderThatCannotBeMadeOrWrittenIsRefusedWithTheReason) {
    const FilePath folder = Files::DataFolder();
    Files::Write(folder / "a file", "");
    // A directory named lock blocks the lock file without relying on permissions, which root would
    // bypass.
    Files::CreateFolder(folder / "locked/lock");
    const std::pair<FilePath, const char*> refused[] = {
        {folder / "a file/rovodazer", "cannot create its folder"},
        {folder / "locked", "cannot write to its folder"},
    };
    for (const auto& [place, reason] : refused) {
        EXPECT_THAT([&] { DataFolder claimed(place); },
                    testing::Throws<Error>(testing::Property(
                        &Error::what, testing::AllOf(testing::HasSubstr(reason), testing::HasSubstr(place.string())))));
        // Restores the data folder before the next attempt.
        Files::SetDataFolder(folder);
    }
}

TEST_F(DataFolderTest, WithoutADisplayTheStartUpMessageShowsNoBoxAndWaitsForNothing) {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(variable);
    EXPECT_FALSE(ShowMessageBox("Rovodazer cannot start", "The game is already running on this folder"));
}

}  // namespace
}  // namespace rz

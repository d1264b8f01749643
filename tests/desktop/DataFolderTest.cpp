#include <gmock/gmock.h>

#include <optional>

#include "desktop/DataFolder.h"
#include "support/EngineTest.h"

namespace rz {
namespace {

using DataFolderTest = EngineTest;

TEST_F(DataFolderTest, OnlyOneCopyOfTheGameUsesAFolderEvenWhenItsLockFileIsDeleted) {
    const FilePath folder = Files::DataFolder();
    const auto refusal = testing::Throws<Error>(testing::Property(&Error::what, testing::HasSubstr("already running")));
    // What a copy that was killed leaves behind does not count.
    Files::Write(folder / "lock", "left by a killed copy");
    std::optional<DataFolder> running(std::in_place, folder);

    EXPECT_THAT([&] { DataFolder second(folder); }, refusal);
    Files::Delete(folder / "lock");
    EXPECT_THAT([&] { DataFolder second(folder); }, refusal);

    running.reset();
    EXPECT_NO_THROW(DataFolder after(folder));
}

}  // namespace
}  // namespace rz

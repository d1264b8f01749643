#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/system/Files.h"
#include "platform/system/Log.h"
#include "platform/system/RecordingServices.h"
#include "support/BlankRenderer.h"

namespace rz {

/// A fresh engine for one test: an empty scene, a simulated clock, a fixed seed, an empty data folder, empty
/// preferences and recording services. The test fails if an exception is logged that it did not ask for.
class EngineTest : public testing::Test {
protected:
    static constexpr double FRAME_SECONDS = 1.0 / 50;

    EngineTest();
    ~EngineTest() override;

    static void RunFrames(int count = 1);
    /// Plays that long, frame by frame.
    static void RunSeconds(double seconds);

    static RecordingServices& Device() { return RecordingServices::Current(); }

    /// Whether a message containing the text was logged.
    [[nodiscard]] bool Logged(std::string_view text) const;
    /// The messages of the exceptions logged so far, which thereby count as expected.
    std::vector<std::string> TakeExceptions() { return std::exchange(Exceptions, {}); }

    BlankRenderer Pictures;

private:
    void Record(const LogEntry& entry);

    FilePath TemporaryFolder;
    std::vector<std::string> Messages;
    std::vector<std::string> Exceptions;
};

}  // namespace rz

/*
 * Resets the engine's global state before each test and checks the log after it. Record collects
 * messages for as long as the fixture lives, and exceptions that the test has not taken out by
 * then fail it. Time moves only when RunFrames or a test passes it.
 */
#include "support/EngineTest.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "foundation/Singleton.h"
#include "platform/graphics/Camera.h"
#include "platform/input/Input.h"
#include "platform/scene/Frame.h"
#include "platform/scene/Scene.h"
#include "platform/system/Application.h"
#include "platform/system/Culture.h"
#include "platform/system/Display.h"
#include "platform/system/Preferences.h"
#include "platform/system/RandomGenerator.h"
#include "platform/system/Time.h"

namespace rz {

EngineTest::EngineTest() {
    // mkdtemp replaces the six X in place, so it needs a writable string.
    std::string folder = std::filesystem::temp_directory_path() / "rovodazer-test-XXXXXX";
    TemporaryFolder = &Required(mkdtemp(folder.data()), "temporary folder");
    Files::SetDataFolder(TemporaryFolder);
    Preferences::Open({});
    Time::Simulate(DateTime::FromLocal({2030, 6, 15, 12, 0, 0}));
    RandomGenerator::Seed(1);
    Culture::SetName("en_US");
    Application::Current() = {};
    Display::Current() = {};
    Camera::Main() = {};
    Input::Current() = {};
    Device() = {};
    Log::PrintFrom(LogKind::Exception);
    Log::OnMessage().Subscribe<&EngineTest::Record>(this);
}

EngineTest::~EngineTest() {
    // The scene is cleared while Record still listens, so exceptions logged during teardown count
    // too.
    Scene::Clear();
    SingletonBase::ReviveAll();
    Log::OnMessage().Unsubscribe<&EngineTest::Record>(this);
    for (const std::string& message : Exceptions) ADD_FAILURE() << "An exception was logged: " << message;
    // A disk set by the test may be a local object that is already gone, so it is unset before the
    // folder is deleted.
    Files::UseDisk(nullptr);
    Files::Delete(TemporaryFolder);
}

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        Time::Pass(FRAME_SECONDS);
        RunFrame();
    }
}

void EngineTest::RunSeconds(double seconds) {
    // Rounding keeps a quotient just below a whole number from losing a frame; one second gives
    // 50.
    RunFrames(static_cast<int>(std::lround(seconds / FRAME_SECONDS)));
}

bool EngineTest::Logged(std::string_view text) const {
    return std::ranges::any_of(Messages, [&](auto& message) { return message.find(text) != std::string::npos; });
}

void EngineTest::Record(const LogEntry& entry) {
    Messages.push_back(entry.Message);
    if (entry.Kind == LogKind::Exception) Exceptions.push_back(entry.Message);
}

}  // namespace rz

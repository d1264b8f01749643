#include "HeadlessGame.h"

#include "app/Inspection.h"
#include "app/MainScene.h"
#include "app/content/ContentSources.h"
#include "platform/scene/Frame.h"
#include "platform/scene/Scene.h"
#include "platform/system/Application.h"
#include "platform/system/Memory.h"
#include "platform/system/Preferences.h"
#include "platform/system/RandomGenerator.h"
#include "platform/system/Time.h"

namespace rz {
namespace {

constexpr double FRAME_SECONDS = 1.0 / 60;

}  // namespace

HeadlessGame::HeadlessGame(const FilePath& dataFolder, std::function<void()> afterFrame)
    : AfterFrame(std::move(afterFrame)) {
    Files::SetDataFolder(dataFolder);
    Preferences::Open(Files::DataFolder() / "preferences.txt");
    // Where playtest starts too, so that it meets a save of ours without an absence.
    Time::Simulate(DateTime::FromLocal({2030, 6, 15, 12, 0, 0}));
    RandomGenerator::Seed(1);
    Log::OnMessage().Subscribe<&HeadlessGame::Hear>(this);
    try {
        MainScene::Load(ContentSources::Shipped());
        RunUntilLive();
    } catch (...) {
        Log::OnMessage().Unsubscribe<&HeadlessGame::Hear>(this);
        throw;
    }
}

HeadlessGame::~HeadlessGame() {
    Scene::Clear();
    // The next game of the run starts from the memory that one game leaves, as it would in a process of its own.
    ReturnFreePages();
    Log::OnMessage().Unsubscribe<&HeadlessGame::Hear>(this);
}

void HeadlessGame::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        Time::Pass(FRAME_SECONDS);
        RunOneFrame();
    }
    ThrowIfFailed();
}

void HeadlessGame::GoAway(double seconds) {
    Application::Current().SetPaused(true);
    Time::Pass(seconds);
    Time::BeginFrame();
    Application::Current().SetPaused(false);
    RunUntilLive();
}

void HeadlessGame::RunUntilLive() {
    do {
        RunOneFrame();
        ThrowIfFailed();
    } while (!IsGameLive());
}

void HeadlessGame::RunOneFrame() {
    RunFrame();
    if (AfterFrame) AfterFrame();
}

void HeadlessGame::ThrowIfFailed() const {
    if (Failure) throw Error("the game has failed: {}", *Failure);
}

void HeadlessGame::Hear(const LogEntry& entry) {
    if (entry.Kind == LogKind::Exception && !Failure) Failure = entry.Message;
}

}  // namespace rz

/*
 * Starts, ends and plays a whole game for tests. Start, Restart and Reopen load the main scene
 * from Content and run frames until the game has settled. What survives between two sessions is
 * the data folder, the clock and Content; the scene is rebuilt. RunUntilLive lets no time pass,
 * whereas PlaySeconds moves the clock tick by tick.
 */
#include "support/TestGame.h"

#include "app/Inspection.h"
#include "app/MainScene.h"
#include "core/clock/GameTimeManager.h"
#include "core/entities/GameEntityPrefabManager.h"
#include "core/islands/IslandManager.h"
#include "core/save/SavegameManager.h"
#include "foundation/json/JsonFiles.h"
#include "platform/scene/Frame.h"
#include "platform/scene/Scene.h"
#include "platform/system/Application.h"
#include "platform/system/Time.h"

namespace rz {

void TestGame::Start(std::initializer_list<std::string> snippets) {
    // The snippets stay in Content, so a later Restart or Reopen loads the same records again.
    Content.Snippets.insert(Content.Snippets.end(), snippets);
    Reopen();
}

void TestGame::StartWithoutTutorial(std::initializer_list<std::string> snippets) {
    Start(snippets);
    Fire("Tutorial/OnSkip");
    Fire("Tutorial/OnCloseSheet");
    RunUntilLive();
}

void TestGame::Restart(double secondsAway) {
    // Quit comes before the scene is cleared, while the game is still there to react to it. The
    // time away passes with no scene loaded.
    Application::Current().Quit();
    Kill();
    Time::Pass(secondsAway);
    Reopen();
}

void TestGame::Kill() {
    Scene::Clear();
}

void TestGame::Reopen() {
    MainScene::Load(Content);
    RunUntilLive();
}

void TestGame::Away(double seconds) {
    // The pause has to surround the jump in time, so that the game meets it as an absence and not
    // as one long frame.
    Application::Current().SetPaused(true);
    Time::Pass(seconds);
    // The frame clock takes the jump now, while the game cannot count it.
    Time::BeginFrame();
    Application::Current().SetPaused(false);
    RunUntilLive();
}

void TestGame::PlaySeconds(int seconds) {
    // The end is a tick, not a number of frames, so a frame that brings no tick is simply followed
    // by another.
    const int end = GameTimeManager::CurrentTick + seconds * GameTimeManager::TICKS_PER_SECOND;
    while (GameTimeManager::CurrentTick < end) {
        // Without this check a game that no longer counts ticks would keep the loop running for
        // ever.
        if (!SavegameManager::IsRunning() || GameTimeManager::IsOffline) throw Error("The game has stopped");
        Time::Pass(1.0 / GameTimeManager::TICKS_PER_SECOND);
        RunFrame();
    }
}

void TestGame::RunUntilLive() {
    constexpr int MOST_FRAMES = 1'000'000;
    for (int frame = 0; frame < MOST_FRAMES; ++frame) {
        // No time passes meanwhile, so that a test's absence is replayed to the tick.
        RunFrame();
        if (IsGameSettled()) return;
    }
    // Reached after a million frames without a settled game, so a hanging load ends as an error.
    throw Error("The game never went live");
}

LiveBindingNode& TestGame::Node(std::string_view path) {
    return NodeAt(path);
}

void TestGame::Fire(std::string_view path) {
    NodeAt(path).InvokeEvent();
    // The frame lets the effects of the command show before the caller checks them.
    RunFrames();
}

std::string TestGame::SaveText() {
    return SerializeToMemoryStream(*SavegameManager::Instance(), false).value();
}

Island& TestGame::ActiveIsland() {
    return Required(IslandManager::CurrentIsland(), "active island");
}

void TestGame::MakeMeadow(RectInt area) {
    for (GridField* field : ActiveIsland().GridList) {
        // The loop goes over the island's own fields, so parts of the area beyond its edge are
        // passed over without an error.
        if (!area.Contains(field->Coordinate)) continue;
        field->Clear();
        field->Type = EnumTileType::Grass;
        field->DepositType = EnumDeposit::None;
        field->Height = 0;
        field->IsRiver = false;
        field->RiverFlow = 0;
        field->IsUnlocked = field->IsRevealed = true;
    }
}

GameEntity& TestGame::Build(std::string_view identifier, Vec2i cell) {
    // The record and the field are both required first, so a misspelt identifier or a cell off the
    // island is named in the failure.
    const GameEntityData& record =
        Required(GameEntityPrefabManager::Instance()->GetGameEntityData(identifier), identifier);
    return *ActiveIsland().Build(&Required(ActiveIsland().GetField(cell), "field"), &record);
}

}  // namespace rz

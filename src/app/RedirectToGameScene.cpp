/*
 * Waits until a frame has ended and the next one begins, then loads the main scene with the
 * shipped content. A failure is kept as text in `Failure` and ends in a request to quit, so no
 * exception leaves the routine.
 */
#include "app/RedirectToGameScene.h"

#include "app/MainScene.h"
#include "platform/system/Application.h"
#include "ui/graphics/GraphicsManager.h"

namespace rz {

void RedirectToGameScene::OnCreate() {
    GraphicsManager::UpdateAutoRotation(GraphicsManager::IsTablet);
}

void RedirectToGameScene::OnStart() {
    StartRoutine(OpenMainScene());
}

Routine RedirectToGameScene::OpenMainScene() {
    co_await EndOfFrame();
    co_await NextFrame();
    try {
        MainScene::Load(ContentSources::Shipped());
    } catch (const std::exception& failure) {
        Failure = failure.what();
        Application::Current().RequestQuit();
    }
}

}  // namespace rz

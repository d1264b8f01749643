/*
 * Renders the main camera into a picture of its own size and writes it to the desktop as a PNG,
 * when a frame finds S pressed, no text field focused and the developer panel enabled.
 */
#include "ui/graphics/Screenshotter.h"

#include "platform/controls/Controls.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Renderer.h"
#include "platform/input/Input.h"
#include "platform/system/Files.h"
#include "platform/system/Log.h"
#include "ui/shell/UIManager.h"

namespace rz {

void Screenshotter::OnFrame() {
    // For every player S also moves the camera, and is a letter in names.
    if (!Input::Current().WasKeyPressed(Key::S) || Controls::HasTextFocus()) return;
    if (UIManager::Instance()->IsDeveloperPanelEnabled()) TakeScreenshot();
}

void Screenshotter::TakeScreenshot() const {
    // The camera is copied, so the new target size does not reach the one that draws the game.
    Camera camera = Camera::Main();
    camera.TargetSize = renderTexture;
    try {
        const FilePath file = Files::DesktopFolder() / ("screenshot" + DateTime::Now().Format("_dd_MM_yyyy") + ".png");
        Files::Replace(file, Renderer::Current().EncodePng(camera.Render()));
        Log::Info("Screenshot saved.");
    } catch (const std::exception& failure) {
        Log::Error("Could not save the screenshot: {}", failure.what());
    }
}

}  // namespace rz

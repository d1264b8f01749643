#include "desktop/MainLoop.h"

#include <chrono>
#include <thread>

#include "desktop/DesktopServices.h"
#include "desktop/Speaker.h"
#include "desktop/Window.h"
#include "platform/scene/Frame.h"
#include "platform/system/Application.h"
#include "platform/system/Display.h"
#include "platform/system/Time.h"

namespace rz {
namespace {

constexpr int PAUSED_POLL_MILLISECONDS = 500;
/// Often enough for a progress bar to move and a button to answer.
constexpr double HURRIED_DRAW_SECONDS = 0.1;

/// With vertical sync the display paces the frames, and this only matters where a driver ignores that.
double LeastFrameSeconds(const Display& display) {
    constexpr double SLACK_FOR_SYNC = 0.9;
    return display.TargetFrameRate > 0 ? 1.0 / display.TargetFrameRate : SLACK_FOR_SYNC / display.RefreshRate;
}

}  // namespace

void RunMainLoop(Window& window, Speaker& speaker, DesktopServices& services) {
    Application& application = Application::Current();
    const Display& display = Display::Current();
    double nextHurriedDraw = 0;
    while (!application.IsQuitRequested()) {
        const double began = Time::RealTime();
        window.HandleEvents(application.IsPaused() ? PAUSED_POLL_MILLISECONDS : 0);
        services.Update();
        if (!application.IsPaused()) RunFrame();
        speaker.Update();
        if (application.IsPaused() || (display.IsHurrying && Time::RealTime() < nextHurriedDraw)) continue;

        window.PresentFrame();
        nextHurriedDraw = Time::RealTime() + HURRIED_DRAW_SECONDS;
        if (display.IsHurrying) continue;
        std::this_thread::sleep_for(
            std::chrono::duration<double>(began + LeastFrameSeconds(display) - Time::RealTime()));
    }
    application.Quit();
}

}  // namespace rz

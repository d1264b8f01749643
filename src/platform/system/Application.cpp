/*
 * Turns the frame loop's reports into events and saves the preferences when the pause state
 * changes or the game quits.
 */
#include "platform/system/Application.h"

#include "platform/system/Log.h"
#include "platform/system/Preferences.h"

namespace rz {

Application& Application::Current() {
    static Application application;
    return application;
}

std::string_view Application::Version() {
    return RZ_VERSION;
}

void Application::SetPaused(bool paused) {
    // A repeated report neither raises the event nor saves.
    if (paused == Paused) return;
    Paused = paused;
    // Guarded, so that a listener's exception cannot skip the save below.
    Log::Guard([&] { OnPause.Raise(paused); });
    Preferences::Save();
}

void Application::SetFocused(bool focused) {
    Log::Guard([&] { OnFocus.Raise(focused); });
}

void Application::Quit() {
    Log::Guard([&] { OnQuit.Raise(); });
    Preferences::Save();
}

}  // namespace rz

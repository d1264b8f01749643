/*
 * Runs one frame, with layout after the scene to take in its changes; an exception from input
 * handling or layout is logged and the later steps still run.
 */
#include "platform/scene/Frame.h"

#include "platform/controls/Controls.h"
#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "platform/system/Log.h"
#include "platform/system/Preferences.h"
#include "platform/system/Time.h"

namespace rz {

void RunFrame() {
    Time::BeginFrame();
    Input::Current().BeginFrame();
    Log::Guard([] { Controls::HandleInput(); });
    Scene::RunFrame();
    Log::Guard([] { Controls::Layout(); });
    Preferences::SaveChanges();
}

}  // namespace rz

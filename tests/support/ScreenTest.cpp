/*
 * Sets up binding and translation managers, builds screens from strings or fixture files, and
 * plays the user's part on them. Input helpers post events to the current Input and then run a
 * frame, so their effect can be checked on return. Screen holds the one screen shown, and Named
 * searches below it.
 */
#include "support/ScreenTest.h"

#include "app/screens/Screens.h"
#include "foundation/translation/TranslationManager.h"
#include "platform/controls/Controls.h"
#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "platform/system/Preferences.h"

namespace rz {

ScreenTest::ScreenTest() {
    Preferences::SetString("lang", "en");
    // The child is added dormant so that the languages and tables are in place before Create
    // brings the managers to life.
    SceneObject& managers = Scene::Root().AddDormantChild("Managers");
    managers.AddComponent<LiveBindingManager>();
    auto& translations = managers.AddComponent<TranslationManager>();
    translations.AvailableLanguages = {"en", "de", "fr"};
    translations.LanguageTables = {{"Strings",
                                    "key,en,de,fr\nYes,Yes,Ja,Oui\nNo,No,Nein,\nShips,{0} has {1},{0} hat {1},\n"
                                    "Settings/Gameplay/SystemLanguage,Device: {0},Gerät: {0},\n"}};
    managers.Create();
}

void ScreenTest::Show(std::string_view content, std::string_view definitions, Orientation orientation) {
    ScreenLibrary library;
    // Definitions and content form one text, so line breaks in the definitions shift the line
    // numbers in error messages.
    library.AddFile("Test", fmt::format("{}<Canvas>{}</Canvas>", definitions, content));
    Build(std::move(library), "Test", orientation);
}

void ScreenTest::ShowEverything() {
    ScreenLibrary library;
    library.AddFolder(RZ_FIXTURE_DIR "/screens");
    Build(std::move(library), "Everything", Orientation::Portrait);
}

void ScreenTest::Build(ScreenLibrary library, std::string_view name, Orientation orientation) {
    // The old screen goes first, or two would stand under the root. If the build then throws, as
    // the tests of mistakes expect, the next Show still starts from here.
    if (Screen) Screen->Destroy();
    Screen = &Screens::MakeBuilder(std::move(library))->Build(Scene::Root(), name, orientation);
    RunFrames();
}

SceneObject& ScreenTest::Named(std::string_view name) const {
    return Required(Screen->FindDescendant(name), name);
}

LiveBindingNode& ScreenTest::Node(std::string_view path) {
    // Walks down from the root of the binding tree, one step for each dotted part.
    LiveBindingNode* node = &LiveBindingManager::T();
    for (const std::string_view name : Split(path, '.')) node = &node->T(name);
    return *node;
}

Vec2 ScreenTest::CenterOf(const SceneObject& object) {
    return Controls::ScreenRect(object.Require<Element>()).Center();
}

void ScreenTest::SetMouse(Vec2 point, bool isDown) {
    Input::Current().Post(Input::MouseMove{point});
    // The button is posted only when its state changes, so repeated calls with the button down
    // move the mouse without pressing again.
    if (isDown != Input::Current().IsMouseHeld(0)) Input::Current().Post(Input::MouseButton{0, isDown});
    RunFrames();
}

void ScreenTest::Click(const SceneObject& object) {
    // The point is taken once, before the press, so that the release lands there even if the press
    // moves or removes the object.
    const Vec2 point = CenterOf(object);
    SetMouse(point, true);
    SetMouse(point, false);
}

void ScreenTest::Drag(Vec2 from, Vec2 by) {
    constexpr int STEPS = 10;
    // Step 0 presses at the start and ten moves follow. For a drag by 100, step 3 is at 30. The
    // release has a frame of its own at the end point.
    for (int step = 0; step <= STEPS; ++step) SetMouse(from + by * static_cast<float>(step) / STEPS, true);
    SetMouse(from + by, false);
}

void ScreenTest::Type(const std::string& text) {
    Input::Current().Post(Input::Typed{text});
    RunFrames();
}

void ScreenTest::Press(Key key) {
    // Down and up get a frame each, so the screen sees the key held for one frame.
    for (const bool isDown : {true, false}) {
        Input::Current().Post(Input::KeyChange{key, isDown});
        RunFrames();
    }
}

}  // namespace rz

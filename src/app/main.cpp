/*
 * Starts the desktop game. main gives RunProgram the work to do and a handler for failures; Run
 * reads the command line and either prints a text or calls Play, which opens the data folder, the
 * window and the sound and stays in the main loop until the game ends. Failures that prevent the
 * start become a StartFailure, the one kind that is also shown in a message box.
 */
#include <fmt/format.h>

#include "app/CommandLine.h"
#include "app/RedirectToGameScene.h"
#include "desktop/DataFolder.h"
#include "desktop/DesktopServices.h"
#include "desktop/MainLoop.h"
#include "desktop/MessageBox.h"
#include "desktop/Speaker.h"
#include "desktop/Window.h"
#include "platform/graphics/Sprites.h"
#include "platform/scene/Scene.h"
#include "platform/system/Application.h"

namespace rz {
namespace {

constexpr std::string_view USAGE = R"(usage: rovodazer [--data-dir DIR] [--size WxH]

  --data-dir DIR   keep saves and preferences here instead of in $XDG_DATA_HOME/rovodazer
  --size WxH       the window's size; taller than wide gives the portrait interface
  --help           show this text
  --version        show the version
)";

/// What keeps the game from starting. A game started from the desktop's menu has no terminal to read it on, so it is
/// told in a box as well.
class StartFailure : public Error {
public:
    using Error::Error;
};

void TellStartFailure(const std::exception& failure) {
    // The cast gives null for any other exception, which then gets no box.
    if (dynamic_cast<const StartFailure*>(&failure)) ShowMessageBox("Rovodazer cannot start", failure.what());
}

void Play(const FilePath& folder, std::optional<Vec2i> size) {
    // Optional, so that it can be created inside the try block and still live until Play returns.
    // Being declared first, it is destroyed last.
    std::optional<DataFolder> data;
    try {
        data.emplace(folder);
    } catch (const std::exception& failure) {
        throw StartFailure(failure.what());
    }
    Window window("Rovodazer", size, Window::Kind::OnScreen);
    window.SetIcon(*Sprites::Get("ui/AppIcon"));
    Speaker speaker;
    DesktopServices services;

    // Declared after the window, speaker and services, so it runs before they are destroyed and
    // the scene is cleared while they still exist.
    const ScopeExit closeScene([] { Scene::Clear(); });
    const auto& startUp = Scene::Root().AddChild("StartUp").AddComponent<RedirectToGameScene>();
    RunMainLoop(window, speaker, services);
    // startUp is part of the scene, so its message has to be taken here, before the scene is
    // cleared on the way out.
    if (startUp.Failure) throw StartFailure(*startUp.Failure);
}

void Run(int argc, char** argv) {
    const CommandLine arguments(argc, argv, {"--data-dir", "--size"}, {"--help", "--version"});
    // Checked first, so a stray argument is an error even next to --help.
    if (!arguments.Operands().empty()) throw UsageError("unexpected argument {}", arguments.Operands().front());
    // Both texts are printed before Play is reached, so asking for them opens neither data folder
    // nor window.
    if (arguments.Has("--help")) return fmt::print("{}", USAGE);
    if (arguments.Has("--version")) return fmt::print("Rovodazer {}\n", Application::Version());

    const std::optional<std::string> folder = arguments.Value("--data-dir");
    const std::optional<std::string> size = arguments.Value("--size");
    Play(folder ? FilePath(*folder) : DataFolder::Default(),
         size ? std::optional(ParseScreenSize(*size)) : std::nullopt);
}

}  // namespace
}  // namespace rz

int main(int argc, char** argv) {
    return rz::RunProgram(
        "rovodazer", rz::USAGE, [&] { rz::Run(argc, argv); }, rz::TellStartFailure);
}

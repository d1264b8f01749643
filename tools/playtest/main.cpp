/*
 * Runs one script against the game, or against a single screen file, and turns failed commands and
 * unforgiven logged exceptions into errors. Run checks the command line first, then sets up the
 * data folder, window, clock and random generators in that order, and hands over to Play.
 * ExceptionWatch listens to the log during play and is asked for its verdict afterwards. The
 * simulated time is saved on the way out and picked up by StartClock in the next run on the same
 * folder.
 */
#include <csignal>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <vector>

#include "Commands.h"
#include "Monkey.h"
#include "Player.h"
#include "Script.h"
#include "app/CommandLine.h"
#include "app/RedirectToGameScene.h"
#include "app/Showcase.h"
#include "desktop/DataFolder.h"
#include "desktop/Window.h"
#include "platform/base/Strings.h"
#include "platform/scene/Scene.h"
#include "platform/system/Application.h"
#include "platform/system/Display.h"
#include "platform/system/Log.h"
#include "platform/system/Preferences.h"
#include "platform/system/RandomGenerator.h"
#include "platform/system/Time.h"

namespace rz {
namespace {

constexpr std::string_view USAGE =
    R"(usage: playtest --data-dir DIR [--size WxH] [--seed N] [--screen FILE.xml] [--window] SCRIPT

Plays the game off screen on a simulated clock, one command a line of SCRIPT ("-" is standard input).
The clock goes on from where the last run on DIR left it. Exits 1 when a command fails or an exception is logged that the script does not forgive.
With --screen it shows that screen file on sample values below the node "Test" instead of the game.
With --window it plays in a window at the pace of the clock, and takes the input that the window gets.
)";

/// Kept in the data folder, so that a second run meets the first one's save as if no time had passed.
constexpr std::string_view CALENDAR_PREFERENCE = "Playtest.Calendar";

/// Remembers the first exception that the game logs.
class ExceptionWatch {
public:
    explicit ExceptionWatch(const Script& script) : Watched(script) {
        Log::OnMessage().Subscribe<&ExceptionWatch::Hear>(this);
    }
    // The log holds the address of this object, so a copy would not be subscribed, yet its
    // destructor would unsubscribe. Deleting the copy also rules out moving.
    ExceptionWatch(const ExceptionWatch&) = delete;
    ~ExceptionWatch() { Log::OnMessage().Unsubscribe<&ExceptionWatch::Hear>(this); }

    /// The first that the script did not forgive.
    std::optional<std::string> First() const {
        // Forgiveness is asked for at the end and not in Hear, so a script may also forgive an
        // exception after it was logged.
        for (const auto& [place, message] : Heard) {
            if (!IsForgiven(message)) return fmt::format("{}: an exception was logged: {}", place, message);
        }
        return std::nullopt;
    }

private:
    void Hear(const LogEntry& entry) {
        // The place is stored at once, because the script will have moved on to other lines by the
        // time First is called.
        if (entry.Kind == LogKind::Exception) Heard.emplace_back(Watched.Place(), entry.Message);
    }

    std::vector<std::pair<std::string, std::string>> Heard;

    // Held by reference, so the script must outlive the watch. Run ensures this by declaring the
    // script first.
    const Script& Watched;
};

/// Islands are shaped by the milliseconds since the start, so the seed sets those too.
void StartClock(int seed) {
    const auto saved = ParseNumber<std::int64_t>(Preferences::GetString(CALENDAR_PREFERENCE));
    Time::Simulate(saved ? DateTime::FromBinary(*saved) : DateTime::FromLocal({2030, 6, 15, 12, 0, 0}));
    constexpr unsigned MILLISECONDS = 1000;
    // Seed 1 adds nothing, seed 250 adds 0.249 seconds, and seed 1001 gives the same as seed 1.
    // The unsigned arithmetic keeps the remainder from going negative: seed 0 wraps around and
    // adds 0.295 seconds.
    Time::Pass((static_cast<unsigned>(seed) - 1) % MILLISECONDS / double{MILLISECONDS});
}

// Stores the simulated time, in the binary form that StartClock parses, before the application is
// told to quit and the scene is torn down.
void Quit() {
    Preferences::SetString(CALENDAR_PREFERENCE, std::to_string(DateTime::Now().ToBinary()));
    Application::Current().Quit();
    Scene::Clear();
}

/// Goes on after a logged exception, so that a script can look at the error dialog.
void Play(Script& script, const std::optional<std::string>& screen) {
    // Runs on every way out of this function, so the calendar is saved even when a command throws.
    const ScopeExit quit(Quit);
    if (screen) {
        Showcase::Show(*screen);
        Player::RunFrames(3);
        return script.Play();
    }
    const auto& startUp = Scene::Root().AddChild("StartUp").AddComponent<RedirectToGameScene>();
    Player::WaitUntilSettled();
    // Settling can also mean that the error dialog shows. A failed start-up ends the run here,
    // before the first line of the script is read.
    if (startUp.Failure) throw Error(*startUp.Failure);
    script.Play();
}

void Run(int argc, char** argv) {
    const CommandLine arguments(argc, argv, {"--data-dir", "--size", "--seed", "--screen"}, {"--help", "--window"});
    if (arguments.Has("--help")) return fmt::print("{}\n{}{}", USAGE, DescribeCommands(), Script::DescribeWords());
    if (!arguments.Has("--data-dir") || arguments.Operands().size() != 1)
        throw UsageError("name a data folder and one script");
    const std::optional<int> seed = ParseNumber<int>(arguments.Value("--seed").value_or("1"));
    if (!seed) throw UsageError("the seed must be a whole number");
    Display::Current().Size = ParseScreenSize(arguments.Value("--size").value_or("1280x720"));

    const std::string& scriptName = arguments.Operands().front();
    std::ifstream file(scriptName);
    // On some platforms a folder can be opened as a stream and fails only on reading, hence the
    // separate test.
    if (scriptName != "-" && !(file && !Files::FolderExists(scriptName)))
        throw UsageError("cannot read {}", scriptName);

    const std::optional<std::string> screen = arguments.Value("--screen");
    if (screen && !Files::Exists(*screen)) throw UsageError("cannot read {}", *screen);

    // Must come before StartClock, which reads the calendar from the preferences in this folder.
    const DataFolder data(*arguments.Value("--data-dir"));
    const bool isShown = arguments.Has("--window");
    // Created even without --window, since the script needs a Window to pass to its commands.
    Window window("playtest", Display::Current().Size, isShown ? Window::Kind::OnScreen : Window::Kind::OffScreen);
    if (isShown) Player::ShowIn(&window);
    StartClock(*seed);
    RandomGenerator::Seed(*seed);
    Monkey::Seed(*seed);
    Log::PrintFrom(LogKind::Warning);

    Script script(scriptName == "-" ? std::cin : file, scriptName, window);
    ExceptionWatch watch(script);
    Play(script, screen);
    // Reached when the script itself did not fail. A logged exception still fails the run, while
    // an error thrown by Play takes precedence over it.
    if (const std::optional<std::string> failure = watch.First()) throw Error(*failure);
}

}  // namespace
}  // namespace rz

int main(int argc, char** argv) {
    // A reader that has gone away is no reason to lose the game.
    std::signal(SIGPIPE, SIG_IGN);
    return rz::RunProgram("playtest", rz::USAGE, [&] { rz::Run(argc, argv); });
}

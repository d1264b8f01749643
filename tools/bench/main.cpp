#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "HeadlessGame.h"
#include "LargestBattle.h"
#include "Yardstick.h"
#include "app/CommandLine.h"
#include "core/clock/GameTimeManager.h"
#include "core/islands/IslandManager.h"
#include "core/save/SavegameManager.h"
#include "desktop/Process.h"
#include "desktop/Window.h"
#include "empire/Census.h"
#include "empire/Empire.h"
#include "foundation/json/JsonFiles.h"
#include "foundation/math/TimeUnits.h"
#include "military/battle/BattleManager.h"
#include "platform/base/Strings.h"
#include "platform/controls/Controls.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/DrawList.h"
#include "platform/system/Display.h"
#include "platform/system/Time.h"
#include "ui/shell/EnumDialog.h"
#include "ui/shell/UIManager.h"
#include "world/generation/MapGeneratorSettings.h"

namespace rz {
namespace {

constexpr std::string_view USAGE =
    R"(usage: bench [--scale F] [--days D] [--in-process] [--empire DIR [--window] | --write-empire DIR] [--benchmark_...]
  --scale F            the size of the empire; 1 is twelve islands
  --days D             the absence that is replayed, 7 unless given
  --empire DIR         measure on an empire written before, and leave out the one twice as large
  --window             only load that empire drawing into an off-screen window, and tell the peak memory
  --write-empire DIR   only save the empire in a new data folder, for the --data-dir of rovodazer and playtest
  --in-process         replay in the bench's own process, for a profiler, rather than each replay in a fresh one
Otherwise it builds the empire (and one twice as large) in temporary folders and measures the replay against a bare
heap of timers, loading, saving, generating and the preview of the largest battle. Each replay runs behind the real
loading screen in a fresh process of its own, as a player's start does: replay/empire is the clock's time in it and
replay/loading_screen the whole, both from the same run. The options of the measuring library pass through: on a busy
machine, --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true runs everything five times by turns,
and the lines at the end tell the medians.
)";

constexpr double LARGEST_SCALE = 20;
/// Events the yardstick fires per measured run.
constexpr std::int64_t YARDSTICK_EVENTS = 2'000'000;

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void WriteEmpire(const FilePath& folder, double scale) {
    if (!Files::List(folder).empty()) throw Error("{} is not empty", folder.string());
    HeadlessGame game(folder);
    Empire::Build(scale);
    game.RunFrames();
    if (!SavegameManager::Instance()->SaveGame()) throw Error("the empire could not be saved");
    fmt::print("{}\n", Census::Take().ToString());
}

FilePath TemporaryFolder(std::string_view name) {
    std::string pattern = (std::filesystem::temp_directory_path() / fmt::format("rovodazer-{}-XXXXXX", name)).string();
    if (!mkdtemp(pattern.data())) throw Error("no temporary folder for {}", name);
    return pattern;
}

/// A copy of a written empire that a measurement may change.
class EmpireCopy {
public:
    explicit EmpireCopy(const FilePath& empire) : Folder(TemporaryFolder("copy")) {
        try {
            std::filesystem::copy(empire, Folder, std::filesystem::copy_options::recursive);
        } catch (...) {
            std::filesystem::remove_all(Folder);
            throw;
        }
    }
    EmpireCopy(const EmpireCopy&) = delete;
    ~EmpireCopy() { std::filesystem::remove_all(Folder); }

    FilePath Folder;
};

/// What the lines at the end tell. With repetitions of the benchmarks, each is the median of its runs: on a shared
/// machine a single run of a replay can take a tenth longer than the next, and runs by turns
/// (`--benchmark_enable_random_interleaving=true`) meet the same neighbours.
struct Figures {
    std::vector<double> NanosecondsPerHeapEvent;
    std::vector<double> ReplaySeconds;
    std::int64_t ReplayEvents = 0;
    /// The peak memory of the week's replay, when it ran in a process of its own.
    double ReplayPeakMebibytes = 0;
    std::vector<double> LoadingScreenSeconds;
    std::vector<double> TwiceSeconds;
};

double Median(std::vector<double> runs) {
    if (runs.empty()) return 0;
    const auto middle = runs.begin() + static_cast<std::ptrdiff_t>(runs.size() / 2);
    std::nth_element(runs.begin(), middle, runs.end());
    if (runs.size() % 2 != 0) return *middle;
    return (*middle + *std::max_element(runs.begin(), middle)) / 2;
}

Figures figures;

void MeasureYardstick(benchmark::State& state) {
    double nanoseconds = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        benchmark::DoNotOptimize(Yardstick::Fire(YARDSTICK_EVENTS));
        const double seconds = SecondsSince(start);
        state.SetIterationTime(seconds);
        nanoseconds = seconds * 1e9 / YARDSTICK_EVENTS;
    }
    figures.NanosecondsPerHeapEvent.push_back(nanoseconds);
    state.counters["ns_per_event"] = nanoseconds;
}

/// What one replay of the absence behind the loading screen took.
struct Replayed {
    /// The clock's own time in it: the replay, without the frames of the loading screen between its batches.
    double Seconds = 0;
    /// From going away to the live world, as the player waits for it.
    double WholeSeconds = 0;
    std::int64_t Events = 0;
    double PeakMebibytes = 0;
};

/// The peak resident memory of this process's own image. The system's usage figures would keep, across the start of
/// a replay in a process of its own, the peak of the bench that started it.
double PeakMebibytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        double kibibytes = 0;
        if (line.starts_with("VmHWM:") && std::istringstream(line.substr(6)) >> kibibytes) return kibibytes / 1024;
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

/// Replays the absence as the player meets it after a start: through the real loading screen, frame by frame.
Replayed Replay(const FilePath& empire, double days) {
    const EmpireCopy copy(empire);
    HeadlessGame game(copy.Folder);
    const GameTimeManager& clock = *GameTimeManager::Instance();
    const std::int64_t eventsBefore = clock.EventsRun();
    const double millisecondsBefore = clock.ReplayMilliseconds();
    const auto start = Clock::now();
    game.GoAway(days * SECONDS_PER_DAY);
    const double wholeSeconds = SecondsSince(start);
    return {(clock.ReplayMilliseconds() - millisecondsBefore) / 1000, wholeSeconds, clock.EventsRun() - eventsBefore,
            PeakMebibytes()};
}

constexpr std::string_view REPLAYED = "replayed ";

/// What `--replay-alone` runs: one replay, told on a line of its own for the process that started it.
void ReplayAlone(const FilePath& empire, double days) {
    const Replayed replayed = Replay(empire, days);
    fmt::print("{}{} {} {} {}\n", REPLAYED, replayed.Seconds, replayed.WholeSeconds, replayed.Events,
               replayed.PeakMebibytes);
}

FilePath ThisProgram() {
    return std::filesystem::read_symlink("/proc/self/exe");
}

/// The bench started again with other arguments, its output collected.
Process StartItself(std::vector<std::string> arguments, std::string_view purpose) {
    arguments.insert(arguments.begin(), ThisProgram().string());
    std::optional<Process> process = Process::Start(std::move(arguments), Process::Output::Collected);
    if (!process) throw Error("the bench could not start itself to {}", purpose);
    return std::move(*process);
}

/// What the process told, once it has ended.
std::string Finish(Process& process, std::string_view purpose) {
    std::optional<bool> succeeded;
    while (!(succeeded = process.Poll())) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    if (!*succeeded) throw Error("the bench failed to {}", purpose);
    return process.Collected();
}

/// A player's start loads the slot into a fresh process. The bench's own heap has held empires, frames and battles
/// by then, and a game loaded into it lies the more scattered and replays slower, by up to a half: so each replay
/// runs in a process of its own.
Replayed ReplayInProcessOfItsOwn(const FilePath& empire, double days) {
    const std::string purpose = fmt::format("replay {}", empire.string());
    Process child = StartItself({"--replay-alone", empire.string(), "--days", fmt::format("{}", days)}, purpose);
    const std::string told = Finish(child, purpose);
    const std::size_t line = told.rfind(REPLAYED);
    if (line == std::string::npos) throw Error("the bench failed to {}", purpose);
    Replayed replayed;
    std::istringstream figures(told.substr(line + REPLAYED.size()));
    if (!(figures >> replayed.Seconds >> replayed.WholeSeconds >> replayed.Events >> replayed.PeakMebibytes))
        throw Error("the bench told no figures when it was to {}", purpose);
    return replayed;
}

bool replaysInProcess = false;

/// The rows of the replays: the week's on the clock, the same week as the loading screen shows it, and the week of
/// the empire twice as large on the clock.
enum class ReplayRow { Week, LoadingScreen, Twice };

/// One replay of the week gives the figures of both its rows, so that the two come from the same run. Whichever row
/// comes first replays, and the other then tells its figure; with repetitions taken by turns, each replay still
/// serves one run of each row.
class WeekReplays {
public:
    Replayed Take(ReplayRow row, const FilePath& empire, double days) {
        std::deque<Replayed>& waiting = row == ReplayRow::LoadingScreen ? LoadingScreenWaiting : WeekWaiting;
        if (waiting.empty()) {
            const Replayed replayed = Run(empire, days);
            WeekWaiting.push_back(replayed);
            LoadingScreenWaiting.push_back(replayed);
        }
        const Replayed replayed = waiting.front();
        waiting.pop_front();
        return replayed;
    }

    static Replayed Run(const FilePath& empire, double days) {
        return replaysInProcess ? Replay(empire, days) : ReplayInProcessOfItsOwn(empire, days);
    }

private:
    std::deque<Replayed> WeekWaiting;
    std::deque<Replayed> LoadingScreenWaiting;
};

WeekReplays weekReplays;

void MeasureReplay(benchmark::State& state, const FilePath& empire, double days, ReplayRow row) {
    for (auto _ : state) {
        const Replayed replayed =
            row == ReplayRow::Twice ? WeekReplays::Run(empire, days) : weekReplays.Take(row, empire, days);
        const double seconds = row == ReplayRow::LoadingScreen ? replayed.WholeSeconds : replayed.Seconds;
        state.SetIterationTime(seconds);
        state.counters["events"] = static_cast<double>(replayed.Events);
        state.counters["ns_per_event"] =
            seconds * 1e9 / static_cast<double>(std::max<std::int64_t>(replayed.Events, 1));
        switch (row) {
            case ReplayRow::Week:
                figures.ReplaySeconds.push_back(seconds);
                figures.ReplayEvents = replayed.Events;
                if (!replaysInProcess) figures.ReplayPeakMebibytes = replayed.PeakMebibytes;
                break;
            case ReplayRow::LoadingScreen: figures.LoadingScreenSeconds.push_back(seconds); break;
            case ReplayRow::Twice: figures.TwiceSeconds.push_back(seconds); break;
        }
    }
}

void MeasureStart(benchmark::State& state, const std::optional<FilePath>& empire) {
    for (auto _ : state) {
        const FilePath folder = TemporaryFolder("start");
        if (empire) std::filesystem::copy(*empire, folder, std::filesystem::copy_options::recursive);
        {
            const auto start = Clock::now();
            const HeadlessGame game(folder);
            state.SetIterationTime(SecondsSince(start));
        }
        std::filesystem::remove_all(folder);
    }
}

/// The part of a save that the frame does: the document is captured, and a task writes it.
void MeasureSave(benchmark::State& state, const FilePath& empire) {
    const EmpireCopy copy(empire);
    const HeadlessGame game(copy.Folder);
    for (auto _ : state) {
        const auto start = Clock::now();
        const std::optional<std::string> document = SerializeToMemoryStream(*SavegameManager::Instance());
        state.SetIterationTime(SecondsSince(start));
        if (!document) throw Error("the empire could not be serialised");
        state.counters["bytes"] = static_cast<double>(document->size());
    }
}

/// Both battles of the preview that the attack dialog shows, on the largest battle there can be.
void MeasureBattlePreview(benchmark::State& state, const FilePath& empire) {
    const EmpireCopy copy(empire);
    const HeadlessGame game(copy.Folder);
    LargestBattle::Prepare();
    BattleManager& battles = *BattleManager::Instance();
    for (auto _ : state) {
        const auto start = Clock::now();
        battles.ComputeBattlePreview();
        state.SetIterationTime(SecondsSince(start));
    }
    state.counters["attackers"] = battles.AssignedUnitsCount() + battles.AssignedSupportersCount();
    state.SetLabel(LargestBattle::Describe());
}

void MeasureGeneration(benchmark::State& state) {
    const FilePath folder = TemporaryFolder("generate");
    {
        const HeadlessGame game(folder);
        MapGeneratorSettings settings;
        settings.MapSize = {40, 40};
        for (auto _ : state) {
            const auto start = Clock::now();
            benchmark::DoNotOptimize(IslandManager::Instance()->GenerateIsland(settings, false));
            state.SetIterationTime(SecondsSince(start));
        }
    }
    std::filesystem::remove_all(folder);
}

/// A frame of the live world with a dialog open, up to the draw lists: the host only has to rasterise them.
void MeasureFrame(benchmark::State& state, const FilePath& empire, EnumDialog dialog) {
    const EmpireCopy copy(empire);
    HeadlessGame game(copy.Folder);
    if (dialog != EnumDialog::None) UIManager::Instance()->OpenDialog(dialog);
    // A save that the load or the dialog asked for is a frame of its own, measured apart: it has passed first.
    constexpr int MOST_FRAMES_TO_SAVE = 60 * 60;
    for (int frame = 0;
         frame < MOST_FRAMES_TO_SAVE && (SavegameManager::IsSavePending() || SavegameManager::IsSavingGame); ++frame) {
        game.RunFrames(1);
    }
    game.RunFrames(10);
    DrawList list;
    for (auto _ : state) {
        const auto start = Clock::now();
        game.RunFrames(1);
        list.Clear();
        if (!Display::Current().IsHurrying) Camera::Main().Draw(list);
        Controls::Draw(list);
        state.SetIterationTime(SecondsSince(start));
        state.counters["draw_calls"] = static_cast<double>(list.Batches().size());
    }
}

/// The game as the player has it: the window exists before the slot loads, and every frame is drawn into it.
void MeasureWindow(const FilePath& empire) {
    constexpr int FRAMES_IN_PLAY = 30;
    const EmpireCopy copy(empire);
    Display::Current().Size = {1280, 720};
    Window window("bench", Display::Current().Size, Window::Kind::OffScreen);
    HeadlessGame game(copy.Folder, [&] { window.PresentFrame(); });
    game.RunFrames(FRAMES_IN_PLAY);
    fmt::print("peak memory with a window {:.0f} MiB\n", PeakMebibytes());
}

void Measure(const std::optional<FilePath>& given, double scale, double days, int argc, char** argv) {
    const auto runStart = Clock::now();
    std::optional<FilePath> twice;
    const FilePath empire = given ? *given : TemporaryFolder("empire");
    if (!given) {
        // The larger empire is written meanwhile by a process of its own.
        twice = TemporaryFolder("empire-twice");
        const std::string purpose = "write the empire twice as large";
        Process writer =
            StartItself({"--write-empire", twice->string(), "--scale", fmt::format("{}", 2 * scale)}, purpose);
        WriteEmpire(empire, scale);
        fmt::print("{}", Finish(writer, purpose));
    }

    benchmark::RegisterBenchmark("yardstick/heap", MeasureYardstick)->UseManualTime()->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("start/new_game", MeasureStart, std::nullopt)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
    benchmark::RegisterBenchmark("start/empire", MeasureStart, empire)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
    benchmark::RegisterBenchmark("save/serialise_empire", MeasureSave, empire)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(5);
    // The capital, the 40x40 island, is the one in view.
    for (const EnumDialog dialog : {EnumDialog::None, EnumDialog::IslandStorage, EnumDialog::Construction,
                                    EnumDialog::Population, EnumDialog::Research, EnumDialog::Statistics}) {
        benchmark::RegisterBenchmark(fmt::format("frame/{}", EnumName(dialog)).c_str(), MeasureFrame, empire, dialog)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(30);
    }
    benchmark::RegisterBenchmark("generate/island_40x40", MeasureGeneration)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(5);
    benchmark::RegisterBenchmark("battle/largest_preview", MeasureBattlePreview, empire)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(5);
    benchmark::RegisterBenchmark("replay/empire", MeasureReplay, empire, days, ReplayRow::Week)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    benchmark::RegisterBenchmark("replay/loading_screen", MeasureReplay, empire, days, ReplayRow::LoadingScreen)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    if (twice) {
        benchmark::RegisterBenchmark("replay/twice_the_empire", MeasureReplay, *twice, days, ReplayRow::Twice)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    }

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (twice) {
        std::filesystem::remove_all(empire);
        std::filesystem::remove_all(*twice);
    }

    fmt::print("peak memory {:.0f} MiB\n", PeakMebibytes());
    if (figures.ReplayPeakMebibytes > 0)
        fmt::print("peak memory of the replay {:.0f} MiB\n", figures.ReplayPeakMebibytes);
    const double replaySeconds = Median(figures.ReplaySeconds);
    const double loadingScreenSeconds = Median(figures.LoadingScreenSeconds);
    const double twiceSeconds = Median(figures.TwiceSeconds);
    const double heapNanoseconds = Median(figures.NanosecondsPerHeapEvent);
    const std::string medians =
        figures.ReplaySeconds.size() > 1 ? fmt::format(", medians of {} runs", figures.ReplaySeconds.size()) : "";
    if (twiceSeconds > 0 && replaySeconds > 0)
        fmt::print("twice the empire {:.2f} x the time{}\n", twiceSeconds / replaySeconds, medians);
    if (loadingScreenSeconds > 0 && replaySeconds > 0)
        fmt::print("behind the loading screen {:.2f} x the time{}\n", loadingScreenSeconds / replaySeconds, medians);
    fmt::print("the whole run took {:.0f} s\n", SecondsSince(runStart));
    if (figures.ReplayEvents == 0 || heapNanoseconds == 0) return;
    const double heapSeconds = heapNanoseconds * 1e-9 * static_cast<double>(figures.ReplayEvents);
    fmt::print("replay {:.2f} x heap, {} events, {:.2f} s{}\n", replaySeconds / heapSeconds, figures.ReplayEvents,
               replaySeconds, medians);
}

void Run(int argc, char** argv) {
    // The measuring library reads its own options; ours are the rest.
    std::vector<char*> ours{argv[0]};
    std::vector<char*> theirs{argv[0]};
    for (int index = 1; index < argc; ++index) {
        (std::string_view(argv[index]).starts_with("--benchmark_") ? theirs : ours).push_back(argv[index]);
    }
    const CommandLine arguments(static_cast<int>(ours.size()), ours.data(),
                                {"--scale", "--days", "--empire", "--write-empire", "--replay-alone"},
                                {"--help", "--window", "--in-process"});
    if (arguments.Has("--help")) return fmt::print("{}", USAGE);
    const std::optional<double> scale = ParseNumber<double>(arguments.Value("--scale").value_or("1"));
    if (!scale || !(*scale > 0 && *scale <= LARGEST_SCALE))
        throw UsageError("the scale must be above 0 and at most {}", LARGEST_SCALE);
    const std::optional<double> days = ParseNumber<double>(arguments.Value("--days").value_or("7"));
    if (!days || !(*days > 0 && *days <= 7)) throw UsageError("the days must be above 0 and at most 7");

    Log::PrintFrom(LogKind::Warning);
    if (arguments.Has("--write-empire")) return WriteEmpire(*arguments.Value("--write-empire"), *scale);
    if (arguments.Has("--replay-alone")) return ReplayAlone(*arguments.Value("--replay-alone"), *days);
    replaysInProcess = arguments.Has("--in-process");
    const std::optional<std::string> empire = arguments.Value("--empire");
    if (arguments.Has("--window")) {
        if (!empire) throw UsageError("--window measures an empire written before: name it with --empire");
        return MeasureWindow(*empire);
    }
    Measure(empire ? std::optional<FilePath>(*empire) : std::nullopt, *scale, *days, static_cast<int>(theirs.size()),
            theirs.data());
}

}  // namespace
}  // namespace rz

int main(int argc, char** argv) {
    return rz::RunProgram("bench", rz::USAGE, [&] { rz::Run(argc, argv); });
}

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <vector>

#include "HeadlessGame.h"
#include "LargestBattle.h"
#include "Yardstick.h"
#include "app/CommandLine.h"
#include "core/clock/GameTimeManager.h"
#include "core/islands/IslandManager.h"
#include "core/save/SavegameManager.h"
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
    R"(usage: bench [--scale F] [--days D] [--empire DIR [--window] | --write-empire DIR] [--benchmark_...]
  --scale F            the size of the empire; 1 is twelve islands
  --days D             the absence that is replayed, 7 unless given
  --empire DIR         measure on an empire written before, and leave out the one twice as large
  --window             only load that empire drawing into an off-screen window, and tell the peak memory
  --write-empire DIR   only save the empire in a new data folder, for the --data-dir of rovodazer and playtest
Otherwise it builds the empire (and one twice as large) in temporary folders and measures the replay against a bare
heap of timers, loading, saving, generating and the preview of the largest battle. The options of the measuring
library pass through.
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
        std::filesystem::copy(empire, Folder, std::filesystem::copy_options::recursive);
    }
    EmpireCopy(const EmpireCopy&) = delete;
    ~EmpireCopy() { std::filesystem::remove_all(Folder); }

    FilePath Folder;
};

struct Figures {
    double NanosecondsPerHeapEvent = 0;
    double ReplaySeconds = 0;
    std::int64_t ReplayEvents = 0;
};

Figures figures;

void MeasureYardstick(benchmark::State& state) {
    for (auto _ : state) {
        const auto start = Clock::now();
        benchmark::DoNotOptimize(Yardstick::Fire(YARDSTICK_EVENTS));
        const double seconds = SecondsSince(start);
        state.SetIterationTime(seconds);
        figures.NanosecondsPerHeapEvent = seconds * 1e9 / YARDSTICK_EVENTS;
    }
    state.counters["ns_per_event"] = figures.NanosecondsPerHeapEvent;
}

/// Replays the absence straight on the clock, or (`throughLoadingScreen`) as the player meets it after a start.
void MeasureReplay(benchmark::State& state, const FilePath& empire, double days, bool throughLoadingScreen,
                   bool record) {
    for (auto _ : state) {
        const EmpireCopy copy(empire);
        HeadlessGame game(copy.Folder);
        GameTimeManager& clock = *GameTimeManager::Instance();
        const std::int64_t eventsBefore = clock.EventsRun();
        const double seconds = days * SECONDS_PER_DAY;
        const auto start = Clock::now();
        if (throughLoadingScreen) {
            game.GoAway(seconds);
        } else {
            // As the loading screen replays it, in one go and without frames.
            clock.GoOffline();
            Time::Pass(seconds);
            clock.GoOnline();
        }
        const double elapsed = SecondsSince(start);
        state.SetIterationTime(elapsed);
        const std::int64_t events = clock.EventsRun() - eventsBefore;
        state.counters["events"] = static_cast<double>(events);
        state.counters["ns_per_event"] = elapsed * 1e9 / static_cast<double>(std::max<std::int64_t>(events, 1));
        if (record) figures = {figures.NanosecondsPerHeapEvent, elapsed, events};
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

double PeakMebibytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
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
    std::optional<FilePath> twice;
    const FilePath empire = given ? *given : TemporaryFolder("empire");
    if (!given) {
        WriteEmpire(empire, scale);
        twice = TemporaryFolder("empire-twice");
        WriteEmpire(*twice, 2 * scale);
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
    benchmark::RegisterBenchmark("replay/empire", MeasureReplay, empire, days, false, true)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    benchmark::RegisterBenchmark("replay/loading_screen", MeasureReplay, empire, days, true, false)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    if (twice) {
        benchmark::RegisterBenchmark("replay/twice_the_empire", MeasureReplay, *twice, days, false, false)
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
    if (figures.ReplayEvents == 0 || figures.NanosecondsPerHeapEvent == 0) return;
    const double heapSeconds = figures.NanosecondsPerHeapEvent * 1e-9 * static_cast<double>(figures.ReplayEvents);
    fmt::print("replay {:.2f} x heap, {} events, {:.2f} s\n", figures.ReplaySeconds / heapSeconds, figures.ReplayEvents,
               figures.ReplaySeconds);
}

void Run(int argc, char** argv) {
    // The measuring library reads its own options; ours are the rest.
    std::vector<char*> ours{argv[0]};
    std::vector<char*> theirs{argv[0]};
    for (int index = 1; index < argc; ++index) {
        (std::string_view(argv[index]).starts_with("--benchmark_") ? theirs : ours).push_back(argv[index]);
    }
    const CommandLine arguments(static_cast<int>(ours.size()), ours.data(),
                                {"--scale", "--days", "--empire", "--write-empire"}, {"--help", "--window"});
    if (arguments.Has("--help")) return fmt::print("{}", USAGE);
    const std::optional<double> scale = ParseNumber<double>(arguments.Value("--scale").value_or("1"));
    if (!scale || !(*scale > 0 && *scale <= LARGEST_SCALE))
        throw UsageError("the scale must be above 0 and at most {}", LARGEST_SCALE);
    const std::optional<double> days = ParseNumber<double>(arguments.Value("--days").value_or("7"));
    if (!days || !(*days > 0 && *days <= 7)) throw UsageError("the days must be above 0 and at most 7");

    Log::PrintFrom(LogKind::Warning);
    if (arguments.Has("--write-empire")) return WriteEmpire(*arguments.Value("--write-empire"), *scale);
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

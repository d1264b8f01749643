#include <fmt/format.h>

#include "HeadlessGame.h"
#include "app/CommandLine.h"
#include "core/save/SavegameManager.h"
#include "empire/Census.h"
#include "empire/Empire.h"
#include "platform/base/Strings.h"

namespace rz {
namespace {

constexpr std::string_view USAGE = R"(usage: bench [--scale F] --write-empire DIR
  --scale F            the size of the empire; 1 is twelve islands
  --write-empire DIR   save the empire in a new data folder, for the --data-dir of rovodazer and playtest
)";

constexpr double LARGEST_SCALE = 20;

void WriteEmpire(const FilePath& folder, double scale) {
    if (!Files::List(folder).empty()) throw Error("{} is not empty", folder.string());
    HeadlessGame game(folder);
    Empire::Build(scale);
    game.RunFrames();
    if (!SavegameManager::Instance()->SaveGame()) throw Error("the empire could not be saved");
    fmt::print("{}\n", Census::Take().ToString());
}

void Run(int argc, char** argv) {
    const CommandLine arguments(argc, argv, {"--scale", "--write-empire"}, {"--help"});
    if (arguments.Has("--help")) return fmt::print("{}", USAGE);
    const std::optional<double> scale = ParseNumber<double>(arguments.Value("--scale").value_or("1"));
    if (!scale || !(*scale > 0 && *scale <= LARGEST_SCALE))
        throw UsageError("the scale must be above 0 and at most {}", LARGEST_SCALE);
    if (!arguments.Has("--write-empire")) throw UsageError("name a folder");

    Log::PrintFrom(LogKind::Warning);
    WriteEmpire(*arguments.Value("--write-empire"), *scale);
}

}  // namespace
}  // namespace rz

int main(int argc, char** argv) {
    return rz::RunProgram("bench", rz::USAGE, [&] { rz::Run(argc, argv); });
}

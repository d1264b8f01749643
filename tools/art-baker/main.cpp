/*
 * Command line of the art baker, with two commands that each take three paths or patterns. Both
 * compose every drawing of the art folder; `bake` then paints through the cache into an atlas,
 * while `sheet` paints only the matching ones afresh. Wrong usage returns 2, and an exception from
 * any step is printed and returns 1.
 */
#include <regex>

#include "Atlas.h"
#include "Composer.h"
#include "ContactSheet.h"
#include "Support.h"

namespace rz::art {
namespace {

constexpr const char* USAGE = R"(usage: art-baker bake ART CACHE ATLAS    bake the folder ART into the folder ATLAS
       art-baker sheet ART PATTERN PNG   a contact sheet of the sprites whose name or file starts with PATTERN,
                                         a regular expression
)";
constexpr size_t BYTES_PER_MEGABYTE = 1'000'000;

void Bake(const std::string& art, const std::string& cache, const std::string& atlas) {
    const std::vector<Drawing> drawings = Compose(Library(art));
    // The paintings point into `drawings`, which therefore has to stay alive until the atlas is
    // written.
    const size_t pixels = WriteAtlas(PaintCached(drawings, cache), atlas);
    fmt::print("{} sprites, {} MB unpacked in a look\n", drawings.size(),
               pixels * sizeof(uint32_t) / BYTES_PER_MEGABYTE);
}

void WriteSheet(const std::string& art, const std::string& pattern, const std::string& png) {
    // The group ties the anchor to every alternative: `^(ship|house)` matches both only at the
    // start, whereas `^ship|house` would find `house` anywhere.
    const std::regex start("^(" + pattern + ")");
    std::vector<Drawing> drawings = Compose(Library(art));
    // Filtering comes before painting, which saves the work and keeps the paintings' pointers into
    // the vector valid.
    std::erase_if(drawings, [&](const Drawing& drawing) {
        return !std::regex_search(drawing.Name, start) && !std::regex_search(drawing.Sheet, start);
    });
    if (drawings.empty()) Fail("no sprite matches {}", pattern);
    MakeContactSheet(Paint(drawings)).WritePng(png);
}

}  // namespace
}  // namespace rz::art

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() != 4 || (arguments[0] != "bake" && arguments[0] != "sheet")) {
        fmt::print(stderr, "{}", rz::art::USAGE);
        return 2;
    }
    try {
        (arguments[0] == "bake" ? rz::art::Bake : rz::art::WriteSheet)(arguments[1], arguments[2], arguments[3]);
    } catch (const std::exception& error) {
        fmt::print(stderr, "art-baker: {}\n", error.what());
        return 1;
    }
    return 0;
}

/*
 * Runs the content check from the command line, prints each problem on its own line and ends with
 * a summary. The exit status is 0 without problems, 1 if there are some or the content can't be
 * read, and 2 for wrong arguments.
 */
#include <fmt/format.h>

#include "content-check/Report.h"
#include "content-check/Rules.h"
#include "platform/graphics/Sprites.h"

namespace {

int Check(bool withReport) {
    const rz::Catalog catalog(rz::ContentSources::Shipped());
    if (withReport) fmt::print("{}", rz::PacingReport(catalog));
    const rz::Problems problems = rz::CheckContent(catalog);
    for (const std::string& problem : problems) fmt::print("{}\n", problem);
    fmt::print("{} entities, {} researches, {} units, {} ships, {} pictures, {} problems\n", catalog.Entities.size(),
               catalog.Researches.size(), catalog.Units.size(), catalog.Ships.size(), rz::Sprites::All().size(),
               problems.size());
    // Scripts can rely on this status: a single problem is enough to fail the run.
    return problems.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    // The count is tested first, so argv[1] is read only if it exists.
    const bool withReport = argc == 2 && std::string_view(argv[1]) == "--report";
    if (argc > 1 && !withReport) {
        fmt::print(stderr, "usage: content-check [--report]\n");
        return 2;
    }
    // Loading the catalog, the report and the rules all run inside, so an exception from them
    // becomes a message and status 1.
    try {
        return Check(withReport);
    } catch (const std::exception& error) {
        fmt::print("{}\nThe content could not be read.\n", error.what());
        return 1;
    }
}

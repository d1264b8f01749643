/*
 * Turns the content sources into filled managers: it merges all records into one document, then
 * runs the reading steps on it in a fixed order.
 */
#include "app/content/ContentReader.h"

#include "app/content/ContentReading.h"
#include "platform/graphics/Sprites.h"

namespace rz {

Looks Looks::Of(std::string_view folder, std::string_view name) {
    const std::string path = fmt::format("{}/{}", folder, name);
    // The plain picture is fetched with `Get`, the optional ".orc" one with `Find`, which may give
    // null.
    return {Sprites::Get(path), Sprites::Find(path + ".orc")};
}

void ReadContent(const ContentSources& sources, SceneObject& managers) {
    const ContentDocument document(sources);
    // `reading` refers to the document, which must outlive it. The index starts empty, and only
    // the first two steps can change it, since the later ones get `reading` as const.
    ContentReading reading{document, managers, {}};
    DeclareEntities(reading);
    ReadTiers(reading);
    ReadEntities(reading);
    ReadRegions(reading);
    ReadResearch(reading);
    ReadUnits(reading);
    ReadShips(reading);
    ReadPerks(reading);
    ReadGameSettings(reading);
    FillGoodLists(reading);
    FillIconTables(reading);
    ReadNameLists(sources, managers);
}

}  // namespace rz

/*
 * Loads the word lists from which islands, ships, routes and savegames get their names. For each
 * content folder it looks in the neighbouring text/names folder and adds what it finds to the
 * generators, so several folders add up instead of replacing each other.
 */
#include "app/content/ContentReading.h"
#include "core/islands/IslandManager.h"
#include "core/save/SavegameManager.h"
#include "foundation/translation/LocalizedNameGenerator.h"
#include "platform/system/Files.h"
#include "world/routes/RouteManager.h"
#include "world/ships/ShipManager.h"

namespace rz {
namespace {

constexpr std::string_view PREFIXES = ".prefixes.txt";
constexpr std::string_view SUFFIXES = ".suffixes.txt";

NameGenerator& ListsOfLanguage(LocalizedNameGenerator& generator, const std::string& language) {
    std::vector<NameGenerator>& all = generator.localizedNameGenerators;
    const auto found = std::ranges::find(all, language, &NameGenerator::languageCode);
    // The reference points into the vector, and adding another language may move the elements. Use
    // it before the next call.
    return found != all.end() ? *found : all.emplace_back(NameGenerator{language, {}, {}});
}

TextAsset ReadList(const FilePath& file) {
    return {file.stem().string(), Files::Read(file)};
}

/// Takes every pair "kind.language.prefixes.txt" and "kind.language.suffixes.txt". Further pairs of one language
/// put any word after the language.
void ReadLists(const FilePath& folder, const std::string& kind, LocalizedNameGenerator& generator) {
    for (const FileInfo& file : Files::List(folder, ".txt")) {
        const std::string name = file.Path.filename().string();
        // The dot belongs to the test, so a kind does not also match a longer word that begins
        // with it.
        if (!name.starts_with(kind + ".") || !name.ends_with(PREFIXES)) continue;
        const std::size_t language = kind.size() + 1;
        // For "ships.en.prefixes.txt" the language starts at 6 and the next dot is at 8, which
        // gives "en".
        NameGenerator& lists = ListsOfLanguage(generator, name.substr(language, name.find('.', language) - language));
        lists.prefixes.push_back(ReadList(file.Path));
        // The partner's name is derived, not searched for: "ships.en.prefixes.txt" loses its
        // ending and becomes "ships.en.suffixes.txt". A suffix file without a prefix file is never
        // looked at.
        lists.suffixes.push_back(ReadList(folder / name.substr(0, name.size() - PREFIXES.size()).append(SUFFIXES)));
    }
}

}  // namespace

void ReadNameLists(const ContentSources& sources, SceneObject& managers) {
    for (const FilePath& content : sources.Folders) {
        // Worked out on the path's text alone: "data/content" becomes "data/text/names".
        const FilePath folder = (content / ".." / "text" / "names").lexically_normal();
        ReadLists(folder, "islands", managers.Require<IslandManager>().IslandNameGenerator);
        ReadLists(folder, "ships", managers.Require<ShipManager>().ShipNameGenerator);
        ReadLists(folder, "routes", managers.Require<RouteManager>().RouteNameGenerator);
        ReadLists(folder, "slots", managers.Require<SavegameManager>().SavegameNameGenerator);
    }
}

}  // namespace rz

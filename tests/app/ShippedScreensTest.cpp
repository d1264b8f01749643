/*
 * Checks the screens that ship with the game: that they can be built in portrait and landscape,
 * and that the texts they name exist in English and German. The first test builds real scene
 * objects, the second only expands the markup and walks through its nodes.
 */
#include <regex>

#include "app/screens/Formula.h"
#include "app/screens/Screens.h"
#include "foundation/translation/TranslationManager.h"
#include "platform/scene/Scene.h"
#include "platform/screens/ScreenBuilder.h"
#include "support/EngineTest.h"
#include "ui/shell/InterfaceRoots.h"

namespace rz {
namespace {

using ShippedScreens = EngineTest;

// There is no expectation here: the test passes when nothing throws.
TEST_F(ShippedScreens, BuildCompletelyInBothOrientations) {
    const auto builder = Screens::MakeBuilder(Screens::ReadShipped());
    builder->IsEager = true;
    SceneObject parent("Dormant");
    for (const Orientation orientation : {Orientation::Portrait, Orientation::Landscape})
        InterfaceRoots::Find(builder->Build(parent, "Shell", orientation));
    builder->Build(parent, "StatisticsExport", Orientation::Landscape);
}

// Walks the node and its children. One value may hold several keys, as in '{A ? @Yes : @No}', and
// each is looked up in both languages. A failure names the file and line of the attribute.
void ExpectTranslated(const ScreenNode& node) {
    static const std::regex KEY(R"(@([\w:/]+))");
    for (const ScreenAttribute& attribute : node.Attributes) {
        const std::string& value = attribute.Value;
        if (value.find('@') == value.npos) continue;
        for (std::sregex_iterator match(value.begin(), value.end(), KEY), end; match != end; ++match) {
            const TextKey key(match->str(1));
            for (const char* language : {"en", "de"}) {
                std::string text;
                EXPECT_TRUE(TranslationManager::Instance()->TryTranslate(key.Table, key.Key, text, language, false))
                    << *attribute.Place.File << ":" << attribute.Place.Line << ": " << key.Key << " in " << language;
            }
        }
    }
    for (const ScreenNode& child : node.Children) ExpectTranslated(child);
}

TEST_F(ShippedScreens, UseOnlyTextsThatExistInEnglishAndGerman) {
    SceneObject& managers = Scene::Root().AddDormantChild("Managers");
    auto& translations = managers.AddComponent<TranslationManager>();
    translations.AvailableLanguages = {"en", "de"};
    // The file name without its ending becomes the name of the table.
    for (const FileInfo& table : Files::List(Files::AssetFolder() / "text", ".csv"))
        translations.LanguageTables.push_back({table.Path.stem(), Files::Read(table.Path)});
    managers.Create();

    const ScreenLibrary library = Screens::ReadShipped();
    // Expanded once for each orientation, so that a text used in just one of them is checked too.
    for (const Orientation orientation : {Orientation::Portrait, Orientation::Landscape}) {
        for (const char* screen : {"Shell", "StatisticsExport"})
            ExpectTranslated(ScreenExpander(library, orientation).Expand(screen));
    }
}

}  // namespace
}  // namespace rz

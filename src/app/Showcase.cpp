/*
 * Shows a single screen file on sample values, with only the binding tree, the translations and
 * the showcase itself as managers. `Show` sets these up, then builds the screen. `Refresh` writes
 * all values and commands below the node "Test"; each command changes a member and calls `Refresh`
 * again, as does a change of language. `Numbers` holds the state of the rows, and `RowCount` is
 * derived from it.
 */
#include "app/Showcase.h"

#include "app/screens/Screens.h"
#include "foundation/binding/LiveBindingManager.h"
#include "foundation/translation/TranslationManager.h"
#include "platform/graphics/Sprites.h"
#include "platform/scene/Scene.h"
#include "platform/screens/ScreenBuilder.h"
#include "platform/screens/ScreenLibrary.h"
#include "platform/system/Display.h"

namespace rz {
namespace {

constexpr int ROW_MAX = 40;

}  // namespace

Showcase& Showcase::Show(const FilePath& screenFile) {
    // The object stays dormant until `Create`, so that the languages and text tables are in place
    // before any component is created.
    SceneObject& managers = Scene::Root().AddDormantChild("Showcase");
    managers.AddComponent<LiveBindingManager>();
    auto& translations = managers.AddComponent<TranslationManager>();
    translations.AvailableLanguages = {"en", "de"};
    for (const FileInfo& table : Files::List(Files::AssetFolder() / "text", ".csv")) {
        translations.LanguageTables.push_back({table.Path.stem(), Files::ReadText(table.Path)});
    }
    auto& showcase = managers.AddComponent<Showcase>();
    managers.Create();

    ScreenLibrary library;
    library.AddFile(screenFile.stem().string(), Files::Read(screenFile));
    // The orientation is chosen once, here. A square display counts as landscape.
    const Vec2i size = Display::Current().Size;
    Screens::MakeBuilder(std::move(library))
        ->Build(Scene::Root(), screenFile.stem().string(),
                size.y > size.x ? Orientation::Portrait : Orientation::Landscape);
    return showcase;
}

void Showcase::OnCreate() {
    // `RowCount` is read here as the wanted number of rows; from then on `Refresh` sets it from
    // `Numbers`. The default of 3 gives 0, 7 and 14.
    for (int row = 0; row < RowCount; ++row) Numbers.push_back(row * 7 % ROW_MAX);
    // The event is reached through the class and keeps a pointer to this object, so `OnDestroy`
    // has to unsubscribe, or a later change of language would call into a destroyed showcase.
    TranslationManager::OnLanguageChanged.Subscribe<&Showcase::Refresh>(this);
    Refresh();
}

void Showcase::OnDestroy() {
    TranslationManager::OnLanguageChanged.Unsubscribe<&Showcase::Refresh>(this);
}

void Showcase::Refresh() {
    // This comes first, since the values and the list below rely on `RowCount` matching `Numbers`.
    RowCount = static_cast<int>(Numbers.size());
    LiveBindingNode& node = LiveBindingManager::T("Test");
    // The cast comes before the division, so 3 rows give a progress of 0.3 and not 0. Above 10
    // rows the value exceeds 1.
    node.UpdateString(Name, "Name")
        .UpdateFloat(static_cast<float>(RowCount) / 10, "Progress")
        .UpdateSprite(Sprites::Get("ui/AppIcon"), "Picture")
        .UpdateBool(RowCount == 0, "IsPoor")
        .UpdateInt(RowCount, "RowCount")
        .UpdateInt(Bought, "Bought")
        .UpdateInt(Submitted, "Submitted")
        .UpdateInt(Selected, "Selected")
        .UpdateString(TranslationManager::Instance()->CurrentLanguage(), "Language")
        .UpdateEvent(
            [this] {
                // The purchase is counted even when no row is left to take away.
                ++Bought;
                if (!Numbers.empty()) Numbers.pop_back();
                Refresh();
            },
            "OnBuy")
        .UpdateEvent(
            [this] {
                // The new number follows the same rule as in `OnCreate`, with the size before the
                // insertion as its row: a fourth row gets 3 * 7 = 21, a seventh gets 42 % 40 = 2.
                Numbers.push_back(static_cast<int>(Numbers.size()) * 7 % ROW_MAX);
                Refresh();
            },
            "OnMore");
    // One node carries two events: the one with a string keeps the typed text, the plain one
    // counts a submission and leaves `Name` as it is.
    node.T("OnName")
        .UpdateEventWithStringParameter([this](const std::string& typed) {
            Name = typed;
            Refresh();
        })
        .UpdateEvent([this] {
            ++Submitted;
            Refresh();
        });
    // The node "Option" holds the switch's state itself, and its command "OnToggle" lies below it.
    node.T("Option").UpdateBool(Option).UpdateEvent(
        [this] {
            Option = !Option;
            Refresh();
        },
        "OnToggle");
    node.UpdateProceduralList(
        RowCount,
        [this](LiveBindingNode& row, int index) {
            row.UpdateInt(Numbers[static_cast<std::size_t>(index)], "Number")
                .UpdateInt(ROW_MAX, "Max")
                .UpdateEvent(
                    [this, index] {
                        Selected = index;
                        Refresh();
                    },
                    "OnSelect")
                .UpdateEventWithIntParameter(
                    [this, index](int number) {
                        // The handler keeps the index it was made with, while "OnBuy" may since
                        // have shortened `Numbers`. A number for a row that is gone is dropped.
                        if (index >= static_cast<int>(Numbers.size())) return;
                        Numbers[static_cast<std::size_t>(index)] = number;
                        Refresh();
                    },
                    "OnNumber");
        },
        "Rows");
}

}  // namespace rz

/*
 * Checks which text a language, an override and the device culture lead to, and what appears when
 * a text is absent or broken. Tests open a translation manager over a small table and then ask
 * through the static Trans and Helper functions, so the manager opened last is the one that
 * answers. The player's language choice is kept in the preferences and outlives a reopening. Name
 * generators and text assets are built by hand and follow the current language.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>
#include <string>

#include "foundation/Helper.h"
#include "foundation/translation/LocalizedNameGenerator.h"
#include "foundation/translation/LocalizedTextAsset.h"
#include "foundation/translation/Trans.h"
#include "foundation/translation/TranslationManager.h"
#include "platform/scene/Scene.h"
#include "platform/system/Culture.h"
#include "platform/system/Preferences.h"
#include "support/EngineTest.h"

namespace rz {
namespace {

// Rows may be shorter than the header; their absent cells count as untranslated. Broken asks for
// two arguments on purpose, and the Time keys serve the human-readable durations.
constexpr std::string_view STRINGS = R"(Key,en,de,fr,en_orc_x,xx
Hut,Hut,Hütte,Cabane,Den,?
Well,Well,,,Mudhole
Ships,{0} has {1:p:one ship|{} ships},,{0} a {1:p:un navire|{} navires}
Broken,{0} of {1}
Time/Days,{0:p:a day|{} days}
Time/Hours,{0:p:an hour|{} hours}
Time/Minutes,{0:p:a minute|{} minutes}
Time/Seconds,{0:p:a second|{} seconds}
)";

class TranslationTest : public EngineTest {
protected:
    // Starts over with a new manager, so a test may call it repeatedly. The object stays dormant
    // until its languages and tables are filled in, because Create starts the manager, which reads
    // them. The culture has to be set before that as well, since the starting language depends on
    // it.
    static TranslationManager& Open(std::string_view deviceCulture, std::string_view table = STRINGS) {
        Scene::Clear();
        SingletonBase::ReviveAll();
        Culture::SetName(deviceCulture);
        SceneObject& object = Scene::Root().AddDormantChild("Texts");
        auto& texts = object.AddComponent<TranslationManager>();
        texts.AvailableLanguages = {"en", "de", "fr"};
        texts.LanguageTables = {{"Strings", std::string(table)}};
        object.Create();
        return texts;
    }
};

TEST_F(TranslationTest, OverridesComeFirstAndOnlySomeLanguagesFallBack) {
    TranslationManager& texts = Open("en_US");
    EXPECT_EQ(Trans::Translate("Strings", "Well", "fr"), "Well");
    // German gives the marker where French falls back to English.
    EXPECT_EQ(Trans::Translate("Strings", "Well", "de"), "Missing translation {Well} in table {Strings}");
    texts.SetCurrentOverride("orc");
    EXPECT_EQ(Trans::Translate("Strings", "Hut"), "Den");
    EXPECT_EQ(Trans::Translate("Strings", "Hut", "fr"), "Cabane");
    // The French cell is empty, so the lookup falls back to English, where the override applies.
    // Hut has its own French text and ignores it.
    EXPECT_EQ(Trans::Translate("Strings", "Well", "fr"), "Mudhole");
    // Two of the eight keys, Hut and Ships, have French text; fallbacks do not count.
    EXPECT_EQ(texts.TranslationProgress("fr"), 0.25f);
    EXPECT_FALSE(texts.IsTranslationComplete("xx"));
}

TEST_F(TranslationTest, PluralsAndPlaceholdersResolveOrGiveTheirMarker) {
    Open("en_US");
    // The index names the argument that picks the plural form; here that is the 1 after the name.
    EXPECT_EQ(Trans::TranslatePluralizeWithIndex("Strings", "Ships", 1, "Ada", 1), "Ada has one ship");
    EXPECT_EQ(Trans::TranslatePluralizeWithIndex("Strings", "Ships", 1, "Ada", 0), "Ada has 0 ships");
    // A float cannot choose a plural form, not even 1.0.
    EXPECT_EQ(Trans::TranslatePluralize("Strings", "Time/Days", 1.0f),
              "Broken plural translation {Time/Days} in table {Strings}");
    EXPECT_EQ(Trans::TranslateFormat("Strings", "Broken", 1), "Broken format translation {Broken} in table {Strings}");
    EXPECT_EQ(Trans::TranslateFormat("Strings", "0", 1), "Broken format translation {0} in table {Strings}");
    // Only the three largest units are shown, so the last second is dropped.
    EXPECT_EQ(Helper::SecondsToHumanTimeString(2 * 86400 + 3661), "2 days, an hour, a minute");
    EXPECT_EQ(Helper::SecondsToHumanTimeString(65), "a minute, 5 seconds");
}

TEST_F(TranslationTest, ABrokenTableStopsTheStart) {
    // A repeated key fails, and so does a row wider than the header.
    EXPECT_THROW(Open("en_US", "Key,en\nHut,A\nHut,B"), Error);
    EXPECT_THROW(Open("en_US", "Key,en\nHut,A,B"), Error);
}

TEST_F(TranslationTest, TheLanguageFollowsTheDeviceUntilThePlayerPicksOne) {
    EXPECT_EQ(Open("fr_CA").CurrentLanguage(), "fr");
    EXPECT_EQ(Open("zh_TW").ExternalLanguageCode(), "zh-hant");
    TranslationManager& texts = Open("hi_IN");
    EXPECT_EQ(std::tuple(texts.CurrentLanguage(), texts.ExternalLanguageCode(), texts.CurrentLanguageIsFromExternal()),
              std::tuple("en", "", true));

    int changes = 0;
    const auto count = [&] { ++changes; };
    TranslationManager::OnLanguageChanged.Subscribe(Delegate<>::Refer(count));
    texts.SetCurrentLanguage("en", false);
    texts.SetCurrentLanguage("de", false);
    texts.SetCurrentOverride("");
    texts.SetCurrentOverride("");
    // The event is static and outlives the lambda, so the subscription has to go before the test
    // ends.
    TranslationManager::OnLanguageChanged.Unsubscribe(Delegate<>::Refer(count));
    EXPECT_EQ(changes, 2);

    // The saved choice of de wins over the French device. A saved language that is not available,
    // as below, gives way to the device again.
    EXPECT_EQ(Open("fr_FR").CurrentLanguage(), "de");
    Preferences::SetString("lang", "tlh");
    EXPECT_EQ(Open("fr_FR").CurrentLanguage(), "fr");
    EXPECT_EQ(TranslationManager::GetLanguageName("fr"), "Français");
    EXPECT_EQ(TranslationManager::GetLanguageName("qq"), "qq");
}

TEST_F(TranslationTest, NamesPairEachPrefixWithItsOwnSuffixList) {
    Open("fr_FR");
    LocalizedNameGenerator generator{{{"en", {{"", "Ash\r\nElm\r\n"}, {"", "Port "}}, {{"", "wood"}, {"", "Hope"}}}}};
    std::set<std::string> names;
    // With three equally likely names, 50 draws miss one of them about once in 200 million runs.
    for (int i = 0; i < 50; ++i) names.insert(generator.GenerateName());
    // Line ends are stripped and the trailing break adds no empty prefix, but the space after Port
    // is kept.
    EXPECT_THAT(names, testing::ElementsAre("Ashwood", "Elmwood", "Port Hope"));

    // Neither French nor the English fallback has an entry now.
    generator.localizedNameGenerators[0].languageCode = "de";
    EXPECT_EQ(generator.GenerateName(), "");
    EXPECT_TRUE(Logged("Missing asset for language en"));
}

// Each prefix line gets a quarter, about 1000 draws. Choosing a list first would give Port Hope
// half of them.
TEST_F(TranslationTest, EveryPrefixIsAsLikelyAsAnyOtherWhateverItsList) {
    Open("en_GB");
    const LocalizedNameGenerator generator{
        {{"en", {{"", "Ash\nElm\nOak"}, {"", "Port "}}, {{"", "wood"}, {"", "Hope"}}}}};
    std::map<std::string, int> counts;
    constexpr int DRAWS = 4000;
    for (int i = 0; i < DRAWS; ++i) ++counts[generator.GenerateName()];
    // A name that never came up has no entry, so the loop below would not notice it.
    ASSERT_EQ(counts.size(), 4u);
    for (const auto& [name, count] : counts) EXPECT_NEAR(count, DRAWS / 4, DRAWS / 20) << name;
}

TEST_F(TranslationTest, ATextAssetGivesTheCurrentLanguageOnly) {
    Open("fr_FR");
    LocalizedTextAsset rules{{{{"", "Rules"}, "en"}, {{"", "Règles"}, "fr"}}};
    EXPECT_EQ(rules.text(), "Règles");
    // English is still there but is not used as a fallback, unlike in the name generator.
    rules.localizedAssets.pop_back();
    EXPECT_EQ(rules.text(), "");
    EXPECT_TRUE(Logged("Missing asset for language fr"));
}

}  // namespace
}  // namespace rz

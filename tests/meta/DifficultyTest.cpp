/*
 * Checks the difficulty settings in the dialog, where choices and edits stay a draft until
 * applied, in the statistics that record them, and in the settings type itself with its comparison
 * and its loading from JSON. One test also holds the translated descriptions of the presets
 * against the values the presets set.
 */
#include "meta/ProgressionGame.h"

namespace rz {
namespace {

using enum EnumDifficulty;

class DifficultyTest : public ProgressionGame {
protected:
    void SetUp() override { StartWithoutTutorial(); }

    // Tabs count from 0 and the presets from 1, so Easy is tab 0 and Custom, which is 5, is tab 4.
    static void Choose(EnumDifficulty difficulty) {
        Fire(fmt::format("Difficulty/Tabs/{}/OnSelect", ToInt(difficulty) - 1));
    }
    static const DifficultySettings& Applied() { return *DifficultyManager::Settings(); }
};

TEST_F(DifficultyTest, AnEditMakesACustomDifficultyThatCountsOnlyOnceApplied) {
    Open(EnumDialog::Difficulty);
    EXPECT_FALSE(FlagAt("Difficulty/CanApply"));
    Choose(Easy);
    // Easy already holds the lowest consumption and the highest creativity the dialog allows.
    EXPECT_FALSE(FlagAt("Difficulty/Settings/ConsumptionModifier/CanDec"));
    EXPECT_FALSE(FlagAt("Difficulty/Settings/CreativityModifier/CanInc"));
    // One step up brings the value to 75%, and switching the refund off hides its rate.
    Fire("Difficulty/Settings/ConsumptionModifier/OnInc");
    Fire("Difficulty/Settings/HasShipRefund/OnToggle");
    EXPECT_EQ(TextAt("Difficulty/Settings/ConsumptionModifier/Value"), "75%");
    EXPECT_FALSE(FlagAt("Difficulty/Settings/ShipRefundRate"));
    EXPECT_TRUE(FlagAt("Difficulty/CanCustomize"));
    // Still the Hard that the game started with: the edits live in the dialog.
    EXPECT_EQ(Applied().Difficulty, Hard);

    Fire("Difficulty/OnApply");
    // Changed after applying, so the restart drops it and CampSizeModifier keeps Easy's 1/2.
    Fire("Difficulty/Settings/CampSizeModifier/OnInc");
    Restart();
    // Rationals are written as numerator and denominator, so 75% reads [3,4]; 5 is Custom.
    EXPECT_EQ(JsonOf(Applied()),
              R"({"Difficulty":5,"ConsumptionModifier":[3,4],"CreativityModifier":[5,4],"CampSizeModifier":[1,2],)"
              R"("RegionCrossingTimeModifier":[1,4],"BuildingRefundRate":[1,1],"ShipRefundRate":[1,1],)"
              R"("MoveBuildingsCost":[0,1],"PalaceUpgradeCostModifier":[1,2],"HasBuildingRefund":true,)"
              R"("HasShipRefund":false,"CanMoveBuildings":true,"BattlePreview":true,"BattleHints":true})");
}

TEST_F(DifficultyTest, TheStatisticsKeepTheLowestPresetSinceTheLastCustomOne) {
    // The columns are the preset chosen, whether the dialog warns, and what the statistics then
    // hold. VeryHard after Medium leaves the lower record and gives no warning; after Custom it
    // replaces the record, because Custom restarts the comparison.
    const std::tuple<EnumDifficulty, bool, EnumDifficulty> steps[] = {
        {Medium, true, Medium}, {VeryHard, false, Medium}, {Custom, true, Custom}, {VeryHard, true, VeryHard}};
    for (const auto& [chosen, warns, recorded] : steps) {
        Open(EnumDialog::Difficulty);
        Choose(chosen);
        EXPECT_EQ(FlagAt("Difficulty/ShowWarning"), warns);
        Fire("Difficulty/OnApply");
        EXPECT_EQ(Record().Difficulty, recorded);
    }
}

// The description of a preset is written once for each preset, so it must follow what the preset sets: equal settings
// read alike, different ones differently, and every modifier names its own share.
TEST_F(DifficultyTest, EachPresetIsDescribedAsItPlays) {
    using Settings = DifficultySettings;
    // Name is the part of the translation key that stands for one setting, Value turns the setting
    // into text to compare, and IsShare asks that the description end with that text.
    struct Topic {
        const char* Name;
        std::function<std::string(const Settings&)> Value;
        bool IsShare = false;
    };
    const auto share = [](Rational Settings::*modifier) {
        return [modifier](const Settings& preset) { return fmt::format("{}%", (preset.*modifier * 100).Trunc()); };
    };
    // A rate behind a switch that is off gives "off" whatever its number, so presets with the
    // switch off count as equal.
    const auto switched = [](bool Settings::*on, Rational Settings::*rate) {
        return [on, rate](const Settings& preset) {
            return preset.*on ? fmt::format("{}", (preset.*rate * 100).Trunc()) : "off";
        };
    };
    const auto flag = [](bool Settings::*on) {
        return [on](const Settings& preset) { return std::string(preset.*on ? "on" : "off"); };
    };
    const Topic topics[] = {
        {"Consumption", share(&Settings::ConsumptionModifier), true},
        {"Creativity", share(&Settings::CreativityModifier), true},
        {"CampSize", share(&Settings::CampSizeModifier), true},
        {"RegionCrossingTime", share(&Settings::RegionCrossingTimeModifier), true},
        {"PalaceUpgradeCost", share(&Settings::PalaceUpgradeCostModifier), true},
        {"Refund", switched(&Settings::HasBuildingRefund, &Settings::BuildingRefundRate)},
        {"MoveBuildings", switched(&Settings::CanMoveBuildings, &Settings::MoveBuildingsCost)},
        {"BattleHints", flag(&Settings::BattleHints)},
        {"BattlePreview", flag(&Settings::BattlePreview)},
    };
    const EnumDifficulty presets[] = {Easy, Medium, Hard, VeryHard};
    const auto text = [](const Topic& topic, EnumDifficulty preset) {
        return Translated(fmt::format("Difficulty/Stat/{}/{}", topic.Name, EnumName(preset)));
    };
    for (const Topic& topic : topics) {
        for (const EnumDifficulty a : presets) {
            const std::string value = topic.Value(Settings(a));
            if (topic.IsShare) {
                // The space keeps a description ending in 125% from passing for 25%.
                EXPECT_THAT(text(topic, a), testing::EndsWith(" " + value)) << EnumName(a);
            }
            for (const EnumDifficulty b : presets) {
                // Text equality must match value equality in both directions, so a missing
                // difference fails just as a needless one does.
                EXPECT_EQ(text(topic, a) == text(topic, b), value == topic.Value(Settings(b)))
                    << topic.Name << ": " << EnumName(a) << " and " << EnumName(b);
            }
        }
    }
    // The ship refund is told together with the building refund.
    for (const EnumDifficulty preset : presets) {
        const Settings settings(preset);
        EXPECT_EQ(settings.HasShipRefund, settings.HasBuildingRefund);
        EXPECT_EQ(settings.ShipRefundRate, settings.BuildingRefundRate);
    }
}

TEST(DifficultySettings, ARateWhoseSwitchIsOffMakesNoDifference) {
    // Hard has the building refund off; the differing rate starts to count once both switches are
    // on.
    DifficultySettings a(Hard);
    DifficultySettings b(Hard);
    b.BuildingRefundRate = Rational::one;
    EXPECT_TRUE(a.IsEqual(b));
    a.HasBuildingRefund = b.HasBuildingRefund = true;
    EXPECT_FALSE(a.IsEqual(b));
    EXPECT_FALSE(DifficultySettings(Hard).IsEqual(DifficultySettings(Custom)));
}

TEST(DifficultySettings, AnOldSaveTakesThePalaceCostOfItsPreset) {
    DifficultySettings settings(Hard);
    // The save lacks the palace cost, so it comes from the saved preset 4 and not from Hard, which
    // settings held before. ConsumptionModifier is missing too, but reads as zero.
    settings.LoadFromJson(JsonValue::Parse(R"({"Difficulty":4})"));
    EXPECT_EQ(settings.PalaceUpgradeCostModifier, Rational(5, 4));
    EXPECT_EQ(settings.ConsumptionModifier, Rational::zero);
    // The valid values end at Custom, 5.
    EXPECT_THROW(settings.LoadFromJson(JsonValue::Parse(R"({"Difficulty":6})")), Error);
}

}  // namespace
}  // namespace rz

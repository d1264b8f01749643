/*
 * Switches content packs off and on through their dialog while a game runs, and checks that their
 * content and their flag in the dialog follow. One test walks a table of packs, each with a
 * predicate that holds while the pack is on; the other counts announcements and restarts the game
 * to see that the switch was kept.
 */
#include "core/content/PopulationTierData.h"
#include "core/content/RegionData.h"
#include "core/islands/Sector.h"
#include "foundation/translation/TranslationManager.h"
#include "meta/ProgressionGame.h"
#include "meta/addons/AddOnManager.h"
#include "military/camp/EnemyCamp.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/graphics/Sprites.h"
#include "platform/graphics/Texture.h"
#include "platform/system/Preferences.h"
#include "world/map/RegionManager.h"

namespace rz {
namespace {

using enum EnumAddOn;

class AddOnTest : public ProgressionGame {
protected:
    // Opens the dialog each time, since the tests visit other dialogs between two toggles.
    static void Toggle(EnumAddOn pack) {
        Open(EnumDialog::AddOn);
        Fire("AddOns/" + EnumName(pack) + "/OnToggle");
    }

    // Returns the sprite of the first camp found on the active island, or null when no sector has
    // one.
    static const Sprite* CampPicture() {
        for (const auto& [id, sector] : ActiveIsland().Sectors) {
            if (const EnemyCamp* camp = sector->Camp()) return camp->BuildingRenderer->Sprite;
        }
        return nullptr;
    }
};

TEST_F(AddOnTest, EachPackComesAndGoesInARunningGame) {
    StartWithoutTutorial();
    Ascend({EnumCustodian::StarterIsleOfMagicians});
    // Taken while the pack is still on, and compared by address later.
    const Sprite* orcCamp = CampPicture();
    const std::pair<EnumAddOn, std::function<bool()>> contents[] = {
        {Northern, [] { return EnumPopulationExtensions::Data(EnumPopulation::Scientists)->Available(); }},
        {JollyLowlanders, [] { return EnumAscensionPerkMethods::Data(EnumCustodian::Tap)->Available(); }},
        {OrcReskin, [] { return TranslationManager::Instance()->CurrentOverride() == "orc"; }},
        {OrcReskin, [=] { return CampPicture() == orcCamp; }},
        // A picture that both looks draw comes from the orc look's own page, so the plain one is not needed.
        {OrcReskin,
         [] { return Sprites::Find("marker/Ship")->Page->File.filename().string().starts_with("town.orc-"); }},
        {RiduRaziRavozErazedu, [] { return RegionManager::GetRegionData(EnumRegion::HighSeas)->Available(); }},
    };
    for (const auto& [pack, isThere] : contents) {
        SCOPED_TRACE(EnumName(pack));
        // Packs start switched on, so the first toggle turns one off and the second restores it; a
        // pack with several rows is therefore on again for its next row.
        for (const bool isOn : {false, true}) {
            Toggle(pack);
            EXPECT_EQ(isThere(), isOn);
            EXPECT_EQ(FlagAt("AddOns/" + EnumName(pack) + "/Active"), isOn);
            for (const EnumDialog dialog : {EnumDialog::Construction, EnumDialog::Research, EnumDialog::Statistics}) {
                Open(dialog);
            }
            PlaySeconds(2);
        }
    }
}

TEST_F(AddOnTest, TheSwitchesArePreferencesAndOnlyChangesAreAnnounced) {
    // A stored 2 must not count as switched on.
    Preferences::SetInt("AddOns.Northern.Activated", 2);
    StartWithoutTutorial();
    EXPECT_FALSE(AddOnManager::IsActive(Northern) || AddOnManager::IsActive(None));

    int announcements = 0;
    auto count = [&] { ++announcements; };
    AddOnManager::OnAddOnChange.Subscribe(OrcReskin, Delegate<>::Refer(count));
    // The pack is on already, so this repeats its state and announces nothing; the toggle brings
    // the one call counted.
    AddOnManager::NotifyAddOnChange(OrcReskin, true);
    Toggle(OrcReskin);
    EXPECT_EQ(announcements, 1);

    // Loading the stored switch is not a change, so the count stays at 1.
    Restart();
    EXPECT_FALSE(AddOnManager::IsActive(OrcReskin));
    EXPECT_EQ(announcements, 1);
}

}  // namespace
}  // namespace rz

/*
 * Tests the rules that check the game's content. Most tests plant faults in the shipped records
 * and expect a matching complaint; others put in their own translation tables, sprites or fixture
 * content. ShippedWith turns faults into snippets, a Catalog is built from them, and a check
 * appends its findings to a Problems list. The shipped records themselves must pass the six checks
 * of the first test without a complaint.
 */
#include <gmock/gmock.h>

#include <deque>

#include "content-check/Pacing.h"
#include "content-check/Rules.h"
#include "core/save/SavegameManager.h"
#include "foundation/translation/TranslationManager.h"
#include "support/EngineTest.h"

namespace rz {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

/// A change to one shipped record, and the complaint that it must draw.
struct Fault {
    // The kind and name of the record with a dot between, such as Entity.Bakery. The part after
    // the dot also becomes the value of Use.
    const char* Record;
    // TOML lines that go below the record's header and Use line.
    const char* Change;
    // Part of the expected message. It may name another record than the changed one, since a fault
    // can show elsewhere.
    const char* Complaint;
};

class ContentCheckTest : public EngineTest {
protected:
    static ContentSources ShippedWith(std::span<const Fault> faults) {
        ContentSources sources = ContentSources::Shipped();
        for (const Fault& fault : faults) {
            const std::string_view record = fault.Record;
            // For Entity.Bakery this gives the header [Entity.Bakery], then Use = 'Bakery', then
            // the change. Use refers to the shipped record of that name, so one changed line is
            // enough for a fault.
            sources.Snippets.push_back(
                fmt::format("[{}]\nUse = '{}'\n{}", record, record.substr(record.find('.') + 1), fault.Change));
        }
        return sources;
    }

    /// Plants all the faults at once.
    static void ExpectFound(void (*check)(const Catalog&, Problems&), std::vector<Fault> faults) {
        Problems problems;
        // The Catalog is a temporary that is gone after this statement, so complaints must hold
        // their own text.
        check(Catalog(ShippedWith(faults)), problems);
        // Each complaint has to be there, but others may be too, since one fault can break several
        // rules. The change is printed on failure to tell which one went unnoticed.
        for (const Fault& fault : faults) EXPECT_THAT(problems, Contains(HasSubstr(fault.Complaint))) << fault.Change;
    }
};

// This is the counterpart of the tests with planted faults: a rule that is too strict shows up
// here. It also means that complaints in those tests come from the planted changes.
TEST_F(ContentCheckTest, TheShippedRecordsBreakNoRule) {
    const Catalog catalog(ContentSources::Shipped());
    Problems problems;
    for (const auto check : {CheckEntities, CheckSettlement, CheckTables, CheckCoverage, CheckReach, CheckPacing}) {
        check(catalog, problems);
    }
    EXPECT_THAT(problems, IsEmpty());
}

// The faults sit in different records, so they can share one catalogue without overwriting each
// other. Some complaints fall on a neighbour: sending Garrison2 back to Garrison is reported at
// Garrison, where the circle is found, and the Ropes of Fast0 at the Shipyard that would have to
// store them. The Tavern's raw cost of 1 Militia is reported as 2, so the rule looks at the
// worked-out cost.
TEST_F(ContentCheckTest, FindsSettingsThatAComponentCannotWorkWith) {
    ExpectFound(
        CheckEntities,
        {{"Entity.Bakery", "Factory.Cooldown = 0", "Entity.Bakery: a Cooldown is at least 1"},
         {"Entity.Well", "EffectEmitter.Range = 6", "Entity.Well: a Range of 6"},
         {"Entity.Weaver", "UnlockTier = 'None'", "Entity.Weaver: it has no UnlockTier"},
         {"Entity.Tavern", "RawCost = { Militia = 1 }", "Entity.Tavern: 2 Militia cannot be paid"},
         {"Entity.Chapel", "LimitPerIsland = 1", "Entity.Chapel: a limit needs a LimitGroup"},
         {"Entity.Garrison2", "Upgrade.UpgradesTo = 'Garrison'", "Entity.Garrison: its upgrades run in a circle"},
         {"Entity.PigFarm", "Factory.Consumes = { Wheat = 1 }", "Entity.PigFarm: no Transporter"},
         {"Entity.Cobbler", "Factory.Consumes = { Coin = 1 }", "Entity.Cobbler: it cannot consume Coin"},
         {"Entity.Campfire", "EffectEmitterWithCost.IsSelfHeated = false", "Entity.Campfire: a source of heat"},
         {"Entity.HopFarm", "RelatedCrop = 'WheatField'", "Entity.HopFarm: it does not harvest"},
         {"Entity.FlaxField", "ResourceField.MaxHealth = 1001", "Entity.FlaxField: MaxHealth"},
         {"Entity.Palace1", "Monument.RawUpgradeCost = { Coin = 9 }", "Entity.Palace1: a stage cannot draw Coin"},
         {"Ship.Fast0", "BuildCost = { Ropes = 1 }", "Entity.Shipyard: it has no slot for the Ropes of Fast0"},
         {"Entity.PortalIn0", "Portal.OtherDirection = 'PortalOut1'", "Entity.PortalIn0: it and its Other"},
         {"Entity.KnightBarracks", "Barrack.ProducedUnit = 'OrcKnight'", "Entity.KnightBarracks: what it trains"},
         {"Entity.Whaler", "IsBuiltOnDeposit = true", "Entity.Whaler: a SpermWhale deposit is worked from a field"},
         {"Entity.IronMine", "IsBuiltOnDeposit = false", "Entity.IronMine: it must stand on its Iron deposit"}});
}

// Tiers, regions, buildings and the generator are changed together here, because the settlement
// rules compare them. A house is moved to a region in which its tier does not live, and a mine
// gets a research that its region's first mine must not need. The complaint about HighSeas is
// matched without its record name, so the wording alone has to fit.
TEST_F(ContentCheckTest, FindsTiersAndRegionsThatTheGameCannotRun) {
    ExpectFound(
        CheckSettlement,
        {{"Tier.Colonists", "Tier = 5", "Tier.Colonists: trade limits"},
         {"Tier.Farmers", "LuxuryNeeds.ConsumedResources = {}", "Tier.Farmers: without both basic and luxury needs"},
         {"Tier.Workers", "LuxuryNeeds.Effects.Pride.ProductionAmount = '1/7'", "Tier.Workers: a tax's denominator"},
         {"Tier.Adepts", "ProducedResource = 'Wand'", "Tier.Adepts: tax is a global good"},
         {"Region.Southern", "Deposits.Clay.RequiredResearch = 'Silo'", "Region.Southern: its first island needs Clay"},
         {"Region.Northern", "Deposits.Gold = {}", "Region.Northern: nothing there works Gold"},
         {"Region.HighSeas", "AvailablePopulations = ['Apprentices', 'Archmages']", "must be consecutive"},
         {"Entity.ForestNorthern", "ResourceField.IsSelfHeated = false",
          "Region.Northern: its wild trees would freeze"},
         {"Entity.HouseTownsmen", "Region = 'Southern'", "Entity.HouseTownsmen: its tier does not live in its region"},
         {"Entity.CopperMine", "UnlockResearch = 'DeepCopperMine'", "Region.Normal: the first mine of Copper needs"},
         {"Game.Generator", "SectorCamp = 'Well'", "SectorCamp is no EnemyCamp"}});
}

// Some faults are visible in the changed record, others only in a sum over many. Taking the camp
// requirements from one boss leaves island sizes without a boss, which is reported at the region.
// Moving Colonists to tier 0 is reported at tier 1, where traders then find no good. Cistern
// becomes useless research because the building that it unlocked no longer asks for it.
TEST_F(ContentCheckTest, FindsUselessResearchEmptyCampsAndOddShips) {
    ExpectFound(CheckTables,
                {{"Entity.Cistern", "UnlockResearch = 'None'", "Research.Cistern: it changes nothing"},
                 {"Research.TaxWorkers", "BaseValue = 0", "Research.TaxWorkers: it changes nothing"},
                 {"Research.IslandSizeWorkers", "BaseValue = 2", "the trees end at size 38"},
                 {"Unit.OrcMilitia", "CampRequirements = [{ MinCampSize = 3 }]", "a camp of strength 1 can be empty"},
                 {"Unit.OrcBossZrall", "CampRequirements = []", "Region.Northern: some island sizes have no boss"},
                 {"Unit.OrcBossAguk", "CampCost = 1", "Unit.OrcBossAguk: no camp has it"},
                 {"Unit.OrcTank", "MinDamage = 0", "Unit.OrcTank: a battle against an orc that does no harm"},
                 {"Unit.Knight", "Cost = { Horse = 1, Coin = 9 }", "Unit.Knight: its Cost must begin with Coin"},
                 {"Unit.Drummer", "CampCost = 1", "Unit.Drummer: an encouraging unit is a Supporter"},
                 {"Unit.Cuirassier", "HasBulletproof = true", "Unit.Cuirassier: a bulletproof player type"},
                 {"Unit.OrcArcher", "MinDamage = 2", "Unit.OrcArcher: a battle against an orc that does no harm"},
                 {"Unit.OrcKnight", "CarthographyLoot = 1", "Unit.OrcKnight: only a boss pays cartography"},
                 {"Unit.OrcRunner", "HasPillage = true", "Unit.OrcRunner: it has a trait that does nothing"},
                 {"Unit.Tank", "HasRevive = true", "Unit.Tank: it has a trait that does nothing"},
                 {"Unit.OrcPikeman", "RelatedUnit = 'OrcKnight'", "Unit.OrcPikeman: an orc mirrors a player type"},
                 {"Ship.Merchant3", "StorageSlots = 7", "Ship.Merchant3: it has 7 slots"},
                 {"Ship.Flagship2", "Sinkable = true", "Ship.Flagship2: flagships are not Sinkable"},
                 {"Tier.Colonists", "Tier = 0", "Tier.1: traders find no good"}});
}

// Each change takes away the last maker or user of something, and the complaint names the thing
// left over, not the changed building. A Hatter that makes shoes leaves Hat without a source, and
// Steelworks that no longer take Coke leave it without a use.
TEST_F(ContentCheckTest, FindsWhatIsNeverMadeOrNeverUsed) {
    ExpectFound(CheckCoverage,
                {{"Entity.Hatter", "Factory.Produces = { Shoe = 1 }", "Good.Hat: nothing makes it"},
                 {"Entity.Steelworks", "Factory.Consumes = { IronIngot = 1 }", "Good.Coke: nothing uses it"},
                 {"Entity.Chapel", "EffectEmitter.EmittedFlags = ['Pride']", "Flag.Devotion: nothing emits it"},
                 {"Entity.Fair", "Trading.TradeType = 'CoinToCoin'", "Trade.UnitToCoin: no building offers it"}});
}

TEST_F(ContentCheckTest, FindsDeadEnds) {
    // One at a time, since the first dead end hides all that lie behind it.
    const Fault faults[] = {
        {"Entity.MarbleQuarry", "RawCost = { Marble = 1 }",
         "MarbleQuarry: out of reach with all packs: there is no Marble"},
        {"Entity.Bakery", "UnlockTier = 'Townsmen'",
         "HouseTownsmen: out of reach with all packs: the tier below lacks Bread"},
        {"Entity.Tavern", "RawCost = { Plank = 5000 }", "10000 Plank do not fit a storage of"},
        {"Entity.Palace3", "Monument.RawUpgradeCost = { Wine = 9000 }",
         "Palace4: out of reach with all packs: 9000 Wine"},
        {"Entity.Florist", "RawCost = { Window = 1 }", "Entity.Palace4: out of reach without Northern"},
        {"Research.Bribery", "Requires = 'BribeBoss'", "Research.BribeBoss: out of reach"},
        {"Entity.Shipyard2", "Shipyard.AvailableShips = ['Fast2']", "Ship.Merchant2: out of reach"},
        {"Entity.KnightBarracks", "Barrack.ConsumedUnit = 'Knight'", "Unit.Knight: out of reach"}};
    // A fresh catalogue is built for each fault, which makes this slower than one call with the
    // whole list.
    for (const Fault& fault : faults) ExpectFound(CheckReach, {fault});
}

TEST_F(ContentCheckTest, FindsAPaceThatMissesTheAims) {
    // These three can be planted together, since each one misses a different aim.
    ExpectFound(CheckPacing, {{"Research.InstantMilitia", "BaseCost = 10", "Pacing.Colonists"},
                              {"Ship.Merchant0", "BuildCost = { Sail = 900 }", "Pacing.SecondIsland"},
                              {"Entity.Palace2", "Monument.RawUpgradeRequirement = { PalaceNormalProgress = 20000000 }",
                               "Pacing.Palace"}});
    // The wood that the saw works eats before it is paused is wood that the village waits for.
    ExpectFound(CheckPacing, {{"Entity.SawWorks", "Factory.Consumes = { Wood = 8 }", "Pacing.Colonists"}});
}

TEST_F(ContentCheckTest, FindsMissingPicturesTextsAndUnsafeSlotNames) {
    ContentSources sources = ContentSources::Shipped();
    // The assignment replaces the snippets instead of adding to them. Lighthouse and the custodian
    // Flagship are new records made from shipped ones, so the shipped pictures and texts do not
    // cover them.
    sources.Snippets = {"[Entity.Lighthouse]\nUse = 'Well'", "[Custodian.Flagship]\nUse = 'Flagship'\nCost = 3"};
    const Catalog catalog(sources);
    // Managers can be changed although the catalogue is const, so the tables are replaced after
    // loading and before the check. The German cell is empty, which must count as a missing text,
    // while the English one is filled.
    catalog.Managers.Require<TranslationManager>().LanguageTables = {{"Buildings", "Key,en,de\nLighthouse,Light,\n"}};
    // The slash would split a save's file name into a folder and a file. The generator is also
    // kept so small that its lack of variety is reported.
    catalog.Managers.Require<SavegameManager>().SavegameNameGenerator = {{{"en", {{"a", "Up/Down"}}, {{"b", "x"}}}}};

    Problems problems;
    CheckAssets(catalog, problems);
    // Replacing the tables removes the texts of the other records as well, so the list is full of
    // further complaints and only a subset is compared. The custodian's Cost of 3 is the last part
    // of the text key that is looked up.
    EXPECT_THAT(problems,
                testing::IsSupersetOf(
                    {"Picture.building/Lighthouse: missing", "Entity.Lighthouse: no text Buildings/Lighthouse in 'de'",
                     "Names.slots: 'Up/Down' cannot be part of a file name", "Names.slots: only 1 names in 'en'",
                     "Custodian.Flagship: no text Strings/Ascension/Tier/3 in 'en'"}));
    // Guards against a rule that reports a record in each language as soon as one text is missing.
    EXPECT_THAT(problems, testing::Not(Contains("Entity.Lighthouse: no text Buildings/Lighthouse in 'en'")));
}

TEST_F(ContentCheckTest, FindsAResearchThatTellsOtherwiseThanItsBuilding) {
    const Catalog catalog(ContentSources::Shipped());
    // The English research text may say more than the building's, because it contains the
    // building's sentence word for word. The German one promises twice as many planks, which the
    // building's text does not say, so that language alone is reported.
    catalog.Managers.Require<TranslationManager>().LanguageTables = {
        {"Buildings", "Key,en,de\nSawmillDescription,Makes planks.,Macht Bretter.\n"},
        {"Research",
         "Key,en,de\nSawmillDescription,Unlocks a building. Makes planks.,Macht doppelt so viele Bretter.\n"}};

    Problems problems;
    CheckAssets(catalog, problems);
    EXPECT_THAT(problems,
                Contains("Research.Sawmill: its text in 'de' tells otherwise than Buildings/SawmillDescription"));
    EXPECT_THAT(problems, testing::Not(Contains(HasSubstr("its text in 'en'"))));
}

TEST_F(ContentCheckTest, FindsACampCalledByTheNameOfTheStorage) {
    const Catalog catalog(ContentSources::Shipped());
    // Tap, Held and Look have camp or camps in English and Lager or Lagern as a word of its own in
    // German. Storage has no camp in English, Runners' camp has the German word only inside a
    // compound, and Campfire has the English one only inside a compound.
    catalog.Managers.Require<TranslationManager>().LanguageTables = {
        {"Strings",
         "Key,en,de,en_orc,de_orc\n"
         "Tap,Tap the camp.,Tippe auf das Lager.,,\n"
         "Held,Humans hold the camps.,In den Lagern sitzen Menschen.,,\n"
         "Look,The camp,Das Feindlager,Human camps,Die Lager der Menschen\n"
         "Storage,Storage,Lager,,\n"
         "Barracks,Runners' camp,Läuferlager,,\n"
         "Fire,Campfire,Lager,,\n"}};

    Problems problems;
    CheckAssets(catalog, problems);
    // Spells out the whole message for a key and a column, so a change to its wording must be made
    // here as well.
    const auto calledLager = [](const char* key, const char* column) {
        return fmt::format("Strings.{}: its text in '{}' calls a camp 'Lager', which is the storage; say 'Feindlager'",
                           key, column);
    };
    // Look is expected for de_orc, not for de: each German column is judged with the English text
    // for the same player side. Its plain German text already says Feindlager.
    EXPECT_THAT(problems, testing::IsSupersetOf(
                              {calledLager("Tap", "de"), calledLager("Held", "de"), calledLager("Look", "de_orc")}));
    // The colon after the key keeps each entry from matching another key that starts alike. Look
    // is given with its column, since its orc text is rightly reported.
    for (const char* fine : {"Look: its text in 'de'", "Storage:", "Barracks:", "Fire:"})
        EXPECT_THAT(problems, testing::Not(Contains(HasSubstr(fmt::format("Strings.{}", fine))))) << fine;
}

TEST(ContentCheckPictures, FindsTwinsInEitherLook) {
    // The sprites share one null page, so their place on it alone decides whether two pictures are
    // the same, and no texture has to be loaded.
    const Texture* page = nullptr;
    // A deque does not move its elements when it grows at the end, so pointers to the sprites stay
    // valid.
    std::deque<Sprite> sprites;
    const auto at = [&](const char* name, float x) { sprites.push_back({.Name = name, .Page = page, .Uv = {x, 0}}); };
    at("building/Bakery", 0.1f);
    at("building/Smithy", 0.1f);  // the same as the bakery
    at("building/Well", 0.2f);
    at("building/Well.orc", 0.2f);  // its own plain picture serves as well
    at("building/Tower", 0.3f);
    at("building/Tower.orc", 0.4f);
    at("building/Gate", 0.5f);
    at("building/Gate.orc", 0.4f);  // the same as the orc tower
    at("building/Mill", 0.4f);      // and the orc look of the tower shows in the human look of the mill
    at("good/Bread", 0.1f);         // a good may look like a building
    at("weapon/Sword", 0.2f);
    at("weapon/Axe", 0.2f);  // weapons are not compared
    std::vector<const Sprite*> all;
    for (const Sprite& sprite : sprites) all.push_back(&sprite);

    Problems problems;
    CheckTwins(all, problems);
    // Three sprites at 0.4 give two complaints, both against Gate.orc. That is the first name in
    // alphabetical order, although the orc tower was added before it. The exact match also proves
    // that Well.orc, Bread and the two weapons draw none.
    EXPECT_THAT(problems, testing::UnorderedElementsAre("Picture.building/Smithy: the same as building/Bakery",
                                                        "Picture.building/Tower.orc: the same as building/Gate.orc",
                                                        "Picture.building/Mill: the same as building/Gate.orc"));
}

TEST_F(ContentCheckTest, ATownCountsWholeChains) {
    // The fixture content is small and fixed, so the numbers below do not move when the shipped
    // records are balanced anew. The snippet adds a need for planks to the Workers' luxury needs.
    const Catalog catalog({{std::filesystem::path(RZ_FIXTURE_DIR) / "content"},
                           {"[Tier.Workers]\nLuxuryNeeds.ConsumedResources.Plank = "
                            "{ ConsumedAmount = '1/100', ProductionAmount = '1/3600' }"}});

    // 100 workers use a plank a second: ten saw works, each fed by two lumberjacks with eight fields.
    const Town town(catalog, *catalog.Tier(EnumPopulation::Workers), 10);
    EXPECT_DOUBLE_EQ(town.Buildings.at(catalog.Entity("SawWorks")), 10);
    EXPECT_DOUBLE_EQ(town.Buildings.at(catalog.Entity("Lumberjack")), 20);
    // The ten houses and ten saw works take one field each; the 20 lumberjacks take nine, their
    // own and eight around it. That makes 200.
    EXPECT_DOUBLE_EQ(town.Fields, 10 + 10 + 20 * 9);
    // Each worker yields 1/3600 coin a second, which is one an hour, so 100 workers yield 100.
    EXPECT_DOUBLE_EQ(town.HourlyTax, 100);
}

}  // namespace
}  // namespace rz

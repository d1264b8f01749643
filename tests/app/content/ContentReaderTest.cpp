/*
 * Checks how content files and snippets become the game's managers and entity templates. Read
 * authors a fresh set of managers from folders and snippets, after which the tests look at the
 * resulting records, and ErrorOf does the same but returns the message of the failure. Most tests
 * lay a small snippet over the fixture's records, so the expected numbers come partly from the
 * snippet and partly from the fixture.
 */
#include "app/MainScene.h"
#include "core/content/GameEntityData.h"
#include "core/content/PopulationTierData.h"
#include "core/content/ResearchData.h"
#include "core/entities/GameEntityPrefabManager.h"
#include "core/resources/GlobalResourceManager.h"
#include "core/resources/InternalStorage.h"
#include "core/save/SavegameManager.h"
#include "economy/production/Factory.h"
#include "economy/production/Harvester.h"
#include "economy/production/Transporter.h"
#include "economy/research/ResearchManager.h"
#include "platform/system/Files.h"
#include "support/EngineTest.h"
#include "world/ships/ShipData.h"
#include "world/ships/ShipManager.h"

namespace rz {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::Not;
using enum EnumResource;

const FilePath FIXTURE = FilePath(RZ_FIXTURE_DIR) / "content";

class ContentReaderTest : public EngineTest {
protected:
    // Replaces the managers of an earlier call, so references taken from them end here.
    void Read(std::vector<std::string> snippets, std::vector<FilePath> folders = {FIXTURE}) {
        Managers = std::make_unique<SceneObject>("Managers");
        MainScene::Author(*Managers, {std::move(folders), std::move(snippets)});
    }

    // Only an Error is turned into text; another exception fails the test. The closing "no error"
    // makes a mistake that went unnoticed readable in the comparison.
    std::string ErrorOf(std::vector<std::string> snippets, std::vector<FilePath> folders = {FIXTURE}) {
        try {
            Read(std::move(snippets), std::move(folders));
        } catch (const Error& error) {
            return error.what();
        }
        return "no error";
    }

    const GameEntityData& Entity(std::string_view name) const {
        return Required(Managers->Require<GameEntityPrefabManager>().GetGameEntityData(name), name);
    }

    // Empty until Read has run. It owns the entities and records that the tests refer to.
    std::unique_ptr<SceneObject> Managers;
};

TEST_F(ContentReaderTest, AMistakeNamesItsFileLineAndRecord) {
    const std::pair<const char*, const char*> cases[] = {
        {"[Entity.Mill]\nUnlockAmuont = 3", "snippet 1:2: Entity.Mill: unknown key 'UnlockAmuont'"},
        {"[Entity.Mill]\n\nFactory = { Colldown = 3 }", "snippet 1:3: Entity.Mill: unknown key 'Colldown'"},
        {"[Entity.Mill]\nEnemyCamp = { Cooldown = 3 }", "Entity.Mill: unknown key 'Cooldown'"},
        {"[Entity.Mill]\nRawCost = { Flower = 1 }", "snippet 1:2: Entity.Mill: 'Flower' is no EnumResource"},
        {"[Entity.Mill]\nRelatedCrop = 'Rye'", "snippet 1:2: Entity.Mill: no entity 'Rye'"},
        {"[Entity.Mill]\nUnlockAmount = 1.5", "UnlockAmount must be a whole number"},
        {"[Entity.Mill]\nUnlockAmount = 5000000000", "UnlockAmount is too large"},
        {"[Entity.Mill]\nHouse = {}", "a house needs the tier"},
        {"[Entity.Mill]\nUse = 'Nothing'", "snippet 1:2: Entity.Mill: no preset or record 'Nothing'"},
        {"[Entity]\nA = { Use = 'B' }\nB = { Use = 'A' }", "Entity.A: it uses itself"},
        {"[Preset.Odd]\nSpeed = 1\n[Entity.Mill]\nUse = 'Odd'", "snippet 1:2: Entity.Mill: unknown key 'Speed'"},
        {"[Tier.Workers]\nBasicNeeds.ConsumedResources.Rum = { ConsumedAmount = '1/0' }", "'1/0' is no fraction"},
        {"[Tier.Infinite]", "'Infinite' is no EnumPopulation"},
        {"[Research.Alchemy]\nBaseCost = 1", "Research.Alchemy: 'Alchemy' is no EnumResearch"},
        {"[Research.Silo]\nBaseValue = 1", "snippet 1:1: Research.Silo: BaseCost is missing"},
        {"[Entities.Mill]", "snippet 1:1: Entities: unknown section"},
        {"[Entity.Mill]\nType = = 1", "snippet 1:2: "},
    };
    for (const auto& [snippet, expected] : cases) EXPECT_THAT(ErrorOf({snippet}), HasSubstr(expected));
}

TEST_F(ContentReaderTest, FilesMayNeitherRepeatNorLeaveOutARecord) {
    const FilePath folder = Files::DataFolder() / "more";
    Files::CreateFolder(folder);
    Files::Write(folder / "twice.toml", "\n[Entity.Well]\n");

    EXPECT_THAT(ErrorOf({}, {FIXTURE, folder}),
                HasSubstr("twice.toml:2: Entity.Well: already defined in entities.toml:"));
    // Without the fixture, nothing defines the tier. No line can be blamed for a record that is
    // not there, so the whole message is compared and has no place in front.
    EXPECT_EQ(ErrorOf({}, {folder}), "Tier.Homesteaders: the record is missing");
}

TEST_F(ContentReaderTest, UseMergesComponentsButReplacesCostsAndKeepsTheWrittenOrder) {
    Read({R"(
        [Entity.Mill]
        Use = "SawWorks"
        RawCost = { Plank = 2, Coin = 5, Brick = 1 }
        CostFactor = 3
        Factory = { Consumes = { Wheat = 5 } })"});

    // The costs are those of the snippet times the factor of 3: 2, 5 and 1 become 6, 15 and 3, in
    // the order written. The wood that SawWorks costs is gone.
    EXPECT_THAT(Entity("Mill").RawCost, ElementsAre(FieldsAre(Plank, 6), FieldsAre(Coin, 15), FieldsAre(Brick, 3)));
    const auto& factory = Entity("Mill").Prefab.Prototype().Require<Factory>();
    // The factory is merged key by key: Consumes is the snippet's, while Produces and Cooldown
    // still come from SawWorks.
    EXPECT_THAT(factory.Consumes, ElementsAre(FieldsAre(Wheat, 5)));
    EXPECT_THAT(factory.Produces, ElementsAre(FieldsAre(Plank, 1)));
    EXPECT_EQ(factory.Cooldown, 10);
}

TEST_F(ContentReaderTest, ASnippetReplacesARecordOrBuildsOnTheOneItReplaces) {
    // Using its own name is no circle here: it means the record that is being replaced. The second
    // snippet therefore builds on the first, which builds on the fixture.
    Read({"[Entity.Well]\nUnlockAmount = 7\n[Entity.SawWorks]\nUse = 'SawWorks'\nUnlockAmount = 1",
          "[Entity.SawWorks]\nUse = 'SawWorks'\nFactory = { Cooldown = 3 }"});

    // The new Well uses nothing, so nothing of the old one is left.
    EXPECT_TRUE(Entity("Well").RawCost.empty());
    // The unlock amount comes from the first snippet, the cost from the fixture and the cooldown
    // from the second snippet.
    EXPECT_EQ(Entity("SawWorks").UnlockAmount, 1);
    EXPECT_THAT(Entity("SawWorks").RawCost, ElementsAre(FieldsAre(Wood, 10)));
    EXPECT_EQ(Entity("SawWorks").Prefab.Prototype().Require<Factory>().Cooldown, 3);
}

TEST_F(ContentReaderTest, ATemplateGetsSlotsForItsIslandGoodsAndItsWorkerBeforeItsTransporter) {
    Read({R"(
        [Entity.Mint]
        Factory = { Consumes = { GoldIngot = 5, Coal = 1, Tool = 1 }, Produces = { Coin = 100 } }
        InternalStorage = { InputResourceList = { Tool = 2 } }
        [Entity.Farm]
        Transporter = { Range = 4 }
        Harvester = { HarvestedResource = "Wheat", Range = 2 })"});

    const auto& storage = Entity("Mint").Prefab.Prototype().Require<InternalStorage>();
    // The tool's slot is written out and keeps its size of 2 and its first place. The slots for
    // the other two inputs are added behind it, with sizes worked out by the reader.
    EXPECT_THAT(storage.InputResourceList,
                ElementsAre(FieldsAre(Tool, 2, 0), FieldsAre(GoldIngot, 20, 0), FieldsAre(Coal, 10, 0)));
    // Coins are produced but get no slot in the building.
    EXPECT_TRUE(storage.OutputResourceList.empty());
    EXPECT_EQ(storage.GameEntityData, &Entity("Mint"));
    // The farm's transporter is written first and has range 4, yet the first ranged component
    // found must be the harvester with range 2.
    EXPECT_EQ(Entity("Farm").Prefab.Prototype().Require<RangedComponent>().Range, 2);
    EXPECT_FALSE(Entity("Storehouse").Prefab.Prototype().Find<InternalStorage>());
}

TEST_F(ContentReaderTest, KeyedRecordsTakeTheirPlaceFromTheKeyAndFallBackToTheWildcard) {
    Read({});

    const auto& researches = Managers->Require<ResearchManager>().ResearchData;
    // The tier and the category of a research, which the reader takes from its key:
    // GarrisonInfinite belongs to the tier Infinite and the category Island.
    const auto placeOf = [&](EnumResearch key) {
        return std::pair(researches[key]->Population, researches[key]->Category);
    };
    EXPECT_EQ(placeOf(EnumResearch::ProductionHomesteaders),
              std::pair(EnumPopulation::Homesteaders, EnumResearchCategory::Population));
    EXPECT_EQ(placeOf(EnumResearch::GarrisonInfinite),
              std::pair(EnumPopulation::Infinite, EnumResearchCategory::Island));
    EXPECT_TRUE(researches[EnumResearch::Sawmill]->IsBuilding);
    EXPECT_EQ(researches[EnumResearch::Silo]->BaseCost, 100);

    const auto& ships = Managers->Require<ShipManager>().ShipMapping;
    // The research for more slots is found by the ship's key as well.
    EXPECT_EQ(ships[EnumShip::Flagship1]->_StorageSlots.Research, EnumResearch::Flagship1Slots);
    EXPECT_EQ(ships[EnumShip::Merchant0]->_StorageSize.OriginalValue, 60);
    EXPECT_EQ(ships[EnumShip::Merchant1]->_StorageSize.OriginalValue, 40);
    EXPECT_EQ(Managers->Require<SavegameManager>().SavegameNameGenerator.localizedNameGenerators.at(0).languageCode,
              "en");
}

TEST_F(ContentReaderTest, SwitchingAPackOffCannotHideAGoodThatTheBaseGameMakes) {
    Read({R"(
        [Tier.Adepts]
        Use = "Adepts"
        BasicNeeds.ConsumedResources.Yarn = { ConsumedAmount = 1 }
        BasicNeeds.ConsumedResources.Wand = { ConsumedAmount = 1 }
        BasicNeeds.ConsumedResources.Fish = { ConsumedAmount = 1 })"});

    const auto& goods = Managers->Require<GlobalResourceManager>();
    // That the Adepts need yarn does not tie it to their tier, whereas the wand is tied to them.
    EXPECT_FALSE(goods.ResourcePopulation.Find(Yarn));
    EXPECT_EQ(goods.ResourcePopulation[Wand]->Population, EnumPopulation::Adepts);
    // The Adepts need fish too, but it stays with the Homesteaders.
    EXPECT_EQ(goods.ResourcePopulation[Fish]->Population, EnumPopulation::Homesteaders);
    // All three goods still count as needs of the region, in the order written.
    EXPECT_THAT(goods.NeedResourcesByRegion[EnumRegion::HighSeas]->NeedResources, ElementsAre(Yarn, Wand, Fish));
    // A good needed by two tiers must be listed only once.
    EXPECT_EQ(std::ranges::count(goods.AllResources, Fish), 1);
    EXPECT_THAT(goods.AllResources, testing::AllOf(Contains(Coke), Not(Contains(Coin)), Not(Contains(Militia))));
}

}  // namespace
}  // namespace rz

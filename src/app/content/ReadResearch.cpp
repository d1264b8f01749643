/*
 * Fills the research table. Besides the fields of the record, each entry gets its tree and group
 * from the number of its key, and its pictures from a building or from its own name. The entities
 * must have been read before, not just declared, because FindPicture looks at what unlocks them.
 */
#include "app/content/ContentReading.h"
#include "core/content/GameEntityData.h"
#include "core/content/ResearchData.h"
#include "economy/research/ResearchManager.h"

namespace rz {
namespace {

constexpr int PLACES_IN_TREE = 30;
constexpr int PLACES_IN_GROUP = 5;

/// The key's number is the research's place: thirty to a tree, in six groups of five.
void FindPlace(ResearchData& research) {
    // Keys count from 1, places from 0. Key 37 has place 36: 36 / 30 + 1 is population 2, and 36 %
    // 30 / 5 + 1 is category 2. Renumbering a key therefore moves its research in the tree.
    const int place = ToInt(research.Key) - 1;
    research.Population = static_cast<EnumPopulation>(place / PLACES_IN_TREE + 1);
    research.Category = static_cast<EnumResearchCategory>(place % PLACES_IN_TREE / PLACES_IN_GROUP + 1);
}

void FindPicture(ResearchData& research, const RecordIndex& index) {
    const std::string name = EnumName(research.Key);
    const auto entity = index.Entities.find(name);
    // Sharing a name is not enough: the entity must also be unlocked by this very research.
    // Otherwise the research's own picture is used.
    research.IsBuilding = entity != index.Entities.end() && entity->second->UnlockResearch == research.Key;
    const Looks picture = Looks::Of(research.IsBuilding ? "building" : "research", name);
    research.HumanIcon = picture.Human;
    research.OrcIcon = picture.Orc;
}

}  // namespace

void ReadResearch(const ContentReading& reading) {
    auto& table = reading.Managers.Require<ResearchManager>().ResearchData;
    reading.ReadEach<EnumResearch>("Research", [&](EnumResearch key, FieldReader& fields) {
        ResearchData& research = table.Add();
        research.Key = key;
        FindPlace(research);
        FindPicture(research, reading.Index);
        fields.Require("BaseCost", research.BaseCost);
        RZ_READ(fields, research, BaseValue);
        RZ_READ(fields, research, Requires);
    });
}

}  // namespace rz

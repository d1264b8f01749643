#pragma once

#include <map>

#include "content-check/Work.h"
#include "empire/IslandPlan.h"
#include "empire/Land.h"

namespace rz {

class GameEntity;
class PopulationTierData;

/// Builds up one island, free of charge: houses round their services, and for what they consume the workshops, each
/// near a store.
class Settlement {
public:
    Settlement(rz::Island& island, IslandPlan plan);

    rz::Island& Island;

    /// The palace, the cargo post and the quarters of the plan.
    void BuildTown();
    void BuildBarracks();
    /// Notes a demand, in goods an hour; a negative one is a supply from elsewhere.
    void Want(EnumResource good, double hourly) { Surplus[good] -= hourly; }
    /// Builds chains until every demand is met that the island can meet.
    void MeetDemands();
    /// Adds workshops up to the number of the plan.
    void FillUp();
    /// Builds anything on the first field from the harbour that takes it. Null if there is none.
    GameEntity* BuildNearHarbour(const GameEntityData& record);

    /// The demands that are left, in goods an hour.
    [[nodiscard]] std::map<EnumResource, double> Shortfalls() const;
    /// Whether it has a building for the good and has not run out of places for it.
    [[nodiscard]] bool CanMake(EnumResource good) const { return Makers.contains(good) && !Exhausted.contains(good); }

private:
    [[nodiscard]] bool Allows(const GameEntityData& record) const;
    [[nodiscard]] const GameEntityData* FindRecord(const std::function<bool(const GameEntityData&)>& matches) const;
    GameEntity& Build(const GameEntityData& record, GridField* field);

    void BuildPalace();
    void BuildQuarter(const PopulationTierData& tier, int houses);
    void WantNeedsOf(const PopulationTierData& tier, int houses);
    /// These two build what the field lacks on another near it, and fail where there is no room for that.
    bool ProvideEffect(GridField& field, EnumFieldFlag effect);
    bool ProvideStore(GridField& field);

    bool BuildMaker(EnumResource good);
    bool BuildProducer(const GameEntityData& record);
    void Cultivate(const GameEntityData& record, const Land::FieldList& fields);

    IslandPlan Plan;
    Land Fields;
    /// What the island can build at all, and among that the makers of each good.
    std::vector<const GameEntityData*> Records;
    std::map<EnumResource, std::vector<const GameEntityData*>> Makers;
    std::map<EnumResource, double> Surplus;
    std::set<EnumResource> Exhausted;
    std::set<const GameEntityData*> WithoutSite;
    std::map<EnumFieldFlag, std::set<const GridField*>> Reached;
    int ProducerCount = 0;
    int NeedCount = 0;
};

}  // namespace rz

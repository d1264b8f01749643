#pragma once

#include <vector>

#include "core/content/EnumPopulation.h"
#include "core/entities/GameTimeComponent.h"
#include "core/resources/EnumResource.h"
#include "core/resources/ResourceItem.h"
#include "foundation/collections/CountDictionary.h"

namespace rz {

class FieldPanelHandler;
class GameEntityData;
class GridField;
class JsonValue;
class JsonWriter;
class LiveBindingNode;

/// One stage of a palace. Once the tier's inhabitants have made enough palace progress the player starts the next
/// stage, whose goods are then drawn from the island storage bit by bit. Only the last stage is paid at once.
class Monument final : public GameTimeComponent {
public:
    /// Of each good.
    static constexpr int MAX_PAY_PER_CYCLE = 1000;
    /// What an island keeps of a good while it cannot cover the rest of the stage.
    static constexpr int RESERVE_IN_STORAGE = 500;

    EnumPopulation PalaceOf = EnumPopulation::Rovodazer;
    const rz::GameEntityData* UpgradesTo = nullptr;
    /// Before the difficulty's modifier.
    std::vector<ResourceItem> RawUpgradeCost;
    ResourceItem RawUpgradeRequirement{EnumResource::PalaceNormalProgress, 1000};

    CountDictionary<EnumResource> DeliveredResources;
    bool IsUpgrading = false;

    std::vector<ResourceItem> UpgradeCost() const;
    /// A threshold: it is never spent.
    ResourceItem UpgradeRequirement() const;
    int TotalCost() const;
    int TotalDelivered() const;
    float UpgradeProgress() const;
    int RequirementBalance() const;
    float UpgradeRequirementProgress() const;
    /// Palace progress per second, over all islands.
    float RequirementRate() const;
    /// In seconds; -1 when it would never be met.
    float TimeToRequirementMet() const;

    bool HasUpgrade() const { return UpgradesTo != nullptr; }
    bool IsFinalStage() const { return !HasUpgrade(); }
    bool IsPreFinalStage() const;
    bool CanUpgrade() const;
    void StartUpgrade();
    void ExecuteCompletionAnimation();

    void WriteAsJson(JsonWriter& writer) const override;
    void LoadFromJson(const JsonValue& json) override;
    bool HasState() const override;
    void ReadyInGrid(GridField* field) override;
    void RemoveFromGrid(GridField* field) override;
    /// The delivery that completes the stage destroys this component.
    bool OnExecute() override;
    void UpdateFieldPanelLiveBinding(FieldPanelHandler& handler) override;

protected:
    void SubscribeToWakeUpEvents() override;
    void UnsubscribeFromWakeUpEvents() override;
    void OnStart() override { UpdateIdleIndicator(); }

private:
    void UpdateIdleIndicator();
    void BuildNextStage();
    void UpdateCostRows(LiveBindingNode& node) const;
    void UpdateRequirementSection(LiveBindingNode& node) const;
    void OnUpgradeCommand();
};

}  // namespace rz

/*
 * Fills the field panel for the selected fields, or for a building preview that has no spots to
 * visit yet. Figures shared by the spots come from the prefab's prototype, the rest from a
 * SpotSummary gathered over the selected fields. Growth takes precedence over remaining health in
 * the progress bar.
 */
#include "economy/production/ResourceField.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "core/islands/IslandManager.h"
#include "economy/production/Resource.h"
#include "foundation/collections/DictionaryOperations.h"
#include "foundation/text/DisplayText.h"
#include "ui/icons/SpriteMappingManager.h"
#include "ui/selection/FieldPanelHandler.h"

namespace rz {
namespace {

/// The spots of all selected fields at a glance.
struct SpotSummary {
    int Spots = 0;
    int Ripe = 0;
    bool AnyGrowing = false;
    /// Of the spot that ripens next.
    float GrowthProgress = 0;
    float GrowsIn = 0;
    /// Of the ripe spot that is nearest to being used up.
    int LeastHealth = 0;

    // GrowsIn and LeastHealth only ever go down, so the caller must start them at the full growth
    // time and full health; starting from their default of 0 they would stay 0.
    void Add(const Resource& spot) {
        ++Spots;
        if (spot.Timer.IsActive()) {
            AnyGrowing = true;
            GrowsIn = std::min(GrowsIn, spot.Timer.SecondsToNextExecution());
            GrowthProgress = std::max(GrowthProgress, spot.Timer.ExecutionProgress());
        }
        if (spot.IsRipe) {
            ++Ripe;
            LeastHealth = std::min(LeastHealth, spot.CurrentHealth);
        }
    }
};

}  // namespace

void ResourceField::UpdateFieldPanelLiveBinding(FieldPanelHandler& handler) {
    handler.UpdateSelectedComponents<ResourceField>();
    handler.hasProduction = true;
    handler.hasProgress = true;

    const Resource& plant = ResourcePrefab.Prototype().Require<Resource>();
    const auto growthTime = static_cast<float>(plant.Cooldown);
    SpotSummary summary{.GrowsIn = growthTime, .LeastHealth = plant.MaxHealth};
    if (handler.isPreview) {
        summary.AnyGrowing = true;
        // A preview counts every spot as ripe: 4 spots in each of 3 buildings show as 12/12.
        summary.Spots = summary.Ripe = BuiltSpotCount() * handler.ShownBuildingCount();
    } else {
        for (const ResourceField* crop : handler.SelectedComponents<ResourceField>()) {
            for (const Resource* spot : crop->ResourceSpots) summary.Add(*spot);
        }
    }

    const Sprite* icon =
        SpriteMappingManager::Instance()->ResourceFieldToIcon(plant.ResourceType, IslandManager::CurrentRegion());
    handler.InputSpecial({.Text = std::to_string(summary.Spots), .Icon = icon});
    // The rate is based on all spots, whether ripe or not; only the fraction tells them apart.
    handler.OutputSpecial({.Text = FieldPanelHandler::MakeRateString(static_cast<float>(summary.Spots), plant.Cooldown,
                                                                     fmt::format("{}/{}", summary.Ripe, summary.Spots)),
                           .Resource = plant.ResourceType});

    const bool isSingle = handler.selectedFields.size() < 2;
    if (isSingle && summary.AnyGrowing) {
        handler.progress = summary.GrowthProgress;
        handler.time = Helper::SecondsToTimeString(summary.GrowsIn);
    } else if (isSingle && summary.Ripe > 0) {
        // A weakest ripe spot with 2 of 5 health fills the bar to 0.4.
        handler.progress = static_cast<float>(summary.LeastHealth) / static_cast<float>(plant.MaxHealth);
        handler.time = "-";
    } else {
        // Reached with several fields selected, and for a single field whose spots are all
        // uncultivated.
        handler.progress = 0;
        handler.time = Helper::SecondsToTimeString(growthTime);
    }
}

}  // namespace rz

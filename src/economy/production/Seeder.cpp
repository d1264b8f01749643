/*
 * Seeds, in each cycle, the first uncultivated spot of the seeder's good on every nearby field
 * that has one, and tells whether any was seeded. With shortcuts on, the counts kept per field
 * rule some fields out before their spots are walked. A spot is seeded at once, whether or not a
 * walker may then be sent to it. Depleted spots in range are listened for as long as the wake-up
 * events are subscribed.
 */
#include "economy/production/Seeder.h"

#include <cstddef>
#include <vector>

#include "core/clock/Shortcuts.h"
#include "core/islands/GridField.h"
#include "economy/production/Resource.h"
#include "economy/production/ResourceField.h"
#include "economy/walkers/InhabitantManager.h"
#include "economy/walkers/SeedTask.h"

namespace rz {

bool Seeder::Seed() {
    // Where a walker goes is worked out only for a walker that may be seen.
    const InhabitantManager& walkers = *InhabitantManager::Instance();
    const auto seedOn = [&](ResourceField& crop) {
        int index = -1;
        bool anyUncultivated = false;
        for (int at = 0; at < crop.ResourceSpotCount(); ++at) {
            const Resource* spot = crop.ResourceSpots[static_cast<std::size_t>(at)];
            if (!spot->IsUncultivated()) continue;
            anyUncultivated = true;
            if (spot->ResourceType != SeededResource) continue;
            index = at;
            break;
        }
        if (index < 0) {
            // Reported only when no spot at all is uncultivated. If one is left that belongs to
            // another good, this seeder finds nothing, but the field must not be marked as having
            // none.
            if (!anyUncultivated) crop.FoundNoUncultivatedSpot();
            return false;
        }
        Resource& spot = *crop.ResourceSpots[static_cast<std::size_t>(index)];
        spot.Seed();
        if (walkers.AllowNewTask()) AddSeedTask(spot.Position(), index);
        return true;
    };
    bool seededAny = false;
    if (!Shortcuts::Enabled) {
        // The call stands left of the `||`, so a field is still seeded after an earlier one has
        // succeeded.
        for (ResourceField* crop : NearbyResourceFields()) seededAny = seedOn(*crop) || seededAny;
        return seededAny;
    }
    for (const CropCounts* counts : NearbyResourceFieldsOf(SeededResource)) {
        // Where every spot is ripe, none is uncultivated; nor where a seeder found none and none has stopped since.
        if (counts->RipeSpotCount == counts->SpotCount || !counts->MayHaveUncultivatedSpot) continue;
        seededAny = seedOn(*counts->Crop) || seededAny;
    }
    return seededAny;
}

void Seeder::AddSeedTask(Vec2 toPosition, int spotIndex) {
    toPosition.y -= STANDING_DISTANCE;
    InhabitantManager::Instance()->AddTaskIfAllowed<SeedTask>(Island(), InhabitantShirtColor, Field->Coordinate,
                                                              toPosition, spotIndex);
}

void Seeder::SubscribeToWakeUpEvents() {
    FieldWorker::SubscribeToWakeUpEvents();
    for (GridField* field : FieldsInRange()) field->HearSpots(GridField::SpotEvent::Depleted, SpotListener());
}

void Seeder::UnsubscribeFromWakeUpEvents() {
    FieldWorker::UnsubscribeFromWakeUpEvents();
    for (GridField* field : FieldsInRange()) field->StopHearingSpots(GridField::SpotEvent::Depleted, SpotListener());
}

}  // namespace rz

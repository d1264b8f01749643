/*
 * Hands the "Game" records to the managers that use them, choosing the target by the record's key.
 * The records may come in any order, since no branch relies on what another has read.
 */
#include "app/content/ContentReading.h"
#include "core/resources/GlobalResourceManager.h"
#include "core/save/GameManager.h"
#include "ui/shell/UIManager.h"
#include "world/generation/MapGenerator.h"

namespace rz {

void ReadGameSettings(const ContentReading& reading) {
    SceneObject& managers = reading.Managers;
    // Only this record is demanded up front. The loop sees just the records that exist, so it
    // could not notice that one is absent.
    if (!reading.Document.Find("Game", "Generator")) throw Error("Game.Generator: the record is missing");
    for (const ContentValue& record : reading.Document.Records("Game")) {
        reading.ReadRecord("Game", record.Key, record, [&](FieldReader& fields) {
            if (record.Key == "Generator") {
                auto& generator = managers.Require<MapGenerator>();
                fields.Require("SectorCamp", generator.SectorCamp);
                fields.Require("Portal0", generator.Portal0);
                fields.Require("Portal1", generator.Portal1);
            } else if (record.Key == "Goods") {
                RZ_READ(fields, managers.Require<GlobalResourceManager>(), MaterialResources);
            } else if (record.Key == "Links") {
                RZ_READ(fields, managers.Require<GameManager>(), SupportAddress);
                RZ_READ(fields, managers.Require<UIManager>(), ChatAddress);
                RZ_READ(fields, managers.Require<UIManager>(), WikiAddress);
            } else {
                // A misspelt key ends here instead of being passed over in silence.
                fields.Fail("unknown record");
            }
        });
    }
}

}  // namespace rz

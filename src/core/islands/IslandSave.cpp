/*
 * Writes an island into a save and reads it back. Writing goes over the grid once for the fields
 * and once for the entities on them. Loading keeps a strict order: settings first, then fields,
 * then the entities and sectors that refer to fields, and at the end stock, population, units and
 * ship positions. Settings with an impossible size or region, and sectors with unknown neighbours,
 * end the load with an error.
 */
#include <cmath>

#include "core/entities/GameEntity.h"
#include "core/islands/GridField.h"
#include "core/islands/Island.h"
#include "core/resources/ResourceStorage.h"
#include "economy/population/Population.h"
#include "foundation/json/JsonExtensions.h"
#include "military/units/UnitStorage.h"
#include "world/generation/MapGeneratorSettings.h"

namespace rz {
namespace {

/// A view that is no number counts as no view.
Vec2 SavedView(const JsonValue& json, std::string_view key) {
    // One bad component drops the whole view, so a NaN in x discards a good y as well.
    const Vec2 view = AsVector2(json, key);
    return std::isfinite(view.x) && std::isfinite(view.y) ? view : Vec2{};
}

// Writing a save waits on the fields, entities and behaviours it reads more than on the writing, as they lie all over
// the heap. The walk asks for the lines it will read a few steps ahead, so that they come in meanwhile.
constexpr std::size_t STEPS_AHEAD = 4;

/// The lines a field's save reads: its first two and its coordinate's.
void PrefetchForSave(const GridField* field) {
    // A prefetch is only a hint, and taking a member's address does not read the field, so none of
    // these lines waits for memory.
    __builtin_prefetch(field);
    __builtin_prefetch(&field->IsUnlocked);
    __builtin_prefetch(&field->Coordinate);
}

void WriteFields(JsonWriter& writer, const std::vector<GridField*>& fields) {
    writer.WritePropertyName("Grid");
    writer.WriteStartArray();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // Writing field 0 asks for field 8, writing field 1 for field 9. The test keeps the last
        // eight steps inside the vector, since the pointer itself is read from it.
        if (i + 2 * STEPS_AHEAD < fields.size()) PrefetchForSave(fields[i + 2 * STEPS_AHEAD]);
        WriteObject(writer, *fields[i]);
    }
    writer.WriteEndArray();
}

/// Asks for an entity's own lines first, then for the list of its behaviours, then for their first three lines.
void WriteEntities(JsonWriter& writer, const std::vector<GridField*>& fields) {
    // Fields without an object are dropped first, so that a step ahead in this list is always a
    // real entity.
    std::vector<const GameEntity*> entities;
    for (const GridField* field : fields) {
        if (field->Object) entities.push_back(field->Object);
    }
    writer.WritePropertyName("GameEntities");
    writer.WriteStartArray();
    for (std::size_t i = 0; i < entities.size(); ++i) {
        // Each stage reads what the one before has fetched: the entity holds the address of its
        // list, and the list holds the addresses of the behaviours. Entity 12 has its own lines
        // requested at step 0, its list at step 4 and its behaviours at step 8, and is written at
        // step 12. Changing the order of the distances would make the walk wait for memory again.
        if (i + 3 * STEPS_AHEAD < entities.size()) {
            // As a char pointer, + 64 moves on by 64 bytes and not by 64 entities.
            const auto* entity = reinterpret_cast<const char*>(entities[i + 3 * STEPS_AHEAD]);
            __builtin_prefetch(entity);
            __builtin_prefetch(entity + 64);
        }
        if (i + 2 * STEPS_AHEAD < entities.size())
            __builtin_prefetch(entities[i + 2 * STEPS_AHEAD]->Components().data());
        if (i + STEPS_AHEAD < entities.size()) {
            for (const GameComponent* component : entities[i + STEPS_AHEAD]->Components()) {
                const auto* lines = reinterpret_cast<const char*>(component);
                __builtin_prefetch(lines);
                __builtin_prefetch(lines + 64);
                __builtin_prefetch(lines + 128);
            }
        }
        WriteObject(writer, *entities[i]);
    }
    writer.WriteEndArray();
}

std::unique_ptr<MapGeneratorSettings> SavedSettings(const JsonValue& json) {
    auto settings = std::make_unique<MapGeneratorSettings>();
    settings->LoadFromJson(AsObject(json, "MapSettings"));
    const Vec2i size = settings->MapSize;
    // The rectangle starts at 0, so negative sizes fail too. The check comes before the island
    // takes over the settings and builds anything from them.
    if (!RectInt{0, 0, FieldGrid::MAX_COORDINATE, FieldGrid::MAX_COORDINATE}.Contains(size)) {
        throw Error("No island is {} by {} fields", size.x, size.y);
    }
    // A save can hold a number that matches no region, which is why the error prints it as a
    // number.
    if (!IsDefined(settings->Region)) throw Error("There is no region {}", ToInt(settings->Region));
    return settings;
}

}  // namespace

// MapSettings, Storage, Population and Units are dereferenced unchecked and must exist. Anchor
// points are not written, as LoadFromJson computes them again.
void Island::WriteAsJson(JsonWriter& writer) const {
    WritePropertyNameAndValue(writer, "UID", UID);
    WritePropertyNameAndValue(writer, "Name", Name);
    WritePropertyNameAndValue(writer, "StartCoordinate", StartCoordinate);
    WritePropertyNameAndValue(writer, "LastCameraPosition", LastCameraPosition);
    WritePropertyNameAndValue(writer, "LastCameraSize", LastCameraSize);
    WritePropertyNameAndValue(writer, "DiscoveredAt", DiscoveredAt);
    WritePropertyNameAndValue(writer, "DiscoveryStartedAt", DiscoveryStartedAt);
    WritePropertyNameAndValue(writer, "DiscoveryNotificationUID", DiscoveryNotificationUID);
    WritePropertyNameAndObject(writer, "MapSettings", *MapSettings);
    WriteFields(writer, GridList);
    WriteEntities(writer, GridList);

    writer.WritePropertyName("Sectors");
    writer.WriteStartArray();
    // The map's key is left out because each sector writes its own ID.
    for (const auto& [id, sector] : Sectors) WriteObject(writer, *sector);
    writer.WriteEndArray();

    WriteArray(writer, "Fertilities", Fertilities);
    WritePropertyNameAndObject(writer, "Storage", *Storage);
    WritePropertyNameAndObject(writer, "Population", *Population);
    WritePropertyNameAndObject(writer, "Units", *Units);
}

void Island::LoadFromJson(const JsonValue& json) {
    Clear();
    // Values read with a default may be absent from a save; Name and DiscoveredAt may not.
    UID = AsValue(json, "UID", "");
    Name = RequiredValue<std::string>(json, "Name");
    StartCoordinate = AsVector2Int(json, "StartCoordinate");
    LastCameraPosition = SavedView(json, "LastCameraPosition");
    LastCameraSize = SavedView(json, "LastCameraSize");
    DiscoveredAt = RequiredValue<int>(json, "DiscoveredAt");
    DiscoveryStartedAt = AsValue(json, "DiscoveryStartedAt", 0);
    DiscoveryNotificationUID = AsValue(json, "DiscoveryNotificationUID", "");
    MapSettings = SavedSettings(json);
    OnSettingsReady();

    for (const JsonValue& saved : json["Grid"].Items()) {
        // Cell and tile type are placeholders until the field has loaded, so AddField has to come
        // after LoadFromJson.
        auto field = std::make_unique<GridField>(this, Vec2i{}, EnumTileType::None);
        field->LoadFromJson(AsObject(saved));
        AddField(std::move(field));
    }
    // Entities belong on fields and sectors look up their cells on this island, so the whole grid
    // must be loaded before either.
    for (const JsonValue& saved : json["GameEntities"].Items())
        GameEntity::LoadFromJsonAndInstantiateWithComponents(AsObject(saved), this);
    for (const JsonValue& saved : json["Sectors"].Items()) {
        auto sector = std::make_unique<Sector>(this);
        sector->LoadFromJson(AsObject(saved));
        AddSector(std::move(sector));
    }
    // A sector may name a neighbour that stands later in the array, so this waits until all of
    // them are added.
    CheckSectorReferences();
    Populate(json["Fertilities"], Fertilities);

    // Caps are not saved, and loading cuts the stock to them: the warehouses and garrisons must stand by now.
    Storage->LoadFromJson(AsObject(json, "Storage"));
    Population->LoadFromJson(AsObject(json, "Population"));
    Units->LoadFromJson(AsObject(json, "Units"));
    ComputeShipPositions();
}

// Sector::Neighbours passes on whatever the lookup gives and its callers use it unchecked, so
// unknown ids are stopped here. Links may be one-sided: if sector 1 names 2, sector 2 need not
// name 1.
void Island::CheckSectorReferences() const {
    for (const auto& [id, sector] : Sectors) {
        for (int neighbour : sector->NeighbourIDs) {
            if (!Sectors.ContainsKey(neighbour)) throw Error("Sector {} names the missing neighbour {}", id, neighbour);
        }
    }
}

}  // namespace rz

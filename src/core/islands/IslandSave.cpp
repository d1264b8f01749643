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
    const Vec2 view = AsVector2(json, key);
    return std::isfinite(view.x) && std::isfinite(view.y) ? view : Vec2{};
}

std::unique_ptr<MapGeneratorSettings> SavedSettings(const JsonValue& json) {
    auto settings = std::make_unique<MapGeneratorSettings>();
    settings->LoadFromJson(AsObject(json, "MapSettings"));
    const Vec2i size = settings->MapSize;
    if (!RectInt{0, 0, FieldGrid::MAX_COORDINATE, FieldGrid::MAX_COORDINATE}.Contains(size)) {
        throw Error("No island is {} by {} fields", size.x, size.y);
    }
    if (!IsDefined(settings->Region)) throw Error("There is no region {}", ToInt(settings->Region));
    return settings;
}

}  // namespace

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
    WriteObjectList(writer, "Grid", GridList);

    writer.WritePropertyName("GameEntities");
    writer.WriteStartArray();
    for (const GridField* field : GridList) {
        if (field->Object) WriteObject(writer, *field->Object);
    }
    writer.WriteEndArray();

    writer.WritePropertyName("Sectors");
    writer.WriteStartArray();
    for (const auto& [id, sector] : Sectors) WriteObject(writer, *sector);
    writer.WriteEndArray();

    WriteArray(writer, "Fertilities", Fertilities);
    WritePropertyNameAndObject(writer, "Storage", *Storage);
    WritePropertyNameAndObject(writer, "Population", *Population);
    WritePropertyNameAndObject(writer, "Units", *Units);
}

void Island::LoadFromJson(const JsonValue& json) {
    Clear();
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
        auto field = std::make_unique<GridField>(this, Vec2i{}, EnumTileType::None);
        field->LoadFromJson(AsObject(saved));
        AddField(std::move(field));
    }
    for (const JsonValue& saved : json["GameEntities"].Items())
        GameEntity::LoadFromJsonAndInstantiateWithComponents(AsObject(saved), this);
    for (const JsonValue& saved : json["Sectors"].Items()) {
        auto sector = std::make_unique<Sector>(this);
        sector->LoadFromJson(AsObject(saved));
        AddSector(std::move(sector));
    }
    CheckSectorReferences();
    Populate(json["Fertilities"], Fertilities);

    // Caps are not saved, and loading cuts the stock to them: the warehouses and garrisons must stand by now.
    Storage->LoadFromJson(AsObject(json, "Storage"));
    Population->LoadFromJson(AsObject(json, "Population"));
    Units->LoadFromJson(AsObject(json, "Units"));
    ComputeShipPositions();
}

void Island::CheckSectorReferences() const {
    for (const auto& [id, sector] : Sectors) {
        for (int neighbour : sector->NeighbourIDs) {
            if (!Sectors.ContainsKey(neighbour)) throw Error("Sector {} names the missing neighbour {}", id, neighbour);
        }
    }
}

}  // namespace rz

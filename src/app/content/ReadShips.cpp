/*
 * Fills the ship table, one entry for each "Ship" record. The pictures follow from the key's name,
 * with the charter picture under the same name plus an ending; the rest comes from the record.
 */
#include "app/content/ContentReading.h"
#include "platform/graphics/Sprites.h"
#include "world/ships/ShipData.h"
#include "world/ships/ShipManager.h"

namespace rz {

void ReadShips(const ContentReading& reading) {
    auto& table = reading.Managers.Require<ShipManager>().ShipMapping;
    reading.ReadEach<EnumShip>("Ship", [&](EnumShip key, FieldReader& fields) {
        ShipData& ship = table.Add();
        ship.Key = key;
        const std::string picture = "ship/" + EnumName(key);
        ship.Icon = Sprites::Get(picture);
        ship.CharterIcon = Sprites::Find(picture + ".charter");

        // These five members begin with an underscore that the record's field names do not have,
        // so the names are spelled out instead of being left to the macro.
        fields.Read("StorageSlots", ship._StorageSlots);
        fields.Read("StorageSize", ship._StorageSize);
        fields.Read("TravelSpeed", ship._TravelSpeed);
        fields.Read("TravelSpeedHighSea", ship._TravelSpeedHighSea);
        fields.Read("CanChangeRegion", ship._CanChangeRegion);
        RZ_READ(fields, ship, TeleportsIfEmptyWith);
        RZ_READ(fields, ship, CanBeBuilt);
        RZ_READ(fields, ship, Sinkable);
        RZ_READ(fields, ship, BuildCost);
        RZ_READ(fields, ship, BaseCost);
    });
}

}  // namespace rz

#pragma once

#include <memory>
#include <vector>

#include "core/clock/GameTimer.h"
#include "core/resources/EnumResource.h"
#include "economy/production/PortalConnection.h"
#include "foundation/Singleton.h"
#include "foundation/binding/ILiveBindingObject.h"
#include "foundation/collections/Dictionary.h"
#include "foundation/json/IJsonSerializableObject.h"
#include "military/units/EnumUnit.h"

namespace rz {

class JsonValue;
class JsonWriter;
class LiveBindingNode;
class Portal;
class UnitData;
struct AnyItem;

/// Runs the portal network: once a minute every connection moves its item, paid for with mana. Only the timer is
/// saved; the connections form again as the portals load.
class MagicManager final : public Singleton<MagicManager>, public ILiveBindingObject, public IJsonSerializableObject {
public:
    static constexpr int TRANSPORT_COOLDOWN = 60;

    /// What the source islands of a good could send, and hold.
    struct ResourceStock {
        EnumResource Resource;
        int Stock;
        int Cap;
    };
    /// What the source islands of a unit type could send, and hold.
    struct UnitStock {
        const UnitData* Data;
        int Idle;
        int Cap;
    };

    GameTimer TeleportTimer{TRANSPORT_COOLDOWN};
    /// In order of creation. A connection exists only while it has a portal.
    std::vector<std::unique_ptr<PortalConnection>> Connections;

    void AddPortal(Portal* portal);
    void RemovePortal(Portal* portal);
    void OnExecute();
    bool HasPortals() const;
    /// In the display order of the goods.
    std::vector<ResourceStock> ResourcesInNetwork() const;
    /// In the unlock order of the units.
    std::vector<UnitStock> UnitsInNetwork() const;

    void Reset();
    void UpdateLiveBindings(LiveBindingNode& node) override;
    void WriteAsJson(JsonWriter& writer) const override;
    void LoadFromJson(const JsonValue& json) override;

protected:
    void OnCreate() override;

private:
    PortalConnection* FindConnection(const AnyItem& item) const;

    Dictionary<EnumResource, PortalConnection*> ResourceConnections;
    Dictionary<EnumUnit, PortalConnection*> UnitConnections;
};

}  // namespace rz

#pragma once

#include "core/entities/GameTimeComponent.h"
#include "core/resources/EnumResource.h"
#include "foundation/Rational.h"

namespace rz {

class FieldPanelHandler;
class Island;
class JsonValue;
class JsonWriter;

/// Produces in proportion to the unlocked land of its island. It never sleeps: what does not fit is lost.
class IslandGatherer final : public GameTimeComponent {
public:
    EnumResource GatheredResource = EnumResource::None;
    /// The unlocked land fields that yield one unit per cycle.
    int VirtualGatherCap = 100;

    Rational AmountRemainder = Rational::zero;

    /// The unlocked land fields of the island, by default its own.
    int GathererFieldCount(const rz::Island* island = nullptr) const;

    void WriteAsJson(JsonWriter& writer) const override;
    void LoadFromJson(const JsonValue& json) override;
    bool HasState() const override;
    bool OnExecute() override;
    void UpdateFieldPanelLiveBinding(FieldPanelHandler& handler) override;
};

}  // namespace rz

#pragma once

#include <vector>

#include "core/entities/GameTimeComponent.h"
#include "core/resources/ResourceItem.h"

namespace rz {

class FieldPanelHandler;
class JsonValue;

/// Turns the goods of its building's input storage into those of its output storage, all or nothing. Global products
/// go straight to the global storage. The building needs an `InternalStorage`.
class Factory final : public GameTimeComponent {
public:
    std::vector<ResourceItem> Consumes;
    std::vector<ResourceItem> Produces;

    /// Whether some product of a cycle would not fit whole.
    bool IsFull() const;
    bool CanPay() const;

    void LoadFromJson(const JsonValue& json) override;
    bool OnExecute() override;
    void UpdateFieldPanelLiveBinding(FieldPanelHandler& handler) override;
    void WakeUp() override;

protected:
    void SubscribeToWakeUpEvents() override;
    void UnsubscribeFromWakeUpEvents() override;

private:
    void UpdateIndicators();
};

}  // namespace rz

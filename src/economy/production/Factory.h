#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "core/entities/GameTimeComponent.h"
#include "core/resources/ResourceItem.h"

namespace rz {

class FieldPanelHandler;
class JsonValue;

/// Turns the goods of its building's input storage into those of its output storage, all or nothing. Global products
/// go straight to the global storage. The building needs an `InternalStorage`.
class Factory final : public GameTimeComponent {
private:
    /// Copies of `Consumes` and `Produces`, made as the factory comes to life, where together they fit: a cycle and a
    /// wake-up read them beside the timer rather than from two lists elsewhere. The authored lists stay as they are.
    static constexpr std::size_t KEPT_GOODS = 4;
    std::array<ResourceItem, KEPT_GOODS> KeptGoods{};
    std::uint8_t KeptConsumeCount = 0;
    std::uint8_t KeptProduceCount = 0;
    bool KeepsGoods = false;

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
    void OnCreate() override;
    void SubscribeToWakeUpEvents() override;
    void UnsubscribeFromWakeUpEvents() override;

private:
    [[nodiscard]] std::span<const ResourceItem> CycleConsumes() const {
        if (!KeepsGoods) return Consumes;
        return {KeptGoods.data(), KeptConsumeCount};
    }
    [[nodiscard]] std::span<const ResourceItem> CycleProduces() const {
        if (!KeepsGoods) return Produces;
        return {KeptGoods.data() + KeptConsumeCount, KeptProduceCount};
    }
    void UpdateIndicators();
};

}  // namespace rz

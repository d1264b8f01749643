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
/// go straight to the global storage. The building needs an `InternalStorage` unless all its goods are global.
class Factory final : public GameTimeComponent {
private:
    /// Copies of `Consumes` and `Produces`, made as the factory comes to life, where together they fit: a cycle and a
    /// wake-up read them beside the timer rather than from two lists elsewhere. The authored lists stay as they are.
    static constexpr std::size_t KEPT_GOODS = 4;
    std::array<ResourceItem, KEPT_GOODS> KeptGoods{};
    std::uint8_t KeptConsumeCount = 0;
    std::uint8_t KeptProduceCount = 0;
    bool KeepsGoods = false;
    /// The building's storage and its status icon's word of raised kinds (null without an icon), kept in the same
    /// line as the goods from when the factory is made, so that a cycle and a wake-up need not read the component's
    /// first line.
    rz::InternalStorage* OwnStorage = nullptr;
    const std::uint32_t* RaisedKinds = nullptr;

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
    /// Takes a cycle's inputs, all or none.
    bool TryPay() const;
    void UpdateIndicators();
    /// What its storage's general event calls: the wake-up, without looking it up in the table of virtual functions.
    void StorageChanged() { Factory::WakeUp(); }
    /// `Indicate`, which reads the word of raised kinds kept here and the icon only where it changes.
    void Show(EnumIndicator indicator, bool isShown) const {
        if (RaisedKinds && rz::IndicatorHandler::IsRaisedIn(*RaisedKinds, indicator) != isShown) {
            Indicate(indicator, isShown);
        }
    }
};

}  // namespace rz

#pragma once

#include <functional>
#include <string>

#include "foundation/binding/ILiveBindingObject.h"

namespace rz {

/// A number of the island being searched for, which the player steps up and down for cartography. A cost below zero
/// is a refund.
class IslandParameter final : public ILiveBindingObject {
public:
    std::function<bool()> IsOnDecLimit = [] { return false; };
    std::function<bool()> CanDec = [] { return true; };
    std::function<int()> DecCost;
    std::function<void()> OnDec;
    std::function<bool()> IsOnIncLimit = [] { return false; };
    std::function<bool()> CanInc = [] { return true; };
    std::function<int()> IncCost;
    std::function<void()> OnInc;
    std::function<std::string()> ValueText;

    [[nodiscard]] bool IncAllowed() const;
    [[nodiscard]] bool DecAllowed() const;
    /// Books the step's cost and takes it, if it is allowed.
    void Inc();
    void Dec();
    /// Steps the parameter back to the value that costs nothing.
    static void Reset(IslandParameter& parameter);

    void UpdateLiveBindings(LiveBindingNode& node) override;
};

}  // namespace rz

#pragma once

#include <string>
#include <vector>

#include "core/content/EnumPopulation.h"
#include "core/content/EnumSpecialIslandType.h"
#include "core/islands/EnumDeposit.h"
#include "core/islands/EnumFertility.h"
#include "meta/addons/EnumAddOn.h"

namespace rz {

class LiveBindingNode;

/// The authored record of an island that exists only once.
class SpecialIslandData {
public:
    EnumSpecialIslandType Identifier = EnumSpecialIslandType::None;
    EnumAddOn AvailableWithAddOn = EnumAddOn::None;
    const Sprite* Icon = nullptr;
    std::vector<EnumPopulation> AvailablePopulations;
    std::vector<EnumFertility> Fertilities;
    std::vector<EnumDeposit> Deposits;

    [[nodiscard]] bool Available() const;
    [[nodiscard]] bool HasPopulation() const;
    /// True from the moment the voyage to it starts.
    [[nodiscard]] bool IsDiscovered() const;

    [[nodiscard]] std::string DisplayName(EnumRegion region) const;
    void UpdateLiveBindings(LiveBindingNode& node, EnumRegion region) const;
};

}  // namespace rz

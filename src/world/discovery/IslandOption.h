#pragma once

#include <functional>
#include <string>

#include "foundation/binding/ILiveBindingObject.h"

namespace rz {

struct Sprite;

/// Something that the island being searched for has or lacks, at a price in cartography.
class IslandOption final : public ILiveBindingObject {
public:
    std::function<std::string()> Text;
    std::function<bool()> IsSelectable = [] { return true; };
    std::function<bool()> IsSelected;
    std::function<const Sprite*()> Icon;
    /// A character of the icon font; may be absent.
    std::function<std::string()> TextIcon;
    std::function<int()> Cost;
    std::function<void()> OnSelect;
    std::function<void()> OnDeselect;

    /// Spends or refunds the cost, without asking whether it may.
    void Toggle();
    /// Switches the option off.
    static void Reset(IslandOption& option);

    void UpdateLiveBindings(LiveBindingNode& node) override;

private:
    [[nodiscard]] bool CanToggle() const;
};

}  // namespace rz

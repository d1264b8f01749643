#pragma once

#include "platform/scene/Component.h"

namespace rz {

class Dropdown;

/// Fills the drop-down of its object with the device's language and then every available one, and applies the choice.
class LocaleDropdown final : public Component {
public:
    void LocaleSelected(int index);

private:
    void OnStart() override;
    void OnDestroy() override;

    Handle<Dropdown> dropdown;
};

}  // namespace rz

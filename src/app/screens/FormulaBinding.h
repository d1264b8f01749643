#pragma once

#include <optional>

#include "app/screens/Formula.h"
#include "platform/scene/Component.h"

namespace rz {

/// The widget for a formula: applies its value at the start step and whenever it changes.
class FormulaBinding final : public Component {
public:
    using Apply = std::function<void(SceneObject&, const std::string& value)>;

    FormulaBinding(std::unique_ptr<Formula> formula, Apply apply);

private:
    void OnStart() override;
    void OnDestroy() override;
    void Listen(bool listens);
    void Refresh();

    std::unique_ptr<Formula> _Formula;
    Apply _Apply;
    std::optional<std::string> _Applied;
};

}  // namespace rz

/*
 * Connects a formula to the live nodes it reads. The start step looks up the nodes, subscribes to
 * the one event of each that matches the kind read, and applies the first value; every later event
 * evaluates the whole formula again.
 */
#include "app/screens/FormulaBinding.h"

#include "foundation/binding/LiveBindingManager.h"
#include "foundation/translation/TranslationManager.h"

namespace rz {

FormulaBinding::FormulaBinding(std::unique_ptr<Formula> formula, Apply apply)
    : _Formula(std::move(formula)), _Apply(std::move(apply)) {}

void FormulaBinding::OnStart() {
    // Must precede Listen, which stops at the first input without a node.
    for (Formula::Input& input : _Formula->Inputs) input.Node = &input.Path.Node();
    Listen(true);
    Refresh();
}

void FormulaBinding::OnDestroy() {
    Listen(false);
}

void FormulaBinding::Listen(bool listens) {
    const auto attend = [&](auto& event) {
        if (listens) {
            event.template Subscribe<&FormulaBinding::Refresh>(this);
        } else {
            event.template Unsubscribe<&FormulaBinding::Refresh>(this);
        }
    };
    if (_Formula->IsTranslated) attend(TranslationManager::OnLanguageChanged);
    for (const Formula::Input& input : _Formula->Inputs) {
        if (!input.Node || !LiveBindingManager::Instance()) return;
        switch (input.Reads) {
            case Formula::Kind::Bool: attend(input.Node->BoolEvent); break;
            case Formula::Kind::Int: attend(input.Node->IntEvent); break;
            case Formula::Kind::Float: attend(input.Node->FloatEvent); break;
            case Formula::Kind::Text: attend(input.Node->StringEvent); break;
        }
    }
}

void FormulaBinding::Refresh() {
    const std::string value = _Formula->Evaluate();
    // An empty _Applied differs from every string, so the first value is applied even if it is
    // empty text.
    if (value == _Applied) return;
    _Applied = value;
    _Apply(Object(), value);
}

}  // namespace rz

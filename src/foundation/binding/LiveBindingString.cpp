/*
 * Passes the text of a node on to an input field, a text control or both, as the two flags choose.
 * The input field gets the text as it is; the text control gets it after the table and then the
 * Unicode parsing.
 */
#include "foundation/binding/LiveBindingString.h"

#include "foundation/text/DisplayText.h"
#include "platform/controls/InputField.h"
#include "platform/controls/Text.h"
#include "platform/system/Culture.h"

namespace rz {
namespace {

// The first matching row wins. The result refers into the table or to `text` itself, so it must
// not outlive either.
const std::string& Replaced(const std::vector<StringBindingAction>& table, const std::string& text) {
    for (const StringBindingAction& row : table) {
        if (Culture::ToLowerInvariant(row.String) == Culture::ToLowerInvariant(text)) return row.Text;
    }
    return text;
}

}  // namespace

void LiveBindingString::Register(NodePath path) {
    TextComponent = FindIf<Text>(ControlsText);
    InputComponent = FindIf<InputField>(ControlsInputField);
    LiveBindingManager::Instance()->RegisterLiveBinding(
        path, OnLiveBindingHandler<const std::optional<std::string>&>::Bind<&LiveBindingString::OnStringChange>(this));
}

void LiveBindingString::Deregister(NodePath path) {
    LiveBindingManager::Instance()->DeregisterLiveBinding(
        path, OnLiveBindingHandler<const std::optional<std::string>&>::Bind<&LiveBindingString::OnStringChange>(this));
}

void LiveBindingString::OnStringChange(const std::optional<std::string>& newValue) {
    // What the player typed comes back through the node, and must not be rewritten on the way.
    if (InputComponent) InputComponent->SetContent(newValue.value_or(""));
    // A node without a value clears the control and skips the table, so a row for the empty text
    // applies only to a node that holds one.
    if (TextComponent)
        TextComponent->SetContent(newValue ? Helper::ParseUnicodeChars(Replaced(StringToText, *newValue)) : "");
}

}  // namespace rz

/*
 * Collects the objects of one interface by name and carries their switched state over to the other
 * orientation. Find throws unless each root is present, which is why TakeOverFrom can follow the
 * members without testing them.
 */
#include "ui/shell/InterfaceRoots.h"

#include <string_view>

#include "foundation/SceneOperations.h"
#include "platform/controls/Canvas.h"
#include "platform/controls/Image.h"

namespace rz {
namespace {

struct NamedRoot {
    std::string_view Name;
    SceneObject* InterfaceRoots::*Member;
};

// Drives both the search and the takeover. A member missing from this table would stay null after
// Find and would not be switched when the screen turns.
constexpr NamedRoot ROOTS[] = {
    {"DialogContainer", &InterfaceRoots::DialogContainer},
    {"Dialogs", &InterfaceRoots::Dialogs},
    {"SelectionPanel", &InterfaceRoots::SelectionPanel},
    {"SelectionShipPanel", &InterfaceRoots::SelectionShipPanel},
    {"PromptContainer", &InterfaceRoots::PromptContainer},
    {"Prompts", &InterfaceRoots::Prompts},
    {"ErrorDialog", &InterfaceRoots::ErrorDialog},
    {"ErrorTextBox", &InterfaceRoots::ErrorTextBox},
    {"SheetContainer", &InterfaceRoots::SheetContainer},
    {"Sheets", &InterfaceRoots::Sheets},
    {"LoadingScreen", &InterfaceRoots::LoadingScreen},
    {"LanguageIncompleteDialog", &InterfaceRoots::LanguageIncompleteDialog},
    {"SavegameFallbackDialog", &InterfaceRoots::SavegameFallbackDialog},
    {"Blank", &InterfaceRoots::Blank},
};

/// Switches each child as its namesake in the other interface is, and off without one.
void MirrorChildren(const SceneObject& from, const SceneObject& to) {
    // Goes by the children of the target, so one that exists only in the other interface is
    // ignored.
    for (SceneObject* child : Children(to)) {
        const SceneObject* namesake = from.FindChild(child->Name);
        child->SetActive(namesake && namesake->IsActive());
    }
}

}  // namespace

InterfaceRoots InterfaceRoots::Find(SceneObject& canvas) {
    InterfaceRoots roots;
    roots.Canvas = &canvas;
    roots.CanvasScaler = &canvas.Require<rz::Canvas>();
    for (const auto& [name, member] : ROOTS) {
        roots.*member = canvas.FindDescendant(name);
        if (!(roots.*member)) throw Error("The interface {} has no object named {}", canvas.Name, name);
    }
    roots.BlankImage = &Required(roots.Blank->FindInTree<Image>(), "image of the blank");
    return roots;
}

void InterfaceRoots::TakeOverFrom(const InterfaceRoots& other) const {
    // This canvas comes on last, so that nothing which was open here long ago shows for a moment.
    other.Canvas->SetActive(false);
    // Relies on IsActive reporting an object's own switch, since the canvas above it is already
    // off.
    for (const auto& [name, member] : ROOTS) (this->*member)->SetActive((other.*member)->IsActive());
    // The table covers the containers only. Which dialog, sheet or prompt is open is a matter of
    // their direct children.
    MirrorChildren(*other.Dialogs, *Dialogs);
    MirrorChildren(*other.Sheets, *Sheets);
    MirrorChildren(*other.Prompts, *Prompts);
    Canvas->SetActive(true);
}

}  // namespace rz

#pragma once

#include <string>
#include <vector>

#include "platform/base/Event.h"
#include "platform/controls/Button.h"
#include "platform/controls/ControlColors.h"

namespace rz {

/// Shows the chosen entry in the `Text` of its object; a click opens the list of all entries over the whole canvas.
class Dropdown final : public Button {
public:
    /// Raised with the index when the player chooses another entry.
    Event<int> SelectionChanged;
    ControlColors Colors;

    [[nodiscard]] const std::vector<std::string>& Entries() const { return _Entries; }
    [[nodiscard]] int SelectedIndex() const { return _SelectedIndex; }
    void SetEntries(std::vector<std::string> entries, int selectedIndex);
    /// The open list, whose buttons are named by their index; null while it is closed.
    [[nodiscard]] SceneObject* Popup() const { return _Popup.Get(); }

    void OnClick(Vec2 point) override;

protected:
    void OnDisable() override { Close(); }

private:
    class Entry;

    void Open();
    void AddEntry(SceneObject& list, int index);
    void Choose(int index);
    void Close();
    void ShowSelection();

    std::vector<std::string> _Entries;
    int _SelectedIndex = 0;
    Handle<SceneObject> _Popup;
};

}  // namespace rz

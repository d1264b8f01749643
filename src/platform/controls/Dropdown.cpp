/*
 * Shows the selected entry as text and builds a popup of entries under the root of the canvas when
 * clicked. The popup is a full-size backdrop whose padding leaves room for the list beside the
 * dropdown. Backdrop and lines are both Entry buttons that report an index to Choose, which closes
 * the popup and raises SelectionChanged if the index is new. Selecting through SetEntries raises
 * nothing.
 */
#include "platform/controls/Dropdown.h"

#include "platform/controls/Canvas.h"
#include "platform/controls/Element.h"
#include "platform/controls/Image.h"
#include "platform/controls/ScrollView.h"
#include "platform/controls/Text.h"
#include "platform/scene/SceneObject.h"

namespace rz {
namespace {

constexpr float ENTRY_HEIGHT = 110;
constexpr float SPACING = 12;
constexpr float RADIUS = 22;
constexpr float SELECTED_ALPHA = 0.25f;

void AddPanel(SceneObject& object, Color color, float shadow) {
    auto& panel = object.AddComponent<Image>();
    panel.IsPanel = true;
    panel.Tint = color;
    panel.Panel.Radius = RADIUS;
    panel.Panel.Shadow = shadow;
}

}  // namespace

/// A line of the open list, or the backdrop around it, which chooses what is chosen already.
class Dropdown::Entry final : public Button {
public:
    Entry(Dropdown& owner, int index) : _Owner(&owner), _Index(index) {}

    void OnClick(Vec2 /*point*/) override {
        // The owner is held by handle and tested, as the entry belongs to another branch of the
        // object tree than the dropdown.
        if (_Owner) _Owner->Choose(_Index);
    }

private:
    Handle<Dropdown> _Owner;
    int _Index;
};

void Dropdown::SetEntries(std::vector<std::string> entries, int selectedIndex) {
    _Entries = std::move(entries);
    _SelectedIndex = selectedIndex;
    // The lines of an open list carry indices into the old entries.
    Close();
    ShowSelection();
}

void Dropdown::ShowSelection() {
    // An index out of range, such as -1, is kept and shown as an empty text.
    const bool isValid = _SelectedIndex >= 0 && _SelectedIndex < std::ssize(_Entries);
    Object().Require<Text>().SetContent(isValid ? _Entries[static_cast<size_t>(_SelectedIndex)] : "");
}

void Dropdown::OnClick(Vec2 point) {
    Button::OnClick(point);
    if (!_Popup && !_Entries.empty()) Open();
}

void Dropdown::Open() {
    rz::Element& root = Element().Canvas()->Root();
    const Box anchor = Element().CanvasBox();
    const float roomBelow = root.Size().y - anchor.Bottom;
    // Opens downwards if there is at least as much room below as above, or if the list fits there
    // anyway: three entries need more than (110 + 12) * 4 = 488 units.
    const bool opensDown = roomBelow >= anchor.Top || roomBelow > (ENTRY_HEIGHT + SPACING) * float(_Entries.size() + 1);

    SceneObject& popup = root.Object().AddChild("DropdownPopup");
    _Popup = &popup;
    LayoutRules& area = popup.AddComponent<rz::Element>().EditRules();
    area.Floats = true;
    // The side padding makes the list as wide as the dropdown. Opening upwards on a root 1920 high
    // with the dropdown's top at 1500, the bottom padding is 432, so the list ends at 1488, 12
    // units above it.
    area.Padding = {anchor.Left, opensDown ? anchor.Bottom + SPACING : SPACING, root.Size().x - anchor.Right,
                    opensDown ? SPACING : root.Size().y - anchor.Top + SPACING};
    area.ChildrenY = opensDown ? Align::Start : Align::End;
    // The backdrop carries the current index, so a click beside the list closes it without raising
    // the event.
    popup.AddComponent<Entry>(*this, _SelectedIndex).IsPlain = true;

    SceneObject& list = popup.AddChild("Entries");
    LayoutRules& rules = list.AddComponent<rz::Element>().EditRules();
    rules.Flow = Flow::Column;
    rules.Padding = {SPACING, SPACING, SPACING, SPACING};
    AddPanel(list, Colors.Track, RADIUS);
    list.AddComponent<ScrollView>().Colors = Colors;
    for (int i = 0; i < std::ssize(_Entries); ++i) AddEntry(list, i);
}

void Dropdown::AddEntry(SceneObject& list, int index) {
    SceneObject& line = list.AddChild(std::to_string(index));
    LayoutRules& rules = line.AddComponent<rz::Element>().EditRules();
    rules.Height = Length::Of(ENTRY_HEIGHT);
    rules.Padding = {RADIUS, 0, RADIUS, 0};
    AddPanel(line, index == _SelectedIndex ? Color::Mix(Colors.Track, Colors.Accent, SELECTED_ALPHA) : Colors.Track, 0);
    auto& label = line.AddComponent<Text>();
    label.EditStyle() = Object().Require<Text>().Style();
    label.Tint = Colors.Ink;
    label.SetContent(_Entries[static_cast<size_t>(index)]);
    line.AddComponent<Entry>(*this, index);
}

void Dropdown::Choose(int index) {
    Close();
    if (index == _SelectedIndex) return;
    _SelectedIndex = index;
    ShowSelection();
    // Raised last, so that handlers already find the new index and text and the list closed.
    SelectionChanged.Raise(index);
}

void Dropdown::Close() {
    // The handle is not reset here; Popup and OnClick rely on it becoming empty once its object is
    // destroyed.
    if (_Popup) _Popup->Destroy();
}

}  // namespace rz

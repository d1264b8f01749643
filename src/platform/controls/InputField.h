#pragma once

#include <string>
#include <string_view>

#include "platform/base/Event.h"
#include "platform/controls/Control.h"
#include "platform/controls/ControlColors.h"
#include "platform/controls/text/ShapedText.h"
#include "platform/input/Key.h"

namespace rz {

/// One line of editable text with a caret and a selection. At most one field has the keyboard.
class InputField final : public Control {
public:
    /// Raised with the whole text after every edit of the player, never by `SetContent`: a field that goes on to show
    /// another ship's name would otherwise rename the first.
    Event<const std::string&> ContentChanged;
    /// Raised when the field loses the keyboard.
    Event<const std::string&> EditingEnded;

    ControlColors Colors;
    float FontSize = 40;
    /// The most characters that the player can enter.
    int MaxLength = 40;

    static InputField* Focused();

    [[nodiscard]] const std::string& Content() const { return _Content; }
    /// Giving the field its present text changes nothing, not even the caret.
    void SetContent(std::string_view content);
    /// Shown faintly while the field is empty.
    void SetPlaceholder(std::string_view placeholder);

    /// Takes the keyboard and selects everything.
    void BeginEditing();
    void EndEditing();
    /// Applies this frame's typing.
    void HandleKeys();

    void OnClick(Vec2 point) override;
    [[nodiscard]] bool WantsDrag(Vec2 start, Vec2 travel) const override;
    void OnDragBegin(Vec2 start) override;
    void OnDrag(Vec2 point, Vec2 moved) override;
    [[nodiscard]] float ContentHeight(float width) override;
    void Paint(Painter& painter, const Box& box) override;

protected:
    void OnDisable() override;

private:
    void HandleShortcut(Key key);
    void MoveCaret(size_t byte, bool extendsSelection);
    /// Puts `typed` in the place of the selection.
    void Replace(std::string_view typed);
    void Erase(size_t towards);
    [[nodiscard]] std::string Selection() const;
    [[nodiscard]] size_t Before(size_t byte) const;
    [[nodiscard]] size_t After(size_t byte) const;
    [[nodiscard]] size_t ByteAt(Vec2 point) const;
    /// The distance of a place in the text from its start, in canvas units.
    [[nodiscard]] float DistanceTo(size_t byte) const;

    std::string _Content;
    ShapedText _Shaped, _Placeholder;
    /// The selection lies between these two byte positions.
    size_t _Caret = 0, _Anchor = 0;
    /// How far the text is moved left to keep the caret in view.
    float _Scrolled = 0;
    double _CaretMovedAt = 0;
};

}  // namespace rz

/*
 * Edits a line of UTF-8 text, with the caret and the anchor kept as byte positions that must not
 * fall inside a character. Typing, pasting and deleting end in Replace, which limits the text,
 * stores it through SetContent and raises ContentChanged. One handle shared by all fields says
 * which of them has the keyboard. Paint works out the scrolling that ByteAt later uses to turn a
 * pointer position into a place in the text.
 */
#include "platform/controls/InputField.h"

#include "platform/base/Utf8.h"
#include "platform/controls/Element.h"
#include "platform/controls/Painter.h"
#include "platform/input/Input.h"
#include "platform/system/Services.h"
#include "platform/system/Time.h"

namespace rz {
namespace {

constexpr float CARET_WIDTH = 4;
constexpr double BLINK_SECONDS = 1;
constexpr float FAINT = 0.4f;

Handle<InputField> focusedField;

// Bytes of the form 10xxxxxx carry on a UTF-8 character, so counting the others counts characters:
// é is two bytes but one character.
bool IsContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

int CountCharacters(std::string_view text) {
    return static_cast<int>(std::ranges::count_if(text, [](char byte) { return !IsContinuation(byte); }));
}

/// At most `count` characters of the text, well-formed and without line breaks or other control characters.
std::string Printable(std::string_view text, int count) {
    std::string printable;
    for (size_t at = 0; at < text.size() && count > 0;) {
        // Decode has to move the position on, since nothing else in the loop does. Skipped
        // characters don't use up the count, and a count below 1 gives an empty text.
        const char32_t character = Utf8::Decode(text, at);
        if (character < U' ' || character == U'\x7f') continue;
        Utf8::Append(printable, character);
        --count;
    }
    return printable;
}

bool IsEitherHeld(Key left, Key right) {
    return Input::Current().IsKeyHeld(left) || Input::Current().IsKeyHeld(right);
}

}  // namespace

InputField* InputField::Focused() {
    return focusedField;
}

void InputField::SetContent(std::string_view content) {
    if (content == _Content) return;
    _Content = content;
    _Shaped = ShapedText(_Content, FontFace::Regular, false);
    // The old positions could lie beyond the end of the new text.
    MoveCaret(_Content.size(), false);
}

void InputField::SetPlaceholder(std::string_view placeholder) {
    _Placeholder = ShapedText(placeholder, FontFace::Italic, false);
}

void InputField::BeginEditing() {
    if (focusedField == this) return;
    if (focusedField) focusedField->EndEditing();
    focusedField = this;
    _Anchor = 0;
    MoveCaret(_Content.size(), true);
}

void InputField::EndEditing() {
    if (focusedField != this) return;
    // Let go first, so that a handler already finds the field without the keyboard and ending
    // again from there does nothing.
    focusedField = nullptr;
    EditingEnded.Raise(std::string(_Content));
}

// Gives up the keyboard without raising EditingEnded.
void InputField::OnDisable() {
    if (focusedField == this) focusedField = nullptr;
}

void InputField::HandleKeys() {
    const Input& input = Input::Current();
    if (!input.TypedText().empty()) Replace(input.TypedText());
    const bool extends = IsEitherHeld(Key::LeftShift, Key::RightShift);
    // With bytes 2 to 5 selected, an arrow without shift goes to 2 or 5 instead of one character
    // on.
    const bool collapses = _Caret != _Anchor && !extends;
    for (const Key key : input.KeyStrokes()) {
        switch (key) {
            case Key::LeftArrow: MoveCaret(collapses ? std::min(_Caret, _Anchor) : Before(_Caret), extends); break;
            case Key::RightArrow: MoveCaret(collapses ? std::max(_Caret, _Anchor) : After(_Caret), extends); break;
            case Key::Home: MoveCaret(0, extends); break;
            case Key::End: MoveCaret(_Content.size(), extends); break;
            case Key::Backspace: Erase(Before(_Caret)); break;
            case Key::Delete: Erase(After(_Caret)); break;
            case Key::Return:
            case Key::Escape: return EndEditing();
            default:
                if (IsEitherHeld(Key::LeftControl, Key::RightControl)) HandleShortcut(key);
        }
    }
}

void InputField::HandleShortcut(Key key) {
    Clipboard& clipboard = *Services::Current().Clipboard;
    if (key == Key::A) {
        _Anchor = 0;
        MoveCaret(_Content.size(), true);
    }
    if ((key == Key::C || key == Key::X) && _Caret != _Anchor) clipboard.SetClipboardText(Selection());
    if (key == Key::X) Replace({});
    if (key == Key::V) Replace(clipboard.ClipboardText());
}

void InputField::MoveCaret(size_t byte, bool extendsSelection) {
    _Caret = byte;
    if (!extendsSelection) _Anchor = byte;
    // Moving restarts the blinking, so the caret shows at once.
    _CaretMovedAt = Time::RealTime();
}

void InputField::Replace(std::string_view typed) {
    const size_t start = std::min(_Caret, _Anchor);
    std::string edited = _Content;
    edited.erase(start, Selection().size());
    // Counted after the selection is gone: with 38 of 40 characters and 3 of them selected, 5 may
    // come in.
    const std::string added = Printable(typed, MaxLength - CountCharacters(edited));
    edited.insert(start, added);
    const bool hasChanged = edited != _Content;
    SetContent(edited);
    // SetContent leaves the caret at the end of a changed text, so it is put behind the insertion
    // afterwards.
    MoveCaret(start + added.size(), false);
    if (hasChanged) ContentChanged.Raise(edited);
}

void InputField::Erase(size_t towards) {
    // Without a selection, the character next to the caret is selected and then replaced by
    // nothing. At the end of the text that is being moved towards, this selection is empty and the
    // text stays as it is.
    if (_Caret == _Anchor) _Anchor = towards;
    Replace({});
}

std::string InputField::Selection() const {
    const auto [start, end] = std::minmax(_Caret, _Anchor);
    return _Content.substr(start, end - start);
}

size_t InputField::Before(size_t byte) const {
    while (byte > 0 && IsContinuation(_Content[--byte])) continue;
    return byte;
}

// At the last character the loop reads the string's closing zero, which is no continuation byte
// and so stops it.
size_t InputField::After(size_t byte) const {
    while (byte < _Content.size() && IsContinuation(_Content[++byte])) continue;
    return byte;
}

size_t InputField::ByteAt(Vec2 point) const {
    float left = (point.x - Element().Rules().Padding.Left + _Scrolled) / FontSize;
    for (const TextGlyph& glyph : _Shaped.Glyphs()) {
        if (left < glyph.Advance / 2) return glyph.Byte;
        left -= glyph.Advance;
    }
    return _Content.size();
}

float InputField::DistanceTo(size_t byte) const {
    float ems = 0;
    for (const TextGlyph& glyph : _Shaped.Glyphs()) ems += glyph.Byte < byte ? glyph.Advance : 0;
    return ems * FontSize;
}

void InputField::OnClick(Vec2 point) {
    // A first click skips this and selects everything through BeginEditing; clicks after that
    // place the caret.
    if (focusedField == this) MoveCaret(ByteAt(point), false);
    BeginEditing();
}

bool InputField::WantsDrag(Vec2 /*start*/, Vec2 travel) const {
    return std::abs(travel.x) >= std::abs(travel.y);
}

void InputField::OnDragBegin(Vec2 start) {
    // Must come first, as it can select everything; the move below drops that selection and
    // anchors the drag.
    BeginEditing();
    MoveCaret(ByteAt(start), false);
}

void InputField::OnDrag(Vec2 point, Vec2 /*moved*/) {
    MoveCaret(ByteAt(point), true);
}

float InputField::ContentHeight(float /*width*/) {
    return FontSize * ShapedText::LINE_HEIGHT;
}

void InputField::Paint(Painter& painter, const Box& box) {
    const float scale = painter.Scale(), em = FontSize * scale;
    const Box inner = box.Inset(Element().Rules().Padding * scale);
    const bool isFocused = focusedField == this;
    const float caret = isFocused ? DistanceTo(_Caret) : 0;
    const float room = std::max(0.0f, inner.Width() / scale - CARET_WIDTH);
    // A text 300 wide in a room of 200, with the caret at its end, is scrolled by 100. The minimum
    // closes the gap on the right after deleting, and the clamp keeps the caret in view. Without
    // the keyboard the caret counts as 0, which brings the text back to its start.
    _Scrolled =
        std::clamp(std::min(_Scrolled, std::max(0.0f, DistanceTo(_Content.size()) - room)), caret - room, caret);

    const Painter::StateScope restore(painter);
    painter.ClipTo({inner.Left, box.Top, inner.Right, box.Bottom});
    const Vec2 start{inner.Left - _Scrolled * scale, inner.Center().y};
    const auto stretch = [&](float from, float to) {
        const float half = em * ShapedText::LINE_HEIGHT / 2;
        return Box{start.x + std::min(from, to) * scale, start.y - half, start.x + std::max(from, to) * scale,
                   start.y + half};
    };
    if (isFocused) painter.DrawPanel(stretch(caret, DistanceTo(_Anchor)), Colors.Accent.Faded(FAINT));
    painter.DrawGlyphs({start.x, start.y + em * ShapedText::BASELINE},
                       (_Content.empty() ? _Placeholder : _Shaped).Glyphs(), em,
                       _Content.empty() ? Colors.Ink.Faded(FAINT) : Colors.Ink);
    if (isFocused && std::fmod(Time::RealTime() - _CaretMovedAt, BLINK_SECONDS) < BLINK_SECONDS / 2)
        painter.DrawPanel(stretch(caret, caret + CARET_WIDTH), Colors.Accent);
}

}  // namespace rz

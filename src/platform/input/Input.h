#pragma once

#include <array>
#include <bitset>
#include <deque>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/input/Key.h"

namespace rz {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    std::int64_t Finger = 0;
    Vec2 Position;
    TouchPhase Phase = TouchPhase::Began;

    [[nodiscard]] bool IsOver() const { return Phase == TouchPhase::Ended || Phase == TouchPhase::Canceled; }
};

/// Mouse, fingers and keys as they stand in this frame. Positions are pixels from the bottom left. A finger is never
/// also reported as the mouse.
///
/// The host posts what happens as it happens. A button, key or finger changes at most once a frame and the rest waits
/// for the next, so that even the quickest click is seen as a press in one frame and a release in a later one.
class Input {
public:
    struct MouseMove {
        Vec2 Position;
    };
    /// 0 is the main button, 1 the second, 2 the wheel.
    struct MouseButton {
        size_t Button;
        bool IsDown;
    };
    struct Wheel {
        float Steps;
    };
    /// A key that is held and repeats is posted as going down again.
    struct KeyChange {
        rz::Key Key;
        bool IsDown;
    };
    struct Typed {
        std::string Text;
    };
    using Happening = std::variant<MouseMove, MouseButton, Wheel, KeyChange, Typed, Touch>;

    static Input& Current();

    [[nodiscard]] Vec2 MousePosition() const { return Mouse; }
    [[nodiscard]] bool IsMouseHeld(size_t button) const { return Buttons.Held[button]; }
    [[nodiscard]] bool WasMousePressed(size_t button) const { return Buttons.Changed[button] && Buttons.Held[button]; }
    [[nodiscard]] bool WasMouseReleased(size_t button) const {
        return Buttons.Changed[button] && !Buttons.Held[button];
    }
    /// Wheel steps of this frame, positive away from the player.
    [[nodiscard]] float Scroll() const { return Scrolled; }

    /// In the order in which the fingers came down. One that was lifted is listed for that one frame.
    [[nodiscard]] std::span<const Touch> Touches() const { return Fingers; }

    [[nodiscard]] bool IsKeyHeld(Key key) const { return Keys.Held[Index(key)]; }
    [[nodiscard]] bool WasKeyPressed(Key key) const { return Keys.Changed[Index(key)] && IsKeyHeld(key); }
    /// The keys that went down or repeated in this frame, in order. A frame has either these or `TypedText`.
    [[nodiscard]] std::span<const Key> KeyStrokes() const { return Strokes; }
    /// UTF-8.
    [[nodiscard]] const std::string& TypedText() const { return Text; }

    void Post(Happening happening) { Waiting.push_back(std::move(happening)); }
    /// The frame loop calls this before anything reads the input.
    void BeginFrame();

private:
    struct Switches {
        std::bitset<32> Held;
        std::bitset<32> Changed;

        bool Set(size_t index, bool isDown);
    };

    static size_t Index(Key key) { return static_cast<size_t>(key); }

    /// Each is false when the happening has to wait for the next frame.
    bool Apply(const MouseMove& move);
    bool Apply(const MouseButton& change) { return Buttons.Set(change.Button, change.IsDown); }
    bool Apply(const Wheel& wheel);
    bool Apply(const KeyChange& change);
    bool Apply(const Typed& typed);
    bool Apply(const Touch& touch);

    std::deque<Happening> Waiting;
    Vec2 Mouse;
    Switches Buttons;
    Switches Keys;
    float Scrolled = 0;
    std::vector<Touch> Fingers;
    std::vector<Key> Strokes;
    std::string Text;
};

}  // namespace rz

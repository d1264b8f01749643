/*
 * Turns the queue of posted happenings into the state of one frame. BeginFrame first clears what
 * lasted a single frame, then applies happenings from the front of the queue until an Apply
 * returns false. That one stays in front and is applied again next frame, so the order holds and
 * an Apply that returns false must leave the state untouched.
 */
#include "platform/input/Input.h"

#include <algorithm>

namespace rz {

Input& Input::Current() {
    static Input input;
    return input;
}

void Input::BeginFrame() {
    Buttons.Changed.reset();
    Keys.Changed.reset();
    Scrolled = 0;
    Strokes.clear();
    Text.clear();
    // Goes before the phases are reset, or a lifted finger would turn Stationary and stay in the
    // list.
    std::erase_if(Fingers, [](const Touch& touch) { return touch.IsOver(); });
    for (Touch& touch : Fingers) touch.Phase = TouchPhase::Stationary;

    const auto apply = [this](const auto& happening) { return Apply(happening); };
    while (!Waiting.empty() && std::visit(apply, Waiting.front())) Waiting.pop_front();
}

bool Input::Switches::Set(size_t index, bool isDown) {
    if (Held.test(index) == isDown) return true;
    if (Changed[index]) return false;
    Held[index] = isDown;
    Changed[index] = true;
    return true;
}

bool Input::Apply(const MouseMove& move) {
    // A press or release is seen where it happened.
    if (Buttons.Changed.any()) return false;
    Mouse = move.Position;
    return true;
}

bool Input::Apply(const Wheel& wheel) {
    Scrolled += wheel.Steps;
    return true;
}

bool Input::Apply(const KeyChange& change) {
    // A stroke is seen with the modifiers that were held for it, and in order with the typed text.
    if (!Text.empty() || (!change.IsDown && !Strokes.empty())) return false;
    // A repeat of a held key passes Set without marking a change, so it adds a stroke but is no
    // new press.
    if (!Keys.Set(Index(change.Key), change.IsDown)) return false;
    if (change.IsDown) Strokes.push_back(change.Key);
    return true;
}

bool Input::Apply(const Typed& typed) {
    if (!Strokes.empty()) return false;
    Text += typed.Text;
    return true;
}

bool Input::Apply(const Touch& touch) {
    const auto known = std::ranges::find(Fingers, touch.Finger, &Touch::Finger);
    if (known == Fingers.end()) {
        // A move or an end of an unlisted finger is dropped, so that it does not hold up the
        // queue.
        if (touch.Phase == TouchPhase::Began) Fingers.push_back(touch);
        return true;
    }
    if (known->Phase == TouchPhase::Began || known->IsOver()) return false;
    *known = touch;
    return true;
}

}  // namespace rz

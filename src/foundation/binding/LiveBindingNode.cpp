/*
 * Implements the tree that carries values and commands between the game and its interface. An
 * Update method picks the node or a child through SelfOrChild and hands over to an Invoke method,
 * which drops a repeat, stores the value and then raises the event. Commands run the other way:
 * Update stores the handler, and Invoke runs it or does nothing when none is installed. Reaching
 * an unknown child creates it, which raises ChildrenEvent on the parent before the child gets its
 * first value.
 */
#include "foundation/binding/LiveBindingNode.h"

#include <fmt/format.h>

namespace rz {
namespace {

/// Colours closer than this count as the same, so that rounding noise does not redraw a control.
constexpr float COLOR_TOLERANCE = 1e-5f;

bool IsSameColor(Color a, Color b) {
    const auto square = [](float value) { return value * value; };
    // Comparing squares saves the root, so the limit is 1e-10. A step of 1/255 in one channel
    // gives about 1.5e-5 and counts as a change; alpha weighs as much as the rest.
    return square(a.r - b.r) + square(a.g - b.g) + square(a.b - b.b) + square(a.a - b.a) < square(COLOR_TOLERANCE);
}

template <class Slot, class Value>
void Push(Slot& last, Event<Value>& event, Value value) {
    // An empty optional equals no value, so the first push gets through even for 0 or false. The
    // sprite slot starts as a null pointer, so a first null is dropped. NaN equals nothing and is
    // raised each time.
    if (last == value) return;
    // Stored before raising, so that a subscriber who pushes the same value again ends here
    // instead of looping, and one who registers meanwhile is replayed the new value.
    last = value;
    event.Raise(value);
}

/// Runs a copy, because a command often refreshes its panel and so replaces itself while it runs.
template <class Handler, class... Arguments>
void Run(Handler handler, const Arguments&... arguments) {
    if (handler) handler(arguments...);
}

std::string_view ViewOf(const fmt::format_int& digits) {
    // The view points into the digits and must not outlive them.
    return {digits.data(), digits.size()};
}

}  // namespace

LiveBindingNode::LiveBindingNode(Name identifier, LiveBindingNode* parent) : Parent(parent), Identifier(identifier) {}

std::vector<std::string> LiveBindingNode::Path() const {
    // The root ends the recursion and adds nothing, so its own identifier never shows up in a
    // path.
    if (!Parent) return {};
    std::vector<std::string> path = Parent->Path();
    path.push_back(Identifier);
    return path;
}

std::string LiveBindingNode::PathAsString() const {
    // Nodes Shop, 3 and Name below the root give Shop.3.Name; the root gives an empty text.
    return fmt::format("{}", fmt::join(Path(), "."));
}

LiveBindingNode& LiveBindingNode::T(int index) {
    // The temporary digits live until the call ends, and a new child copies them into its own
    // Identifier.
    return T(ViewOf(fmt::format_int(index)));
}

LiveBindingNode* LiveBindingNode::ResolvePath(Name currentIdentifier, bool createIfNotFound) {
    if (const auto* known = ChildrenLookup.Find(currentIdentifier)) return known->get();
    if (!createIfNotFound) return nullptr;
    LiveBindingNode* child =
        ChildrenLookup.Add(currentIdentifier, std::make_unique<LiveBindingNode>(currentIdentifier, this)).get();
    // The dictionary owns the child, and this list keeps the order of creation. Both are filled
    // before the event, since a subscriber that builds an item may look up this same child again.
    _Children.push_back(child);
    InvokeList(_Children);
    return child;
}

LiveBindingNode* LiveBindingNode::ResolvePath(std::span<const std::string> path, bool createIfNotFound) {
    // An empty path gives this node. Without createIfNotFound, the first missing identifier makes
    // the result null and the rest are skipped.
    LiveBindingNode* node = this;
    for (const std::string& identifier : path) {
        if (node) node = node->ResolvePath(identifier, createIfNotFound);
    }
    return node;
}

void LiveBindingNode::InvokeInt(int value) {
    Push(LastIntValue, IntEvent, value);
}

void LiveBindingNode::InvokeFloat(float value) {
    Push(LastFloatValue, FloatEvent, value);
}

void LiveBindingNode::InvokeBool(bool value) {
    Push(LastBoolValue, BoolEvent, value);
}

void LiveBindingNode::InvokeSprite(const Sprite* sprite) {
    Push(LastSpriteValue, SpriteEvent, sprite);
}

void LiveBindingNode::InvokeColor(Color value) {
    // A skipped colour is not stored, so a slow drift is measured against the last colour
    // announced and gets through once it adds up.
    if (LastColorValue && IsSameColor(*LastColorValue, value)) return;
    LastColorValue = value;
    ColorEvent.Raise(value);
}

void LiveBindingNode::InvokeString(TextView text) {
    if (text == TextView(LastStringValue)) return;
    // Subscribers get a copy of their own: one of them may push the next text while the others still read this one.
    const std::optional<std::string> value = text.Copy();
    LastStringValue = value;
    StringEvent.Raise(value);
}

LiveBindingNode& LiveBindingNode::UpdateInt(int value, OptionalPath path) {
    SelfOrChild(path).InvokeInt(value);
    return *this;
}

LiveBindingNode& LiveBindingNode::UpdateFloat(float value, OptionalPath path) {
    SelfOrChild(path).InvokeFloat(value);
    return *this;
}

LiveBindingNode& LiveBindingNode::UpdateVector2(Vec2 value, OptionalPath path) {
    // With the path Pos, the floats land in Pos.X and Pos.Y.
    SelfOrChild(path).UpdateFloat(value.x, "X").UpdateFloat(value.y, "Y");
    return *this;
}

LiveBindingNode& LiveBindingNode::UpdateColor(Color value, OptionalPath path) {
    SelfOrChild(path).InvokeColor(value);
    return *this;
}

LiveBindingNode& LiveBindingNode::UpdateString(TextView text, OptionalPath path, OptionalPath subpath) {
    // Without a path, the subpath names a child of this node.
    SelfOrChild(path).SelfOrChild(subpath).InvokeString(text);
    return *this;
}

LiveBindingNode& LiveBindingNode::UpdateString(std::int64_t number, OptionalPath path) {
    return UpdateString(ViewOf(fmt::format_int(number)), path);
}

LiveBindingNode& LiveBindingNode::UpdateBool(bool value, OptionalPath path, OptionalPath subpath) {
    SelfOrChild(path).SelfOrChild(subpath).InvokeBool(value);
    return *this;
}

bool LiveBindingNode::IfUpdateBool(bool value, OptionalPath path, OptionalPath subpath) {
    UpdateBool(value, path, subpath);
    return value;
}

LiveBindingNode& LiveBindingNode::UpdateSprite(const Sprite* sprite, OptionalPath path, OptionalPath subpath) {
    SelfOrChild(path).SelfOrChild(subpath).InvokeSprite(sprite);
    return *this;
}

LiveBindingNode& LiveBindingNode::ClearStringCache(Name path) {
    // Subscribers hear nothing yet, and one that registers before the next text gets no replay.
    T(path).LastStringValue.reset();
    return *this;
}

LiveBindingNode& LiveBindingNode::ClearList(Name path) {
    T(path).HideItemsFrom(0);
    return *this;
}

LiveBindingNode& LiveBindingNode::HideItemsFrom(int first) {
    // Counting the children gives the item count only because a list node holds nothing but 0, 1,
    // 2 and so on; with another child, T(index) would create a surplus item. When five items
    // shrink to three, first is 3 and count is 5, so 3 and 4 are hidden. Those hidden already
    // raise no second event.
    const int count = Items::CountOf(_Children);
    for (int index = first; index < count; ++index) T(index).InvokeBool(false);
    return *this;
}

LiveBindingNode& LiveBindingNode::UpdateEvent(Command<> handler, OptionalPath path, OptionalPath subpath) {
    // Replaces the former handler; an empty one switches the command off.
    SelfOrChild(path).SelfOrChild(subpath).LiveBindingEvent = std::move(handler);
    return *this;
}

void LiveBindingNode::InvokeEvent() {
    Run(LiveBindingEvent);
}

LiveBindingNode& LiveBindingNode::FireLiveBindingEvent(OptionalPath path) {
    SelfOrChild(path).InvokeEvent();
    return *this;
}

LiveBindingNode& LiveBindingNode::UpdateEventWithStringParameter(Command<const std::string&> handler,
                                                                 OptionalPath path) {
    SelfOrChild(path).LiveBindingEventWithStringParameter = std::move(handler);
    return *this;
}

void LiveBindingNode::InvokeEventWithStringParameter(std::string text) {
    // The text is this call's own copy, so it stays the same while the command changes the field
    // it came from.
    Run(LiveBindingEventWithStringParameter, text);
}

LiveBindingNode& LiveBindingNode::FireLiveBindingEventWithStringParameter(std::string text, OptionalPath path) {
    SelfOrChild(path).InvokeEventWithStringParameter(std::move(text));
    return *this;
}

LiveBindingNode& LiveBindingNode::UpdateEventWithFloatParameter(Command<float> handler, OptionalPath path) {
    SelfOrChild(path).LiveBindingEventWithFloatParameter = std::move(handler);
    return *this;
}

void LiveBindingNode::InvokeEventWithFloatParameter(float value) {
    Run(LiveBindingEventWithFloatParameter, value);
}

LiveBindingNode& LiveBindingNode::FireLiveBindingEventWithFloatParameter(float value, OptionalPath path) {
    SelfOrChild(path).InvokeEventWithFloatParameter(value);
    return *this;
}

LiveBindingNode& LiveBindingNode::UpdateEventWithIntParameter(Command<int> handler, OptionalPath path) {
    SelfOrChild(path).LiveBindingEventWithIntParameter = std::move(handler);
    return *this;
}

void LiveBindingNode::InvokeEventWithIntParameter(int value) {
    // Each kind has a slot of its own: an int never reaches the float command, and a slider
    // therefore fires both in turn.
    Run(LiveBindingEventWithIntParameter, value);
}

LiveBindingNode& LiveBindingNode::FireLiveBindingEventWithIntParameter(int value, OptionalPath path) {
    SelfOrChild(path).InvokeEventWithIntParameter(value);
    return *this;
}

LiveBindingNode& LiveBindingNode::UpdateEventWithBoolParameter(Command<bool> handler, OptionalPath path) {
    SelfOrChild(path).LiveBindingEventWithBoolParameter = std::move(handler);
    return *this;
}

void LiveBindingNode::InvokeEventWithBoolParameter(bool value) {
    Run(LiveBindingEventWithBoolParameter, value);
}

LiveBindingNode& LiveBindingNode::FireLiveBindingEventWithBoolParameter(bool value, OptionalPath path) {
    // An unknown child is created here, but has no command to run yet.
    SelfOrChild(path).InvokeEventWithBoolParameter(value);
    return *this;
}

}  // namespace rz

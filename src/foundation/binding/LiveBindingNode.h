#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/binding/ILiveBindingObject.h"
#include "foundation/collections/Dictionary.h"
#include "foundation/collections/Items.h"
#include "foundation/text/TextView.h"
#include "platform/base/Color.h"
#include "platform/base/Event.h"
#include "platform/base/Geometry.h"

namespace rz {

struct Sprite;

/// A subscriber of one kind of value of a node.
template <class Value>
using OnLiveBindingHandler = Delegate<Value>;

/// A named place in the tree between the game and its interface. The game writes values and installs commands;
/// controls subscribe to the values and fire the commands.
///
/// Writers rewrite their nodes on every refresh, and only real changes reach the subscribers. A `path` is one child
/// identifier, never split at dots, and creates its child when missing. Writes return the node they were called on,
/// so that they chain: `node.UpdateString(name, "Name").UpdateInt(count, "Count")`.
///
/// Nodes are never removed and commands stay installed, so a command captures handles, not pointers, to whatever
/// can be sold, sunk or demolished.
class LiveBindingNode {
public:
    using Name = std::string_view;
    /// The identifier of a child; none means the node itself.
    using OptionalPath = TextView;
    using ChildList = std::vector<LiveBindingNode*>;
    template <class... Arguments>
    using Command = std::function<void(Arguments...)>;

    explicit LiveBindingNode(Name identifier = {}, LiveBindingNode* parent = nullptr);
    LiveBindingNode(const LiveBindingNode&) = delete;
    LiveBindingNode& operator=(const LiveBindingNode&) = delete;

    LiveBindingNode* const Parent;
    const std::string Identifier;
    /// The identifiers from the root down to this node.
    std::vector<std::string> Path() const;
    std::string PathAsString() const;
    /// In creation order.
    const ChildList& Children() const { return _Children; }

    LiveBindingNode& T(Name path) { return *ResolvePath(path, true); }
    LiveBindingNode& T(Name path, Name subpath) { return T(path).T(subpath); }
    /// The child of a list node that shows the item at this position.
    LiveBindingNode& T(int index);
    LiveBindingNode* ResolvePath(Name currentIdentifier, bool createIfNotFound);
    LiveBindingNode* ResolvePath(std::span<const std::string> path, bool createIfNotFound);

    // Values. The six kinds are independent slots of one node.

    LiveBindingNode& UpdateInt(int value, OptionalPath path = {});
    template <class E>
    requires std::is_enum_v<E> LiveBindingNode& UpdateInt(E value, OptionalPath path = {}) {
        return UpdateInt(static_cast<int>(value), path);
    }
    LiveBindingNode& UpdateFloat(float value, OptionalPath path = {});
    /// Into the floats of the children "X" and "Y".
    LiveBindingNode& UpdateVector2(Vec2 value, OptionalPath path = {});
    LiveBindingNode& UpdateColor(Color value, OptionalPath path = {});
    LiveBindingNode& UpdateString(TextView text, OptionalPath path = {}, OptionalPath subpath = {});
    /// The number's decimal text.
    LiveBindingNode& UpdateString(std::int64_t number, OptionalPath path = {});
    LiveBindingNode& UpdateBool(bool value, OptionalPath path = {}, OptionalPath subpath = {});
    LiveBindingNode& UpdateSprite(const Sprite* sprite, OptionalPath path = {}, OptionalPath subpath = {});

    /// Pushes the flag and returns it, so that a writer can branch on it.
    bool IfUpdateBool(bool value, OptionalPath path = {}, OptionalPath subpath = {});

    /// Makes the child announce its next text even if it is the same as the last.
    LiveBindingNode& ClearStringCache(Name path);

    /// Lets an object (or a pointer to one) write itself into this node, or into the child.
    template <class Object>
    LiveBindingNode& UpdateObject(Object&& object, OptionalPath path = {}) {
        Items::Target(object).UpdateLiveBindings(SelfOrChild(path));
        return *this;
    }

    void InvokeInt(int value);
    void InvokeFloat(float value);
    void InvokeColor(Color value);
    void InvokeString(TextView text);
    void InvokeBool(bool value);
    void InvokeSprite(const Sprite* sprite);
    void InvokeList(const ChildList& list) { ChildrenEvent.Raise(list); }

    std::optional<int> LastIntValue;
    std::optional<float> LastFloatValue;
    std::optional<Color> LastColorValue;
    std::optional<std::string> LastStringValue;
    std::optional<bool> LastBoolValue;
    const Sprite* LastSpriteValue = nullptr;

    Event<int> IntEvent;
    Event<float> FloatEvent;
    Event<Color> ColorEvent;
    Event<const std::optional<std::string>&> StringEvent;
    Event<bool> BoolEvent;
    Event<const Sprite*> SpriteEvent;
    /// Raised for every new child.
    Event<const ChildList&> ChildrenEvent;

    // Commands. Each of the five slots holds the handler that was installed last.

    LiveBindingNode& UpdateEvent(Command<> handler, OptionalPath path = {}, OptionalPath subpath = {});
    LiveBindingNode& UpdateEventWithStringParameter(Command<const std::string&> handler, OptionalPath path = {});
    LiveBindingNode& UpdateEventWithFloatParameter(Command<float> handler, OptionalPath path = {});
    LiveBindingNode& UpdateEventWithIntParameter(Command<int> handler, OptionalPath path = {});
    LiveBindingNode& UpdateEventWithBoolParameter(Command<bool> handler, OptionalPath path = {});

    bool HasCommand() const {
        return LiveBindingEvent || LiveBindingEventWithStringParameter || LiveBindingEventWithFloatParameter ||
               LiveBindingEventWithIntParameter || LiveBindingEventWithBoolParameter;
    }

    void InvokeEvent();
    void InvokeEventWithStringParameter(std::string text);
    void InvokeEventWithFloatParameter(float value);
    void InvokeEventWithIntParameter(int value);
    void InvokeEventWithBoolParameter(bool value);

    LiveBindingNode& FireLiveBindingEvent(OptionalPath path = {});
    LiveBindingNode& FireLiveBindingEventWithStringParameter(std::string text, OptionalPath path = {});
    LiveBindingNode& FireLiveBindingEventWithFloatParameter(float value, OptionalPath path = {});
    LiveBindingNode& FireLiveBindingEventWithIntParameter(int value, OptionalPath path = {});
    LiveBindingNode& FireLiveBindingEventWithBoolParameter(bool value, OptionalPath path = {});

    // Lists. Item i is written into the child "i", whose flag shows it; surplus children are hidden, not removed.
    // A list node holds nothing but these children.

    /// `write(child, item)`, `write(child, item, index)` or `write(child, item, index, items)` for every item. Items
    /// held by owning pointer arrive as raw pointers.
    template <class Sequence, class Writer>
    requires(!std::is_convertible_v<Writer, Name>) LiveBindingNode& UpdateList(const Sequence& items, Writer write) {
        return HideItemsFrom(Items::Walk(items, [&]<class Item>(const Item& item, int index) {
            LiveBindingNode& child = T(index).UpdateBool(true);
            if constexpr (std::is_invocable_v<Writer&, LiveBindingNode&, const Item&>) {
                write(child, item);
            } else if constexpr (std::is_invocable_v<Writer&, LiveBindingNode&, const Item&, int>) {
                write(child, item, index);
            } else {
                write(child, item, index, items);
            }
        }));
    }
    template <class Sequence, class Writer>
    LiveBindingNode& UpdateList(const Sequence& items, Writer write, Name path) {
        T(path).UpdateList(items, write);
        return *this;
    }
    /// Every item writes itself.
    template <class Sequence>
    LiveBindingNode& UpdateList(Sequence&& items, Name path) {
        LiveBindingNode& list = T(path);
        int count = 0;
        for (auto& item : items) list.T(count++).UpdateBool(true).UpdateObject(item);
        list.HideItemsFrom(count);
        return *this;
    }
    template <class... Arguments>
    LiveBindingNode& UpdateArray(Arguments&&... arguments) {
        return UpdateList(arguments...);
    }
    /// `write(child, index)` for the indices below `count`.
    template <class Writer>
    LiveBindingNode& UpdateProceduralList(int count, Writer write, OptionalPath path = {}) {
        LiveBindingNode& list = SelfOrChild(path);
        int index = 0;
        for (; index < count; ++index) write(list.T(index).UpdateBool(true), index);
        list.HideItemsFrom(index);
        return *this;
    }
    LiveBindingNode& ClearList(Name path);

private:
    LiveBindingNode& SelfOrChild(OptionalPath path) { return path.HasValue() ? T(path.View()) : *this; }
    LiveBindingNode& HideItemsFrom(int first);

    ChildList _Children;
    Dictionary<std::string, std::unique_ptr<LiveBindingNode>> ChildrenLookup;

    Command<> LiveBindingEvent;
    Command<const std::string&> LiveBindingEventWithStringParameter;
    Command<float> LiveBindingEventWithFloatParameter;
    Command<int> LiveBindingEventWithIntParameter;
    Command<bool> LiveBindingEventWithBoolParameter;
};

}  // namespace rz

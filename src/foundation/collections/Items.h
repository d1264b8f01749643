#pragma once

#include <cstddef>
#include <iterator>
#include <memory>
#include <type_traits>

// Lists hold their items by value, by pointer or by owning pointer; these adapters let one operation serve all three.
namespace rz::Items {

template <class T>
inline constexpr bool IS_OWNER = false;
template <class T>
inline constexpr bool IS_OWNER<std::unique_ptr<T>> = true;
template <class T>
inline constexpr bool IS_OWNER<std::shared_ptr<T>> = true;

/// The object that an element is or points at.
template <class T>
auto& Target(T& element) {
    if constexpr (std::is_pointer_v<T> || IS_OWNER<std::remove_const_t<T>>) {
        return *element;
    } else {
        return element;
    }
}

/// An element as a callback gets it: the raw pointer of an owning pointer, a copy of a plain value (which stays good
/// when the callback changes the list), and a reference to anything else.
template <class T>
decltype(auto) View(const T& element) {
    if constexpr (IS_OWNER<T>) {
        return element.get();
    } else if constexpr (std::is_trivially_copyable_v<T>) {
        return T(element);
    } else {
        return element;
    }
}

template <class List>
decltype(auto) At(const List& list, int index) {
    return View(list[static_cast<std::size_t>(index)]);
}

template <class List>
int CountOf(const List& list) {
    return static_cast<int>(std::size(list));
}

/// What the operations hand back for an item of the list.
template <class List>
using Of = std::remove_cvref_t<decltype(View(*std::begin(std::declval<const List&>())))>;

template <class List>
concept Indexed = requires(const List& list) {
    std::begin(list)[0];
};

/// A new default element, with an object behind it if it is an owning pointer.
template <class T>
T Create() {
    if constexpr (IS_OWNER<T>) {
        return std::make_unique<typename T::element_type>();
    } else {
        return T();
    }
}

/// Calls `action(item, position)` for every item. An indexed list is measured again before each step, so the action
/// may change it.
template <class Sequence, class Action>
int Walk(const Sequence& items, Action&& action) {
    int position = 0;
    if constexpr (Indexed<Sequence>) {
        for (; position < CountOf(items); ++position) action(At(items, position), position);
    } else {
        for (const auto& item : items) action(View(item), position++);
    }
    return position;
}

}  // namespace rz::Items

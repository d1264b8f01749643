#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "foundation/collections/Items.h"

// Questions to lists. A callback gets each item read-only (see `Items::View`: a raw pointer where the list owns its
// items) and may change an indexed list while it is walked. Where no item qualifies, the result is the item type's
// default: null for pointers. Nothing allocates beyond its result.
namespace rz {

/// The filter that admits every item.
struct Everything {
    bool operator()(const auto&) const { return true; }
};

/// `action(item)` or `action(item, position)`; for a dictionary also `action(key, value)`.
template <class Sequence, class Action>
void ForEach(const Sequence& items, Action action) {
    Items::Walk(items, [&]<class Item>(const Item& item, int position) {
        if constexpr (std::is_invocable_v<Action&, const Item&>) {
            std::invoke(action, item);
        } else if constexpr (requires { typename Sequence::mapped_type; }) {
            action(item.first, Items::View(item.second));
        } else {
            action(item, position);
        }
    });
}

template <class List>
bool HasIndex(const List& list, int position) {
    return position >= 0 && position < Items::CountOf(list);
}

/// The position of the first item that satisfies the predicate, or -1. The predicate takes `(item)` or
/// `(item, position, list)`.
template <class Sequence, class Predicate>
int FindIndex(const Sequence& items, Predicate predicate) {
    const auto holds = [&]<class Item>(const Item& item, int position) -> bool {
        if constexpr (std::is_invocable_v<Predicate&, const Item&>) {
            return std::invoke(predicate, item);
        } else {
            return predicate(item, position, items);
        }
    };
    int position = 0;
    if constexpr (Items::Indexed<Sequence>) {
        for (; position < Items::CountOf(items); ++position) {
            if (holds(Items::At(items, position), position)) return position;
        }
    } else {
        for (const auto& item : items) {
            if (holds(Items::View(item), position)) return position;
            ++position;
        }
    }
    return -1;
}

template <class Sequence, class T>
int IndexOf(const Sequence& items, const T& wanted) {
    return FindIndex(items, [&](const auto& item) { return item == wanted; });
}

template <class Sequence, class T>
bool ContainsF(const Sequence& items, const T& wanted) {
    return IndexOf(items, wanted) >= 0;
}

/// A predicate of two items is asked about every pair of neighbours.
template <class Sequence, class Predicate>
bool AnyF(const Sequence& items, Predicate predicate) {
    using Item = Items::Of<Sequence>;
    if constexpr (std::is_invocable_v<Predicate&, const Item&, const Item&>) {
        for (int i = 0; i + 1 < Items::CountOf(items); ++i) {
            const Item& first = Items::At(items, i);
            const Item& second = Items::At(items, i + 1);
            if (predicate(first, second)) return true;
        }
        return false;
    } else {
        return FindIndex(items, predicate) >= 0;
    }
}

/// A predicate of two items is asked about every pair of neighbours.
template <class Sequence, class Predicate>
bool AllF(const Sequence& items, Predicate predicate) {
    using Item = Items::Of<Sequence>;
    if constexpr (std::is_invocable_v<Predicate&, const Item&>) {
        return !AnyF(items, [&](const Item& item) { return !std::invoke(predicate, item); });
    } else {
        return !AnyF(items, [&](const Item& first, const Item& second) { return !predicate(first, second); });
    }
}

/// Whether a list of numbers holds anything but zeros.
template <class List>
bool AnyNotDefault(const List& source) {
    return AnyF(source, [](auto number) { return number != 0; });
}

template <class Sequence, class Predicate>
int CountF(const Sequence& items, Predicate predicate) {
    int count = 0;
    ForEach(items, [&](const auto& item) { count += std::invoke(predicate, item) ? 1 : 0; });
    return count;
}

/// Both counts in one pass.
template <class Sequence, class Predicate, class SecondPredicate>
std::pair<int, int> CountF(const Sequence& items, Predicate predicate, SecondPredicate secondPredicate) {
    std::pair<int, int> counts;
    ForEach(items, [&](const auto& item) {
        counts.first += std::invoke(predicate, item) ? 1 : 0;
        counts.second += std::invoke(secondPredicate, item) ? 1 : 0;
    });
    return counts;
}

/// What a selector gives for an item of the list.
template <class Sequence, class Selector>
using Selected = std::remove_cvref_t<std::invoke_result_t<Selector&, const Items::Of<Sequence>&>>;

/// The sum of integers, floats or fractions. An integer sum stops at the ends of its range.
template <class Sequence, class Selector, class Predicate = Everything>
auto SumF(const Sequence& items, Selector selector, Predicate predicate = {}) {
    using Number = Selected<Sequence, Selector>;
    static_assert(!std::is_same_v<Number, bool>, "count with CountF");
    Number sum(0);
    ForEach(items, [&](const auto& item) {
        if (!std::invoke(predicate, item)) return;
        const Number term = std::invoke(selector, item);
        if constexpr (std::is_integral_v<Number>) {
            using Limits = std::numeric_limits<Number>;
            if (__builtin_add_overflow(sum, term, &sum)) sum = term > 0 ? Limits::max() : Limits::min();
        } else {
            sum = sum + term;
        }
    });
    return sum;
}

/// The exact mean of fractions; zero for an empty list.
template <class List, class Selector>
requires requires {
    Selected<List, Selector>::zero;
}
auto AverageF(const List& list, Selector converter) {
    return SumF(list, converter) / Items::CountOf(list);
}

/// The greatest value; `defaultValue` counts only for an empty list.
template <class Sequence, class Selector>
auto MaxF(const Sequence& items, Selector valueFunc, Selected<Sequence, Selector> defaultValue = {}) {
    auto best = defaultValue;
    Items::Walk(items, [&](const auto& item, int position) {
        const auto value = std::invoke(valueFunc, item);
        if (position == 0 || best < value) best = value;
    });
    return best;
}

/// The smallest value; `defaultValue` counts only for an empty list.
template <class Sequence, class Selector>
auto MinF(const Sequence& items, Selector valueFunc, Selected<Sequence, Selector> defaultValue = {}) {
    auto best = defaultValue;
    Items::Walk(items, [&](const auto& item, int position) {
        const auto value = std::invoke(valueFunc, item);
        if (position == 0 || value < best) best = value;
    });
    return best;
}

namespace Items {

/// The first item whose key beats `bestKey` and every other key.
template <class Sequence, class Selector, class Predicate, class Key, class Beats>
Of<Sequence> Best(const Sequence& items, Selector key, Predicate filter, Key bestKey, Beats beats) {
    static_assert(std::is_arithmetic_v<Key>, "the key is an integer or a float");
    Of<Sequence> best{};
    Walk(items, [&](const auto& item, int) {
        if (!std::invoke(filter, item)) return;
        const Key itemKey = std::invoke(key, item);
        if (!beats(itemKey, bestKey)) return;
        best = item;
        bestKey = itemKey;
    });
    return best;
}

}  // namespace Items

/// The first item with the greatest key. A key at the bottom of its type's range never wins.
template <class Sequence, class Selector, class Predicate = Everything>
Items::Of<Sequence> LargestF(const Sequence& items, Selector key, Predicate filter = {}) {
    return Items::Best(items, key, filter, std::numeric_limits<Selected<Sequence, Selector>>::lowest(), std::greater());
}

/// The first item with the smallest key. A key at the top of its type's range never wins.
template <class Sequence, class Selector, class Predicate = Everything>
Items::Of<Sequence> SmallestF(const Sequence& items, Selector key, Predicate filter = {}) {
    return Items::Best(items, key, filter, std::numeric_limits<Selected<Sequence, Selector>>::max(), std::less());
}

/// The item at a position, or the default outside the list.
template <class List>
Items::Of<List> ItemOrDefault(const List& list, int position) {
    if (!HasIndex(list, position)) return {};
    return Items::At(list, position);
}

template <class List>
bool TryGetIndex(const List& list, int position, Items::Of<List>& item) {
    item = ItemOrDefault(list, position);
    return HasIndex(list, position);
}

template <class List>
Items::Of<List> First(const List& list) {
    return ItemOrDefault(list, 0);
}

template <class List>
Items::Of<List> LastF(const List& list, int indexFromEnd = 0) {
    return ItemOrDefault(list, Items::CountOf(list) - 1 - indexFromEnd);
}

template <class List, std::invocable<const Items::Of<List>&> Predicate>
Items::Of<List> LastF(const List& list, Predicate predicate) {
    for (int i = Items::CountOf(list) - 1; HasIndex(list, i); --i) {
        const auto& item = Items::At(list, i);
        if (std::invoke(predicate, item)) return item;
    }
    return {};
}

template <class List, class Predicate>
bool TryFind(const List& list, Predicate predicate, Items::Of<List>& item) {
    return TryGetIndex(list, FindIndex(list, predicate), item);
}

/// A pointer to the first object that satisfies the predicate, or null, however the list holds its objects.
template <class List, class Predicate>
auto* FindF(List& list, Predicate predicate) {
    const int position = FindIndex(list, predicate);
    return HasIndex(list, position) ? &Items::Target(list[position]) : nullptr;
}

/// The predicate takes `(item)` or `(item, position)`.
template <class Sequence, class Predicate>
std::vector<Items::Of<Sequence>> WhereF(const Sequence& items, Predicate predicate) {
    std::vector<Items::Of<Sequence>> result;
    Items::Walk(items, [&]<class Item>(const Item& item, int position) {
        if constexpr (std::is_invocable_v<Predicate&, const Item&>) {
            if (std::invoke(predicate, item)) result.push_back(item);
        } else {
            if (predicate(item, position)) result.push_back(item);
        }
    });
    return result;
}

template <class Sequence, class Mapper>
std::vector<Selected<Sequence, Mapper>> SelectF(const Sequence& items, Mapper mapper) {
    std::vector<Selected<Sequence, Mapper>> result;
    result.reserve(std::size(items));
    ForEach(items, [&](const auto& item) { result.push_back(std::invoke(mapper, item)); });
    return result;
}

/// The items that satisfy the predicate, and those that do not.
template <class Sequence, class Predicate>
auto PartitionF(const Sequence& items, Predicate predicate) {
    std::pair<std::vector<Items::Of<Sequence>>, std::vector<Items::Of<Sequence>>> parts;
    ForEach(items,
            [&](const auto& item) { (std::invoke(predicate, item) ? parts.first : parts.second).push_back(item); });
    return parts;
}

/// Joins texts or whole numbers.
template <class Sequence>
std::string Join(const Sequence& items, std::string_view separator) {
    std::string result;
    Items::Walk(items, [&]<class Item>(const Item& item, int position) {
        if (position > 0) result += separator;
        if constexpr (std::is_integral_v<Item>) {
            result += std::to_string(item);
        } else {
            result += item;
        }
    });
    return result;
}

/// The two values whose ascending keys bracket the progress, and the share of the way from the first to the second.
template <class T>
std::tuple<T, T, float> Lerp(const std::vector<std::pair<float, T>>& points, float progress) {
    const auto& [firstKey, firstValue] = points.at(0);
    if (points.size() < 2) return {firstValue, firstValue, 0.0f};
    if (progress <= firstKey) return {firstValue, points[1].second, 0.0f};
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const auto& [fromKey, from] = points[i];
        const auto& [toKey, to] = points[i + 1];
        if (fromKey <= progress && progress < toKey) return {from, to, (progress - fromKey) / (toKey - fromKey)};
    }
    return {points[points.size() - 2].second, points.back().second, 1.0f};
}

}  // namespace rz

#pragma once

#include "foundation/collections/ListEdits.h"
#include "platform/system/RandomGenerator.h"

// Draws from the global generator. An island is made again from a stored generator state, so the kind, number and
// order of these draws must never change. An empty list gives the default item and draws nothing.
namespace rz {

/// One integer draw; -1 for an empty list.
template <class List>
int RandomIndex(const List& list) {
    return std::empty(list) ? -1 : RandomGenerator::Range(0, Items::CountOf(list));
}

template <class List>
Items::Of<List> RandomItem(const List& list) {
    return ItemOrDefault(list, RandomIndex(list));
}

/// Weighted: one unit draw, after every weight is known. The last item is the answer when no weight wins.
template <class List, class Weight>
Items::Of<List> RandomItem(const List& list, Weight probability) {
    if (std::empty(list)) return {};
    float sum = 0;
    const std::vector<float> runningSums =
        SelectF(list, [&](const auto& item) { return sum += static_cast<float>(std::invoke(probability, item)); });
    const float target = sum * RandomGenerator::Value();
    const int chosen = FindIndex(runningSums, [target](float running) { return target < running; });
    return chosen < 0 ? LastF(list) : ItemOrDefault(list, chosen);
}

template <class List>
typename List::value_type RandomRemove(List& list) {
    return PopAt(list, RandomIndex(list));
}

template <class List>
bool TryRandomRemove(List& list, typename List::value_type& result) {
    const bool hasItem = !list.empty();
    result = RandomRemove(list);
    return hasItem;
}

template <class List>
void Shuffle(List& list) {
    for (int count = Items::CountOf(list); count > 1; --count) Swap(list, RandomGenerator::Range(0, count), count - 1);
}

}  // namespace rz

/*
 * Checks that the queue hands out the lowest priority first and keeps queueing order among equals,
 * also after a priority has changed. Drain empties the queue into a string that shows the order.
 */
#include "platform/base/StablePriorityQueue.h"

#include <gtest/gtest.h>

#include <string>

namespace rz {
namespace {

std::string Drain(StablePriorityQueue<char>& queue) {
    std::string order;
    while (!queue.IsEmpty()) order += queue.Dequeue();
    return order;
}

TEST(StablePriorityQueue, HandsOutEqualPrioritiesInQueueingOrder) {
    StablePriorityQueue<char> queue;
    for (const char item : std::string("abcdefg")) queue.Enqueue(item, item == 'e' ? -1.0f : 2.0f);

    EXPECT_EQ(queue.Peek(), 'e');
    EXPECT_EQ(Drain(queue), "eabcdfg");
}

TEST(StablePriorityQueue, AnUpdatedItemKeepsItsRankAmongEquals) {
    StablePriorityQueue<char> queue;
    const auto first = queue.Enqueue('a', 9);
    const auto second = queue.Enqueue('b', 1);
    queue.Enqueue('c', 3);
    queue.Enqueue('d', 5);

    // Now a and c share 3, and b and d share 5. The earlier queued of each pair leads, which gives
    // acbd.
    queue.UpdatePriority(first, 3);
    queue.UpdatePriority(second, 5);

    EXPECT_EQ(Drain(queue), "acbd");
}

}  // namespace
}  // namespace rz

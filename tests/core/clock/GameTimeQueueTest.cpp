#include "core/clock/GameTimeQueue.h"

#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <map>
#include <memory>
#include <random>

namespace rz {
namespace {

class GameTimeQueueAgainstASortedList : public testing::TestWithParam<bool> {};

// Now and then started anew around some tick with events queued, as when a game is loaded, or never.
INSTANTIATE_TEST_SUITE_P(StartedAnew, GameTimeQueueAgainstASortedList, testing::Bool());

TEST_P(GameTimeQueueAgainstASortedList, AgreesWhateverIsQueuedMovedAndCancelled) {
    using Key = std::pair<int, int>;
    const auto queue = std::make_unique<GameTimeQueue>();
    std::deque<GameTimeEvent> events(300);
    std::map<Key, GameTimeEvent*> expected;
    std::map<GameTimeEvent*, Key> keys;

    std::mt19937 random(7);
    const auto below = [&](int limit) { return static_cast<int>(random() % limit); };
    int now = 1'000'000;
    int rank = 0;
    // Overdue by a little and by about as far as the wheel reaches back, crowded onto a few ticks, around the wheel's
    // far end, and far beyond it.
    const auto someTick = [&] {
        return now + std::array{-below(50), -below(6000), below(4), 12'270 + below(40), below(40'000)}[below(5)];
    };

    for (int step = 0; step < 100'000; ++step) {
        if (GetParam() && step % 10'000 == 0) queue->StartAt(now - 10'000 + below(20'000));
        GameTimeEvent& event = events[below(300)];
        if (!event.IsQueued()) {
            keys[&event] = {someTick(), rank++};
            queue->Enqueue(event, keys[&event].first);
        } else if (expected.erase(keys[&event]); below(2) == 0) {
            keys[&event].first = someTick();
            queue->Move(event, keys[&event].first);
        } else {
            event.Cancel();
        }
        if (event.IsQueued()) expected[keys[&event]] = &event;
        if (below(20) != 0) continue;

        now += below(50) == 0 ? below(20'000) : below(3);
        while (!expected.empty() && expected.begin()->first.first <= now) {
            ASSERT_EQ(queue->DequeueDue(now), expected.begin()->second) << "step " << step;
            expected.erase(expected.begin());
        }
        ASSERT_EQ(queue->DequeueDue(now), nullptr);
        ASSERT_EQ(queue->Count(), expected.size());
    }
}

TEST(GameTimeQueue, EventsAndQueueMayDieInEitherOrder) {
    GameTimeEvent near;
    GameTimeEvent far;
    auto queue = std::make_unique<GameTimeQueue>();
    queue->Enqueue(near, 5);
    queue->Enqueue(far, 500'000);
    {
        GameTimeEvent shortLived;
        queue->Enqueue(shortLived, 5);
    }
    EXPECT_EQ(queue->Count(), 2u);

    queue.reset();
    EXPECT_FALSE(near.IsQueued());
    EXPECT_FALSE(far.IsQueued());
    near.Cancel();
}

}  // namespace
}  // namespace rz

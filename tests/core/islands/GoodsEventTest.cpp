#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "core/islands/GoodsEvent.h"
#include "platform/base/ScopeExit.h"

namespace rz {
namespace {

using testing::ElementsAre;

struct Listener {
    std::vector<std::pair<int, EnumResource>>* Heard;
    int Name;
    void Hear(EnumResource resource) { Heard->emplace_back(Name, resource); }
};

/// One event and three listeners named 1, 2 and 3, which note what they hear in one list.
class GoodsEventTest : public testing::Test {
protected:
    std::vector<std::pair<int, EnumResource>> heard;
    Listener first{&heard, 1};
    Listener second{&heard, 2};
    Listener third{&heard, 3};
    GoodsEvent event;
};

TEST_F(GoodsEventTest, ListenersHearTheirGoodsInTheOrderTheySubscribed) {
    for (Listener* listener : {&first, &second, &third}) event.Subscribe<&Listener::Hear>(listener);
    // The second cares first; the order is still that of the subscriptions.
    event.Care<&Listener::Hear>(&second, EnumResource::Wood, true);
    event.Care<&Listener::Hear>(&third, EnumResource::Wood, true);
    event.Care<&Listener::Hear>(&first, EnumResource::Wood, true);
    event.Care<&Listener::Hear>(&third, EnumResource::Wood, false);
    event.Care<&Listener::Hear>(&third, EnumResource::Fish, true);
    event.Raise(EnumResource::Wood);
    event.Raise(EnumResource::Fish);
    event.Raise(EnumResource::Plank);
    EXPECT_THAT(heard, ElementsAre(std::pair(1, EnumResource::Wood), std::pair(2, EnumResource::Wood),
                                   std::pair(3, EnumResource::Fish)));

    heard.clear();
    Shortcuts::Enabled = false;
    const ScopeExit restore([] { Shortcuts::Enabled = true; });
    event.Unsubscribe<&Listener::Hear>(&first);
    event.Raise(EnumResource::Plank);
    EXPECT_THAT(heard, ElementsAre(std::pair(2, EnumResource::Plank), std::pair(3, EnumResource::Plank)))
        << "without the shortcuts every listener hears of every good";
}

TEST_F(GoodsEventTest, EachGoodReachesJustItsListenersAsTheyComeGoAndChangeTheirGoods) {
    // Many goods and changes between the raises, so that the runs of pairs that the event keeps in mind move often.
    std::array<Listener, 7> listeners{};
    for (std::size_t name = 0; name < listeners.size(); ++name) listeners[name] = {&heard, static_cast<int>(name)};
    std::array<std::array<bool, 40>, 7> cares{};
    /// The listeners in the order of their subscriptions.
    std::vector<std::size_t> order;
    std::uint32_t seed = 12345;
    const auto next = [&seed](std::uint32_t below) {
        seed = seed * 1103515245 + 12345;
        return (seed >> 16) % below;
    };
    for (int step = 0; step < 2000; ++step) {
        const std::size_t who = next(7);
        Listener& listener = listeners[who];
        const bool subscribed = std::ranges::find(order, who) != order.end();
        if (next(10) == 0) {
            // Coming again puts the listener last, caring for nothing yet.
            if (subscribed) event.Unsubscribe<&Listener::Hear>(&listener);
            event.Subscribe<&Listener::Hear>(&listener);
            std::erase(order, who);
            order.push_back(who);
            cares[who] = {};
        } else if (subscribed) {
            const std::size_t good = 1 + next(39);
            const bool care = next(3) != 0;
            event.Care<&Listener::Hear>(&listener, static_cast<EnumResource>(good), care);
            cares[who][good] = care;
        }
        // Mostly the same few goods, as a building is booked in those it holds.
        for (int raise = 0; raise < 3; ++raise) {
            const auto raised = static_cast<EnumResource>(next(4) == 0 ? 1 + next(39) : 1 + next(3));
            std::vector<std::pair<int, EnumResource>> expected;
            for (const std::size_t at : order) {
                if (cares[at][static_cast<std::size_t>(raised)]) expected.emplace_back(listeners[at].Name, raised);
            }
            heard.clear();
            event.Raise(raised);
            ASSERT_EQ(heard, expected) << "at step " << step;
        }
    }
}

struct Changer {
    GoodsEvent* Event;
    std::vector<std::pair<int, EnumResource>>* Heard;
    Listener* Later;
    Listener* Earlier;
    void Hear(EnumResource resource) {
        Heard->emplace_back(0, resource);
        // A later listener that begins to care is heard at once; an earlier one that leaves only leaves a gap.
        Event->Care<&Listener::Hear>(Later, resource, true);
        Event->Unsubscribe<&Listener::Hear>(Earlier);
    }
};

TEST_F(GoodsEventTest, ListenersMayChangeWhileItIsRaisedAndQuietOnesArePassedOver) {
    Listener& later = second;
    Listener& quiet = third;
    Changer changer{&event, &heard, &later, &first};
    QuietMark mark;
    event.Subscribe<&Listener::Hear>(&first);
    event.Subscribe<&Changer::Hear>(&changer);
    event.Subscribe<&Listener::Hear>(&later);
    event.Subscribe<&Listener::Hear>(&quiet, &mark);
    for (const EnumResource good : {EnumResource::Wood, EnumResource::Fish}) {
        event.Care<&Listener::Hear>(&first, good, true);
        event.Care<&Changer::Hear>(&changer, good, true);
        event.Care<&Listener::Hear>(&quiet, good, true);
    }
    mark.Set(true);
    event.Raise(EnumResource::Wood);
    EXPECT_THAT(heard, ElementsAre(std::pair(1, EnumResource::Wood), std::pair(0, EnumResource::Wood),
                                   std::pair(2, EnumResource::Wood)));

    // The gap is closed: the others keep their goods, and the quiet one hears again once its mark is clear.
    heard.clear();
    mark.Set(false);
    event.Raise(EnumResource::Fish);
    event.Raise(EnumResource::Wood);
    EXPECT_THAT(heard, ElementsAre(std::pair(0, EnumResource::Fish), std::pair(2, EnumResource::Fish),
                                   std::pair(3, EnumResource::Fish), std::pair(0, EnumResource::Wood),
                                   std::pair(2, EnumResource::Wood), std::pair(3, EnumResource::Wood)));
}

struct Inviter {
    GoodsEvent* Event;
    std::span<Listener> Guests;
    void Hear(EnumResource resource) {
        for (Listener& guest : Guests) {
            Event->Subscribe<&Listener::Hear>(&guest);
            Event->Care<&Listener::Hear>(&guest, resource, true);
        }
        Guests = {};
    }
};

TEST_F(GoodsEventTest, ListenersThatComeWhileItIsRaisedWaitForTheNextTime) {
    // Enough of them that the event's room grows while it is raised.
    std::array<Listener, 6> guests{{{&heard, 4}, {&heard, 5}, {&heard, 6}, {&heard, 7}, {&heard, 8}, {&heard, 9}}};
    Inviter inviter{&event, guests};
    event.Subscribe<&Listener::Hear>(&first);
    event.Subscribe<&Inviter::Hear>(&inviter);
    event.Subscribe<&Listener::Hear>(&second);
    for (const bool shortcuts : {true, false}) {
        SCOPED_TRACE(shortcuts ? "with the shortcuts" : "without the shortcuts");
        Shortcuts::Enabled = shortcuts;
        const ScopeExit restore([] { Shortcuts::Enabled = true; });
        event.Care<&Listener::Hear>(&first, EnumResource::Wood, true);
        event.Care<&Inviter::Hear>(&inviter, EnumResource::Wood, true);
        event.Care<&Listener::Hear>(&second, EnumResource::Wood, true);
        heard.clear();
        inviter.Guests = guests;
        event.Raise(EnumResource::Wood);
        EXPECT_THAT(heard, ElementsAre(std::pair(1, EnumResource::Wood), std::pair(2, EnumResource::Wood)));
        for (Listener& guest : guests) event.Unsubscribe<&Listener::Hear>(&guest);
    }

    inviter.Guests = std::span(guests).first(2);
    event.Raise(EnumResource::Wood);
    heard.clear();
    event.Raise(EnumResource::Wood);
    EXPECT_THAT(heard, ElementsAre(std::pair(1, EnumResource::Wood), std::pair(2, EnumResource::Wood),
                                   std::pair(4, EnumResource::Wood), std::pair(5, EnumResource::Wood)));
}

TEST_F(GoodsEventTest, ListenersFarDownTheListAreHeardAsWellAsTheFirst) {
    // The first listeners' places are kept in the event in short; those of the last ones are too large for that.
    std::vector<Listener> crowd(300);
    std::vector<QuietMark> marks(crowd.size());
    for (std::size_t at = 0; at < crowd.size(); ++at) {
        crowd[at] = {&heard, static_cast<int>(at)};
        event.Subscribe<&Listener::Hear>(&crowd[at], &marks[at]);
    }
    for (const std::size_t at : {0, 2, 297, 299}) {
        event.Care<&Listener::Hear>(&crowd[at], at < 100 ? EnumResource::Fish : EnumResource::Wood, true);
    }
    marks[297].Set(true);
    for (int raise = 0; raise < 2; ++raise) {
        heard.clear();
        event.Raise(EnumResource::Wood);
        event.Raise(EnumResource::Fish);
        EXPECT_THAT(heard, ElementsAre(std::pair(299, EnumResource::Wood), std::pair(0, EnumResource::Fish),
                                       std::pair(2, EnumResource::Fish)));
    }
    marks[297].Set(false);
    marks[2].Set(true);
    heard.clear();
    event.Raise(EnumResource::Wood);
    event.Raise(EnumResource::Fish);
    EXPECT_THAT(heard, ElementsAre(std::pair(297, EnumResource::Wood), std::pair(299, EnumResource::Wood),
                                   std::pair(0, EnumResource::Fish)));
}

TEST_F(GoodsEventTest, ListenersThatShareAMarkAreEachHeard) {
    // One owner's mark, as the first listener's subscriptions to two events carry it, and then a second listener's too.
    QuietMark mark;
    GoodsEvent other;
    event.Subscribe<&Listener::Hear>(&first, &mark);
    other.Subscribe<&Listener::Hear>(&first, &mark);
    for (GoodsEvent* raised : {&event, &other}) raised->Care<&Listener::Hear>(&first, EnumResource::Wood, true);
    event.Raise(EnumResource::Wood);
    other.Raise(EnumResource::Wood);
    EXPECT_THAT(heard, ElementsAre(std::pair(1, EnumResource::Wood), std::pair(1, EnumResource::Wood)));

    other.Subscribe<&Listener::Hear>(&second, &mark);
    other.Care<&Listener::Hear>(&second, EnumResource::Wood, true);
    heard.clear();
    event.Raise(EnumResource::Wood);
    other.Raise(EnumResource::Wood);
    mark.Set(true);
    event.Raise(EnumResource::Wood);
    other.Raise(EnumResource::Wood);
    EXPECT_THAT(heard, ElementsAre(std::pair(1, EnumResource::Wood), std::pair(1, EnumResource::Wood),
                                   std::pair(2, EnumResource::Wood)));
}

TEST_F(GoodsEventTest, ListenersOfARunTooLongToKeepInsideAreEachHeardByTheirOwnCall) {
    // Ten listeners of one good are more than the event keeps inside; two of them share a mark, so that the mark no
    // longer tells one call.
    std::vector<Listener> crowd(10);
    std::vector<QuietMark> marks(crowd.size());
    for (std::size_t at = 0; at < crowd.size(); ++at) {
        crowd[at] = {&heard, static_cast<int>(at)};
        event.Subscribe<&Listener::Hear>(&crowd[at], &marks[at == 7 ? 3 : at]);
        event.Care<&Listener::Hear>(&crowd[at], EnumResource::Wood, true);
    }
    marks[5].Set(true);
    event.Raise(EnumResource::Wood);
    std::vector<std::pair<int, EnumResource>> expected;
    for (const int name : {0, 1, 2, 3, 4, 6, 7, 8, 9}) expected.emplace_back(name, EnumResource::Wood);
    EXPECT_EQ(heard, expected);

    marks[3].Set(true);
    heard.clear();
    event.Raise(EnumResource::Wood);
    expected.erase(expected.begin() + 6);
    expected.erase(expected.begin() + 3);
    EXPECT_EQ(heard, expected);
}

}  // namespace
}  // namespace rz

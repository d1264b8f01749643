/*
 * Pins down how the containers and list helpers treat order, repeated keys, missing items and
 * changes made during a walk. Each test builds its own data and compares the whole result, so that
 * the order counts too. The event tests let listeners append their names to one shared string,
 * which turns the order of calls into a text.
 */
#include <gmock/gmock.h>

#include <map>

#include "foundation/TypeExtensions.h"
#include "foundation/collections/CountDictionary.h"
#include "foundation/collections/EventDictionary.h"
#include "foundation/collections/Grid.h"
#include "foundation/collections/HashSet.h"
#include "foundation/collections/ListWithDictionary.h"

namespace rz {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(DictionaryTest, KeepsInsertionOrderAndReusesTheLatestFreedPlace) {
    Dictionary<std::string, int> dict{{"d", 1}, {"c", 2}, {"b", 3}, {"a", 4}};
    dict.Remove("d");
    dict.Remove("b");
    // Freed places are reused last in, first out: x takes the place of b, y that of d, and z,
    // finding none free, goes to the end.
    for (const char* key : {"x", "y", "z"}) dict.Add(key, 0);
    EXPECT_THAT(dict.Keys(), ElementsAre("y", "c", "x", "a", "z"));
    EXPECT_THROW(dict.Add("x", 1), Error);
    EXPECT_THROW(dict["b"], Error);
    EXPECT_THAT((HashSet<int>{5, 3, 5, 1}), ElementsAre(5, 3, 1));
}

TEST(DictionaryTest, AgreesWithAnOrderedMapThroughGrowthAndRemovals) {
    Dictionary<std::pair<int, int>, int> dict;
    std::map<std::pair<int, int>, int> model;
    // The random keys are never negative, so no step touches this entry, and its address must
    // survive the growth of the dictionary.
    int& first = dict.Add({-1, -1}, model[{-1, -1}] = 7);
    RandomGenerator::Seed(3);
    for (int step = 0; step < 5000; ++step) {
        const std::pair key{RandomGenerator::Range(0, 20), RandomGenerator::Range(0, 20)};
        if (step % 3 == 0) {
            ASSERT_EQ(dict.Remove(key), model.erase(key) == 1);
        } else {
            dict.Set(key, model[key] = step);
        }
    }
    EXPECT_THAT(dict, testing::UnorderedElementsAreArray(model));
    EXPECT_EQ(&first, dict.Find({-1, -1}));
}

TEST(CountDictionaryTest, OnlySomeOperationsStoreOrRemoveAKey) {
    CountDictionary<char> counts;
    // On a key that is not stored, none of these calls may create one, and neither may the reading
    // below.
    counts.Inc('a', 0);
    counts.Dec('a');
    counts.ChangeBy('a', -2);
    counts.SetMax('a', -1);
    counts.DecDelete('a');
    EXPECT_EQ(counts['a'], 0);
    EXPECT_TRUE(counts.IsEmpty());

    for (const char key : {'a', 'b', 'c', 'd'}) counts.Inc(key, 3);
    counts.Dec('a', 3);
    counts.DecDelete('b', 3);
    counts.DecDelete('c', 2);
    counts.SetMax('d', 5);
    counts.Inc('e', -3);
    // Dec keeps a at 0, while DecDelete drops b at 0 but keeps c at 1. The new e takes the freed
    // place of b and so stands second. The total is 0 - 3 + 1 + 5.
    EXPECT_THAT(counts, ElementsAre(Pair('a', 0), Pair('e', -3), Pair('c', 1), Pair('d', 5)));
    EXPECT_EQ(counts.TotalCount(), 3);
    EXPECT_EQ(counts.Inc('d', MAX_INT), MAX_INT);
}

struct Listener {
    EventDictionary<int>& Events;
    std::string& Calls;
    char Name;

    void Hear() { Calls += Name; }
    void HearKey(int key) { Calls += Name + std::to_string(key); }
    void HearAndLeave() {
        Hear();
        Events.Unsubscribe<&Listener::HearAndLeave>(1, this);
    }
    // Subscribes under key 1, whose list is being walked, and under many new keys, so that the
    // storage may have to grow during the call.
    void HearAndInvite() {
        Hear();
        for (int key = 1; key < 50; ++key) Events.Subscribe<&Listener::Hear>(key, this);
    }
};

TEST(EventDictionaryTest, WalksTheLiveListsWildcardsFirst) {
    EventDictionary<int> events;
    std::string calls;
    Listener a{events, calls, 'a'}, b{events, calls, 'b'}, c{events, calls, 'c'}, w{events, calls, 'w'};
    events.Subscribe<&Listener::HearAndLeave>(1, &a);
    events.Subscribe<&Listener::Hear>(1, &b);
    events.Subscribe<&Listener::HearAndInvite>(1, &c);
    events.Subscribe<&Listener::HearKey>(&w);

    events.Invoke(1);
    EXPECT_EQ(calls, "w1acc") << "b moved into the place of a, and c's new subscription is heard at once";
    events.Invoke(99);
    EXPECT_EQ(calls, "w1accw99");

    calls.clear();
    for (int i = 0; i < 3; ++i) events.Subscribe<&Listener::HearAndInvite>(1, &c);
    // The list now holds b, four inviting entries of c and one plain one. Each inviting entry
    // appends another plain one, so c is called 4 + 1 + 4 times.
    events.Invoke(1);
    EXPECT_EQ(calls, "w1b" + std::string(9, 'c')) << "the list outgrows its room while it is walked";
}

TEST(EventDictionaryTest, KeysByValueAndQuietCallbacks) {
    enum class Key { Small = 3, Large = 5000 };
    EventDictionary<Key> events;
    std::string calls;
    EventDictionary<int> unused;
    Listener a{unused, calls, 'a'}, b{unused, calls, 'b'}, c{unused, calls, 'c'};
    QuietMark mark;
    events.Subscribe<&Listener::Hear>(Key::Large, &a);
    events.Subscribe<&Listener::Hear>(Key::Small, &b, &mark);
    events.Subscribe<&Listener::Hear>(Key::Small, &c);
    events.Invoke(Key::Small);
    events.Invoke(Key::Large);
    mark.Set(true);
    events.Invoke(Key::Small);
    EXPECT_EQ(calls, "bcac") << "a marked callback is passed over while its mark is set";
    events.Unsubscribe<&Listener::Hear>(Key::Small, &c);
    events.Invoke(Key::Small);
    EXPECT_EQ(calls, "bcac");
}

TEST(ListWithDictionaryTest, FindsRecordsByKeyAndRejectsARepeatedOne) {
    ListWithDictionary<char, ListWithDictionaryItem<char>> table;
    // The key is set only after the record is added, so a repeated one goes unnoticed here. It
    // shows at the next lookup, even of another key, as with B below.
    for (const char key : {'A', 'B'}) table.Add().Key = key;
    EXPECT_EQ(table['B'], table.List[1]);
    EXPECT_EQ(table.Find('C'), nullptr);
    EXPECT_THROW(table['C'], Error);
    table.Add().Key = 'A';
    EXPECT_THROW(table['B'], Error);
}

struct Crate {
    char Name = '-';
    int Weight = 0;
};

std::string Names(const std::vector<Crate>& crates) {
    const std::vector<char> names = SelectF(crates, &Crate::Name);
    return {names.begin(), names.end()};
}

TEST(ListTest, TiesGoToTheEarlierItem) {
    std::vector<Crate> crates{{'a', 1}, {'b', 7}, {'c', 7}, {'d', 9}};
    InsertSorted(crates, {'e', 7}, &Crate::Weight);
    EXPECT_EQ(Names(crates), "abced");
    EXPECT_EQ(LargestF(crates, &Crate::Weight, [](Crate crate) { return crate.Weight < 9; }).Name, 'b');
    EXPECT_EQ(SmallestF(crates, &Crate::Weight, [](Crate crate) { return crate.Weight > 1; }).Name, 'b');
    // A key of MIN_INT is not enough to be chosen, so the default crate with its dash comes back.
    EXPECT_EQ(LargestF(crates, [](Crate) { return MIN_INT; }).Name, '-');

    const auto groups = Groups(crates, [](Crate crate) { return crate.Weight != 7; });
    EXPECT_THAT(groups.Keys(), ElementsAre(true, false));
    EXPECT_EQ(Names(groups[false]), "bce");
}

TEST(ListTest, EdgesGiveDefaults) {
    std::vector<int> none;
    const std::vector one{-5};
    const auto never = [](int, int) { return false; };
    // The condition takes two items, and a list of one makes no pair, so there is nothing to fail.
    EXPECT_TRUE(AllF(one, never));
    EXPECT_FALSE(AllF(std::vector{1, 2}, never));
    EXPECT_EQ(MaxF(none, std::identity(), 4), 4);
    // The 4 is for an empty list only and is no lower bound: -5 is returned although it is
    // smaller.
    EXPECT_EQ(MaxF(one, std::identity(), 4), -5);
    EXPECT_EQ(LastF(one, 1), 0);
    EXPECT_EQ(PopLast(none), 0);
    EXPECT_EQ(SumF(std::vector{MAX_INT, 1}, std::identity()), MAX_INT);
}

TEST(GridTest, TryGetFindsOnlyCellsThatAreInsideAndHeld) {
    Grid<const char*> grid(4, 3);
    grid(0, 0) = "camp";
    const char* item = "stale";
    EXPECT_FALSE(grid.TryGet(4, 0, item));
    EXPECT_EQ(item, nullptr);
    EXPECT_FALSE(grid.TryGet(3, 2, item));
    EXPECT_FALSE(grid.TryGet(0, -1, item));
    ASSERT_TRUE(grid.TryGet(0, 0, item));
    EXPECT_STREQ(item, "camp");
    EXPECT_THROW(grid(0, 3), Error);
}

TEST(ListTest, ACallbackMayChangeTheListThatIsWalked) {
    std::vector<std::unique_ptr<Crate>> crates;
    crates.push_back(std::make_unique<Crate>(Crate{'a', 40}));
    // The crate is written to after the push, when the vector may have moved its pointers; the
    // crates themselves stay where they are. Weights 40 down to 0 make 41 crates.
    ForEach(crates, [&](Crate* const& crate) {
        if (crate->Weight > 0) crates.push_back(std::make_unique<Crate>(Crate{'b', crate->Weight - 1}));
        crate->Name = 'x';
    });
    EXPECT_EQ(CountF(crates, [](const Crate* crate) { return crate->Name == 'x'; }), 41);

    std::vector<int> asked;
    // The weights stand in falling order, so being asked in rising order means that the filter
    // walks from the back. What is kept stays in its old order.
    Filter(crates, [&](const Crate* crate) { return asked.emplace_back(crate->Weight) < 2; });
    EXPECT_TRUE(std::ranges::is_sorted(asked));
    EXPECT_THAT(SelectF(crates, &Crate::Weight), ElementsAre(1, 0));
}

TEST(ListTest, LerpBracketsTheProgress) {
    const std::vector<std::pair<float, char>> points{{0, 'A'}, {10, 'B'}, {20, 'C'}};
    EXPECT_EQ(Lerp(points, -1), std::tuple('A', 'B', 0));
    EXPECT_EQ(Lerp(points, 5), std::tuple('A', 'B', 0.5f));
    // On an inner point the next stretch begins, with progress 0. After the last point there is
    // none, so the final stretch ends with progress 1.
    EXPECT_EQ(Lerp(points, 10), std::tuple('B', 'C', 0));
    EXPECT_EQ(Lerp(points, 20), std::tuple('B', 'C', 1));
}

}  // namespace
}  // namespace rz

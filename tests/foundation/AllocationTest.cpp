#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <thread>

#include "foundation/Rational.h"
#include "foundation/binding/LiveBindingNode.h"
#include "foundation/collections/CountDictionary.h"
#include "foundation/collections/EventDictionary.h"
#include "foundation/collections/ListQueries.h"

namespace {

// Only the test's own thread counts: workers of other tests may still be about. A thread-local counter would do the
// same, but the linker we use can place its one word where the loader then fails to protect the relocated data.
std::atomic<std::thread::id> countedThread;
std::atomic<int> allocationCount = 0;

}  // namespace

// These replace the allocator of this whole test program. Inlined, they would look like mismatched pairs.
[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    if (std::this_thread::get_id() == countedThread.load(std::memory_order_relaxed))
        allocationCount.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size);
}

[[gnu::noinline]] void* operator new(std::size_t size) {
    if (void* memory = operator new(size, std::nothrow)) return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace rz {
namespace {

TEST(AllocationTest, WhatRunsEveryTickOrFrameAllocatesOnlyTheFirstTime) {
    const std::string longText(100, 'x');
    const std::vector shares{Rational(1, 3), Rational(11078359427, 864000000)};
    LiveBindingNode node;
    CountDictionary<std::string> counts;
    EventDictionary<int> events;
    const auto book = [&] { counts.Inc(longText); };
    events.Subscribe(1, Delegate<>::Refer(book));
    node.IntEvent.Subscribe(Delegate<int>::Bind<&EventDictionary<int>::Invoke>(&events));

    countedThread = std::this_thread::get_id();
    const auto allocationsOfAStep = [&] {
        const int before = allocationCount;
        node.UpdateString(longText, longText)
            .UpdateString(INT64_MAX, "Number")
            .UpdateColor({})
            .UpdateInt(0)
            .UpdateInt(1);
        node.UpdateList(
            shares, [](LiveBindingNode& row, Rational share) { row.UpdateInt(share.Round()); }, "Rows");
        node.UpdateFloat(static_cast<float>(AverageF(shares, std::identity()) * shares[0] / shares[1]));
        return allocationCount - before;
    };
    EXPECT_GT(allocationsOfAStep(), 0);
    EXPECT_EQ(allocationsOfAStep(), 0);
    EXPECT_EQ(counts[longText], 2);
}

}  // namespace
}  // namespace rz

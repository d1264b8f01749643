#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/base/Error.h"

namespace rz {

/// How many subscriptions of one event are awake, shared by the event and the marks of its subscribers, so that a mark
/// that outlives the event's subscriptions still has something to count into. A handle is one pointer, and the count
/// goes with the last handle. Only the game's thread touches these.
class AwakeCount {
public:
    /// A handle to no count.
    AwakeCount() = default;
    [[nodiscard]] static AwakeCount New() {
        AwakeCount count;
        count.Shared = new Block;
        return count;
    }
    AwakeCount(const AwakeCount& other) : Shared(other.Shared) {
        if (Shared) ++Shared->Holders;
    }
    AwakeCount(AwakeCount&& other) noexcept : Shared(std::exchange(other.Shared, nullptr)) {}
    AwakeCount& operator=(AwakeCount other) noexcept {
        std::swap(Shared, other.Shared);
        return *this;
    }
    ~AwakeCount() {
        if (Shared && --Shared->Holders == 0) delete Shared;
    }

    explicit operator bool() const { return Shared != nullptr; }
    [[nodiscard]] std::uint32_t& Value() const { return Shared->Value; }
    /// The same count.
    friend bool operator==(const AwakeCount&, const AwakeCount&) = default;

private:
    struct Block {
        std::uint32_t Value = 0;
        std::uint32_t Holders = 1;
    };
    Block* Shared = nullptr;
};

/// A byte that its owner sets while a call from an event would change nothing for it. The marks of all owners lie side
/// by side in one array, so an event that was given a subscriber's mark passes over the subscriber while the mark is
/// set, without reaching into the owner; an event with many subscribers keeps each mark's place in the array, in four
/// bytes. A mark starts clear, and a copy is a mark of its own, clear too.
///
/// An event may also hand the mark a count of its awake subscriptions, which the mark keeps as it changes, so that an
/// event whose subscribers are all quiet need not read their marks one by one.
class QuietMark {
public:
    QuietMark() : Slot(Take()) {}
    QuietMark(const QuietMark&) : QuietMark() {}
    QuietMark& operator=(const QuietMark&) { return *this; }
    ~QuietMark() {
        // A subscription that is left over reads the byte as clear from now on, so its count must too.
        Set(false);
        GiveBack(Slot);
    }

    /// What an event keeps for a subscriber without a mark, which is never quiet, and for a gap, which always is: a
    /// raise then tests one byte for each.
    static constexpr std::uint8_t NEVER = 0;
    static constexpr std::uint8_t ALWAYS = 1;

    void Set(bool quiet) {
        const std::uint8_t value = quiet ? 1 : 0;
        if (*Slot == value) return;
        *Slot = value;
        if (!Counts) return;
        for (const AwakeCount& count : *Counts) quiet ? --count.Value() : ++count.Value();
    }
    [[nodiscard]] bool IsSet() const { return *Slot != 0; }
    /// What an event keeps; it lasts as long as the mark.
    [[nodiscard]] const std::uint8_t* Byte() const { return Slot; }
    /// The same as a place in `All()`.
    [[nodiscard]] std::uint32_t Place() const { return static_cast<std::uint32_t>(Slot - Bytes); }
    /// Every mark by its place. The first is never set: the place of a subscriber without a mark.
    [[nodiscard]] static const std::uint8_t* All() { return Bytes; }
    static constexpr std::uint32_t NEVER_PLACE = 0;

    /// Once for each subscription that counts: the count goes down while the mark is set and up while it is clear. The
    /// caller adds the subscription itself, if the mark is clear now.
    void Count(const AwakeCount& count) const {
        if (!Counts) Counts = std::make_unique<std::vector<AwakeCount>>();
        Counts->push_back(count);
    }
    /// Takes one of those back, as the subscription goes.
    void StopCounting(const AwakeCount& count) const {
        if (!Counts) return;
        const auto found = std::ranges::find(*Counts, count);
        if (found != Counts->end()) Counts->erase(found);
    }

private:
    /// Far more than the owners a world could hold. The pages that no mark ever used are never touched.
    static constexpr std::uint32_t CAPACITY = 1 << 20;
    alignas(64) static inline std::uint8_t Bytes[CAPACITY]{};
    /// Places from here on were never taken.
    static inline std::uint32_t Untaken = NEVER_PLACE + 1;

    /// Places given back are taken again before new ones. Only the game's thread touches these.
    static std::vector<std::uint32_t>& GivenBack() {
        // Never destroyed: owners that outlive the static objects still give their marks back.
        static auto* const places = new std::vector<std::uint32_t>;
        return *places;
    }
    static std::uint8_t* Take() {
        std::vector<std::uint32_t>& givenBack = GivenBack();
        if (givenBack.empty()) {
            if (Untaken == CAPACITY) throw Error("There are more than {} quiet marks", CAPACITY - 1);
            return &Bytes[Untaken++];
        }
        const std::uint32_t place = givenBack.back();
        givenBack.pop_back();
        return &Bytes[place];
    }
    static void GiveBack(std::uint8_t* slot) {
        *slot = 0;
        GivenBack().push_back(static_cast<std::uint32_t>(slot - Bytes));
    }

    std::uint8_t* Slot;
    /// Subscribing does not change the mark, so the events hand their counts to a const one. Null until one does: the
    /// marks of most owners never count.
    mutable std::unique_ptr<std::vector<AwakeCount>> Counts;
};

}  // namespace rz

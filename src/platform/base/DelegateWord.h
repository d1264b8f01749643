#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/base/Delegate.h"
#include "platform/base/Error.h"

namespace rz {

/// A delegate in one word, for lists that are read far more often than they change: the owner's address, and in the
/// top byte the place of the call in a table that all such words of one kind of delegate share, as a handful of
/// functions ever go into them. 0 is no delegate, as no call has the place 0. Only the game's thread touches these.
template <class... Args>
class DelegateWord {
public:
    using Word = std::uint64_t;
    using Subscriber = Delegate<Args...>;
    static constexpr Word NONE = 0;

    /// Takes the call into the table if it is new; an empty delegate is none.
    static Word Packed(Subscriber subscriber) {
        const auto address = reinterpret_cast<Word>(subscriber.Object());
        if ((address & ~ADDRESS_MASK) != 0)
            throw Error("An owner lies beyond the addresses that a delegate word keeps");
        if (!subscriber) return NONE;
        Word place = PlaceOf(subscriber.Callee());
        if (place == 0) {
            if (Calls.Count == Calls.ByPlace.size()) throw Error("More calls go into delegate words than they keep");
            place = Calls.Count++;
            Calls.ByPlace[place] = subscriber.Callee();
        }
        return address | place << ADDRESS_BITS;
    }

    /// The word of a delegate that may have been packed; none for one that cannot have been.
    static Word Found(Subscriber subscriber) {
        const auto address = reinterpret_cast<Word>(subscriber.Object());
        const Word place = subscriber ? PlaceOf(subscriber.Callee()) : 0;
        if ((address & ~ADDRESS_MASK) != 0 || place == 0) return NONE;
        return address | place << ADDRESS_BITS;
    }

    /// Whether a word holds a delegate rather than an address of its kind's owners or none: its call's place is never
    /// 0.
    static bool IsDelegate(Word word) { return (word >> ADDRESS_BITS) != 0; }

    /// Of a word that is not none.
    static void Call(Word word, Args... args) {
        Calls.ByPlace[word >> ADDRESS_BITS](reinterpret_cast<void*>(word & ADDRESS_MASK), args...);
    }

private:
    static constexpr int ADDRESS_BITS = 56;
    static constexpr Word ADDRESS_MASK = (Word{1} << ADDRESS_BITS) - 1;

    /// Every call that was ever packed, by its place; the first place is none. It only grows, and a call keeps its
    /// place.
    struct CallTable {
        std::array<typename Subscriber::Function, std::size_t{1} << (64 - ADDRESS_BITS)> ByPlace{};
        std::size_t Count = 1;
    };
    static inline CallTable Calls;

    /// 0 for a call that was never packed.
    static Word PlaceOf(typename Subscriber::Function call) {
        for (std::size_t place = 1; place < Calls.Count; ++place) {
            if (Calls.ByPlace[place] == call) return place;
        }
        return 0;
    }
};

}  // namespace rz

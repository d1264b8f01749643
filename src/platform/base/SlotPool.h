#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/base/Error.h"

namespace rz {

/// Slots of one type that lie side by side, for small values that others read without reaching into their owners. A
/// slot stays where it is until it is given back, and slots given back are taken again before the pool grows. Each
/// slot also has a place, a number that finds it again, for readers that keep many of them in little room. Only the
/// game's thread touches these.
template <typename T>
class SlotPool {
public:
    /// What `PlaceOf` answers for a value that lies outside the pool.
    static constexpr std::uint32_t NOWHERE = UINT32_MAX;

    /// A slot holding the type's empty value.
    [[nodiscard]] static T* Take() {
        if (Free && !Free->empty()) {
            T* slot = Free->back();
            Free->pop_back();
            return slot;
        }
        if ((Used & BLOCK_MASK) == 0) {
            if (Used >> BLOCK_BITS == MAX_BLOCKS) throw Error("More than {} slots of one kind", Used);
            Blocks[Used >> BLOCK_BITS] = new T[BLOCK_MASK + 1]{};
        }
        return &At(Used++);
    }

    static void GiveBack(T* slot) {
        *slot = T{};
        if (!Free) Free = new std::vector<T*>;
        Free->push_back(slot);
    }

    [[nodiscard]] static T& At(std::uint32_t place) { return Blocks[place >> BLOCK_BITS][place & BLOCK_MASK]; }
    /// Looks among the blocks, so it is for keeping a place rather than for every read.
    [[nodiscard]] static std::uint32_t PlaceOf(const T* slot) {
        const std::less<const T*> before;
        for (std::uint32_t block = 0; block << BLOCK_BITS < Used; ++block) {
            const T* first = Blocks[block];
            if (!before(slot, first) && before(slot, first + BLOCK_MASK + 1))
                return block << BLOCK_BITS | static_cast<std::uint32_t>(slot - first);
        }
        return NOWHERE;
    }

private:
    static constexpr unsigned BLOCK_BITS = 12;
    static constexpr std::uint32_t BLOCK_MASK = (std::uint32_t{1} << BLOCK_BITS) - 1;
    static constexpr std::uint32_t MAX_BLOCKS = 4096;

    // Never freed: owners that outlive the static objects still give their slots back.
    static inline constinit std::array<T*, MAX_BLOCKS> Blocks{};
    static inline constinit std::uint32_t Used = 0;
    static inline constinit std::vector<T*>* Free = nullptr;
};

}  // namespace rz

#pragma once

#include <deque>
#include <vector>

namespace rz {

/// Slots of one type that lie side by side, for small values that others read without reaching into their owners. A
/// slot stays where it is until it is given back, and slots given back are taken again before the pool grows. Only the
/// game's thread touches these.
template <typename T>
class SlotPool {
public:
    /// A slot holding the type's empty value.
    [[nodiscard]] static T* Take() {
        Slots& slots = ThePool();
        if (slots.Free.empty()) return &slots.All.emplace_back();
        T* slot = slots.Free.back();
        slots.Free.pop_back();
        return slot;
    }

    static void GiveBack(T* slot) {
        *slot = T{};
        ThePool().Free.push_back(slot);
    }

private:
    struct Slots {
        /// Grows at the end without moving what it holds.
        std::deque<T> All;
        std::vector<T*> Free;
    };

    static Slots& ThePool() {
        // Never destroyed: owners that outlive the static objects still give their slots back.
        static Slots* const slots = new Slots;
        return *slots;
    }
};

}  // namespace rz

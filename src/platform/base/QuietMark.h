#pragma once

#include <cstdint>
#include <deque>
#include <vector>

namespace rz {

/// A byte that its owner sets while a call from an event would change nothing for it. The marks of all owners lie side
/// by side, so an event that was given a subscriber's mark passes over the subscriber while the mark is set, without
/// reaching into the owner. A mark starts clear, and a copy is a mark of its own, clear too.
class QuietMark {
public:
    QuietMark() : Slot(Take()) {}
    QuietMark(const QuietMark&) : QuietMark() {}
    QuietMark& operator=(const QuietMark&) { return *this; }
    ~QuietMark() {
        *Slot = 0;
        TheBytes().Free.push_back(Slot);
    }

    /// What an event keeps for a subscriber without a mark, which is never quiet, and for a gap, which always is: a
    /// raise then tests one byte for each.
    static constexpr std::uint8_t NEVER = 0;
    static constexpr std::uint8_t ALWAYS = 1;

    void Set(bool quiet) { *Slot = quiet ? 1 : 0; }
    [[nodiscard]] bool IsSet() const { return *Slot != 0; }
    /// What an event keeps; it lasts as long as the mark.
    [[nodiscard]] const std::uint8_t* Byte() const { return Slot; }

private:
    struct Bytes {
        /// Grows at the end without moving what it holds.
        std::deque<std::uint8_t> All;
        std::vector<std::uint8_t*> Free;
    };

    static Bytes& TheBytes() {
        // Never destroyed: marks of objects that outlive the static ones still give their bytes back.
        static Bytes* const bytes = new Bytes;
        return *bytes;
    }

    static std::uint8_t* Take() {
        Bytes& bytes = TheBytes();
        if (bytes.Free.empty()) return &bytes.All.emplace_back(0);
        std::uint8_t* slot = bytes.Free.back();
        bytes.Free.pop_back();
        return slot;
    }

    std::uint8_t* Slot;
};

}  // namespace rz

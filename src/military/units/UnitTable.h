#pragma once

#include <array>
#include <cstddef>

#include "military/units/EnumUnit.h"
#include "platform/base/Error.h"

namespace rz {

/// One pointer per unit type, found without hashing: battles and barracks look units up far too often for that.
template <class T>
class UnitTable {
public:
    /// Null for a type without an entry and for any integer that is no type at all.
    [[nodiscard]] T* Find(EnumUnit unit) const { return IndexOf(unit) < SIZE ? _Entries[IndexOf(unit)] : nullptr; }

    void Add(EnumUnit unit, T& entry) {
        if (IndexOf(unit) >= SIZE) throw Error("Unknown unit type {}", static_cast<int>(unit));
        if (Find(unit)) throw Error("The unit type {} is listed twice", EnumName(unit));
        _Entries[IndexOf(unit)] = &entry;
    }

private:
    static constexpr std::size_t SIZE = 256;
    static constexpr std::size_t IndexOf(EnumUnit unit) { return static_cast<unsigned>(unit); }

    std::array<T*, SIZE> _Entries{};
};

}  // namespace rz

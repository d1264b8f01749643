#pragma once

#include <cstddef>
#include <iterator>
#include <span>

namespace rz {

/// The components of the exact class `T` on the unlocked ones of some fields, for a range-based loop. It builds no
/// list, and it sees what is placed or removed while it is walked.
template <class T, class Field>
class ComponentRange {
public:
    explicit ComponentRange(std::span<Field* const> fields) : Fields(fields) {}

    class Iterator {
    public:
        using value_type = T*;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        explicit Iterator(std::span<Field* const> fields) : Remaining(fields) { ++*this; }

        T* operator*() const { return Current; }
        bool operator==(std::default_sentinel_t) const { return Current == nullptr; }
        void operator++(int) { ++*this; }

        Iterator& operator++() {
            for (Current = nullptr; !Remaining.empty(); Remaining = Remaining.subspan(1), Position = 0) {
                const Field& field = *Remaining.front();
                if (field.IsUnlocked) Current = field.template NextComponent<T>(Position);
                if (Current) break;
            }
            return *this;
        }

    private:
        std::span<Field* const> Remaining;
        std::size_t Position = 0;
        T* Current = nullptr;
    };

    [[nodiscard]] Iterator begin() const { return Iterator(Fields); }
    [[nodiscard]] std::default_sentinel_t end() const { return {}; }

private:
    std::span<Field* const> Fields;
};

}  // namespace rz

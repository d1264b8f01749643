#pragma once

#include "foundation/collections/DefaultDictionary.h"
#include "platform/base/Numbers.h"

namespace rz {

/// Integer counters by key; a missing key counts as 0. Only `DecDelete` removes a key, so a count of 0 stays listed.
/// A counter that a very long game fills up stays full.
template <class K>
class CountDictionary : public DefaultDictionary<K, int> {
    using KeyView = typename KeyTraits<K>::View;

public:
    using DefaultDictionary<K, int>::DefaultDictionary;

    /// Returns the new count. A step of 0 stores nothing.
    int Inc(KeyView key, int step = 1) {
        if (step == 0) return (*this)[key];
        int& stored = this->GetOrAdd(key);
        return stored = Saturate(std::int64_t{stored} + step);
    }

    /// Returns the new count, which may be negative. A missing key stays missing.
    int Dec(KeyView key, int step = 1) { return ChangeExisting(key, -std::int64_t{step}); }

    /// Removes the key once the step uses its count up.
    void DecDelete(KeyView key, int step = 1) {
        if (step < (*this)[key]) {
            Dec(key, step);
        } else {
            this->Remove(key);
        }
    }

    /// `Inc` for a positive step, `Dec` for a negative one.
    int ChangeBy(KeyView key, int step) { return step > 0 ? Inc(key, step) : ChangeExisting(key, step); }

    /// Raises the count to the value and returns the greater of the two.
    int SetMax(KeyView key, int value) {
        const int current = (*this)[key];
        return current >= value ? current : this->Set(key, value);
    }

    int TotalCount() const {
        std::int64_t total = 0;
        for (const auto& entry : *this) total += entry.second;
        return Saturate(total);
    }

private:
    int ChangeExisting(KeyView key, std::int64_t step) {
        int* stored = this->Find(key);
        return stored ? *stored = Saturate(*stored + step) : 0;
    }
};

}  // namespace rz

#pragma once

#include "foundation/collections/Dictionary.h"

namespace rz {

/// A dictionary that reads a missing key as the default value, without inserting it.
template <class K, class V>
class DefaultDictionary : public Dictionary<K, V> {
public:
    using Dictionary<K, V>::Dictionary;

    /// Reads; writing goes through `Set`.
    const V& operator[](typename KeyTraits<K>::View key) const {
        static const V missing{};
        const V* found = this->Find(key);
        return found ? *found : missing;
    }
};

}  // namespace rz

/*
 * Throws the errors for a missing or repeated key, so that `KeyTraits.h` need not include
 * `Error.h`.
 */
#include "foundation/collections/KeyTraits.h"

#include "platform/base/Error.h"

namespace rz {

void ThrowKeyNotFound(std::string_view key) {
    throw Error("The key '{}' is not in the dictionary", key);
}

void ThrowRepeatedKey(std::string_view key) {
    throw Error("The key '{}' is already in the dictionary", key);
}

}  // namespace rz

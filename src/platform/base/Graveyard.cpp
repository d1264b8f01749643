/*
 * Holds shared references in a list until they are released together.
 */
#include "platform/base/Graveyard.h"

#include <utility>
#include <vector>

namespace rz {
namespace {

std::vector<std::shared_ptr<const void>> waiting;

}  // namespace

void FreeAtEndOfFrame(std::shared_ptr<const void> object) {
    waiting.push_back(std::move(object));
}

void EmptyGraveyard() {
    // A destructor may hand in further objects; they land in a fresh list and go in the next
    // round.
    while (!waiting.empty()) {
        for (std::shared_ptr<const void>& object : std::exchange(waiting, {})) object.reset();
    }
}

}  // namespace rz

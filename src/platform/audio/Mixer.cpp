/*
 * Converts group levels from decibels to linear gain, and finds groups by name or by volume
 * parameter.
 */
#include "platform/audio/Mixer.h"

#include <cmath>

#include "platform/base/Error.h"

namespace rz {

float MixerGroup::Gain() const {
    // 0 decibels give 1, -20 give 0.1; the silent level gives exactly 0 rather than a tiny
    // remainder.
    return Decibels <= SILENT_DECIBELS ? 0 : std::pow(10.f, Decibels / 20);
}

Event<>& Mixer::OnDeviceChanged() {
    static Event<> event;
    return event;
}

const MixerGroup* Mixer::FindGroup(std::string_view name) const {
    const auto found = std::ranges::find(Groups, name, &MixerGroup::Name);
    return found != Groups.end() ? &*found : nullptr;
}

MixerGroup& Mixer::Exposing(std::string_view parameter) {
    for (MixerGroup& group : Groups) {
        // A group named "Music" answers to "MusicVolume".
        if (group.Name + "Volume" == parameter) return group;
    }
    throw Error("The mixer has no parameter {}", parameter);
}

}  // namespace rz

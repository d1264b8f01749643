#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "platform/base/Event.h"

namespace rz {

struct MixerGroup {
    /// At this level and below a group is silent.
    static constexpr float SILENT_DECIBELS = -80;

    std::string Name;
    float Decibels = 0;

    [[nodiscard]] float Gain() const;
};

/// The groups that sound sources play through. Each exposes its level as the parameter of its name + "Volume".
class Mixer {
public:
    /// Raised when a sound device was added, removed or switched.
    static Event<>& OnDeviceChanged();

    void AddGroup(std::string name, float decibels = 0) { Groups.push_back({std::move(name), decibels}); }
    [[nodiscard]] const MixerGroup* FindGroup(std::string_view name) const;

    /// Both throw for a parameter that no group exposes.
    [[nodiscard]] float GetFloat(std::string_view parameter) { return Exposing(parameter).Decibels; }
    void SetFloat(std::string_view parameter, float decibels) { Exposing(parameter).Decibels = decibels; }

private:
    MixerGroup& Exposing(std::string_view parameter);

    std::deque<MixerGroup> Groups;
};

}  // namespace rz

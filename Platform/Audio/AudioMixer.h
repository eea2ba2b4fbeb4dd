#pragma once

#include "Platform/Scene/Resources.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// A tree of volume groups. A group may expose its volume, in decibels, as a named parameter.
class AudioMixer final : public Asset {
public:
    static constexpr float SilentDecibels = -80;

    /// None for a name that is not exposed.
    std::optional<float> GetParameter(std::string_view name) const;
    /// False for a name that is not exposed.
    bool SetParameter(std::string_view name, float decibels);

    bool HasGroup(std::string_view name) const;
    /// The factor that a group and all above it apply to a sound.
    float GainOf(std::string_view group) const;

    void Describe(Fields& fields) override;

private:
    struct Group {
        std::string name;
        std::string parent;
        std::string parameter;
        float decibels = 0;

        void Describe(Fields& fields);
    };

    std::vector<Group> groups_;
};

/// Where a sound goes: `{"mixer": "audio/MainMixer", "group": "Music"}`. Without a mixer, straight to the output.
struct AudioMixerGroup {
    std::shared_ptr<AudioMixer> mixer;
    std::string group;

    float Gain() const { return mixer ? mixer->GainOf(group) : 1; }
    void Describe(Fields& fields);
};

} // namespace platform

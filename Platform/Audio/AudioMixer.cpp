/*
 * Keeps a tree of volume groups as a flat list and works out the gain of one from its own level
 * and those of its ancestors. Reading checks that parents are listed before their children, the
 * order on which GainOf relies.
 */
#include "Platform/Audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace platform {

std::optional<float> AudioMixer::GetParameter(std::string_view name) const {
    const auto group = std::ranges::find(groups_, name, &Group::parameter);
    // An empty name would match a group that has no parameter, so it is refused.
    if (name.empty() || group == groups_.end()) return std::nullopt;
    return group->decibels;
}

bool AudioMixer::SetParameter(std::string_view name, float decibels) {
    if (!GetParameter(name)) return false;
    std::ranges::find(groups_, name, &Group::parameter)->decibels = decibels;
    return true;
}

bool AudioMixer::HasGroup(std::string_view name) const {
    return std::ranges::find(groups_, name, &Group::name) != groups_.end();
}

float AudioMixer::GainOf(std::string_view group) const {
    // Parents come first in the list, so one walk backwards meets every ancestor, and a cycle cannot trap it.
    float decibels = 0;
    for (auto at = groups_.rbegin(); at != groups_.rend(); ++at) {
        if (at->name != group) continue;
        // Decibels add where gains multiply: -6 under a parent at -4 makes -10, a gain of about
        // 0.316.
        decibels += at->decibels;
        group = at->parent;
    }
    return decibels <= SilentDecibels ? 0 : std::pow(10.0f, decibels / 20);
}

void AudioMixer::Group::Describe(Fields& fields) {
    fields.Required("name", name);
    fields("parent", parent);
    fields("parameter", parameter);
    fields("decibels", decibels);
}

void AudioMixer::Describe(Fields& fields) {
    fields.Required("groups", groups_);
    if (!fields.IsReading()) return;
    for (auto group = groups_.begin(); group != groups_.end(); ++group) {
        // The search stops short of the group itself, so reaching it means not found; a group
        // naming itself as parent fails too.
        if (!group->parent.empty() && std::ranges::find(groups_.begin(), group, group->parent, &Group::name) == group) {
            fields.Fail("the parent of the group \"" + group->name + "\" must be listed before it");
        }
    }
}

void AudioMixerGroup::Describe(Fields& fields) {
    fields("mixer", mixer);
    fields("group", group);
    if (fields.IsReading() && mixer && !group.empty() && !mixer->HasGroup(group)) {
        fields.Fail("the mixer has no group \"" + group + '"');
    }
}

} // namespace platform

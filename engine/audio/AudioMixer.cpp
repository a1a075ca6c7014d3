/*
 * Keeps a tree of groups and a flat list of decibel parameters, joined by name rather than by
 * pointer. A group stores only the name of its volume parameter and EffectiveGain looks it up on
 * each call, so SetFloat and ClearFloat take effect at the next query without touching the groups.
 * Several groups may share one parameter.
 */
#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include <algorithm>
#include <cmath>

namespace engine {

// Master must be the first group: Master() and the fallback parent in AddGroup both read
// groups.front().
AudioMixer::AudioMixer() {
    AddGroup("Master");
}

AudioMixerGroup& AudioMixer::AddGroup(std::string groupName, std::string volumeParameter,
                                      AudioMixerGroup* parent) {
    auto group = std::make_unique<AudioMixerGroup>();
    group->name = std::move(groupName);
    group->volumeParameter = std::move(volumeParameter);
    group->mixer = this;
    if (parent && parent->mixer != this) {
        Log::Warning("AudioMixer '" + name + "': group '" + group->name +
                     "' can only sit under a group of the same mixer; placed under Master.");
        parent = nullptr;
    }
    // The first group becomes the root and has no parent; later ones without a usable parent go
    // under Master.
    group->parent = groups.empty() ? nullptr : (parent ? parent : groups.front().get());
    // A parameter that is already exposed is left as it is, since exposing it again would reset
    // its value to 0 dB.
    if (!group->volumeParameter.empty() && !HasParameter(group->volumeParameter))
        ExposeParameter(group->volumeParameter);
    groups.push_back(std::move(group));
    return *groups.back();
}

AudioMixerGroup* AudioMixer::FindGroup(std::string_view groupName) const {
    for (const auto& g : groups)
        if (g->name == groupName) return g.get();
    return nullptr;
}

void AudioMixer::ExposeParameter(std::string parameterName, float defaultDecibels) {
    for (Parameter& p : parameters)
        if (p.name == parameterName) {
            p.defaultValue = p.value = defaultDecibels;
            return;
        }
    parameters.push_back({std::move(parameterName), defaultDecibels, defaultDecibels});
}

const AudioMixer::Parameter* AudioMixer::Find(std::string_view parameterName) const {
    for (const Parameter& p : parameters)
        if (p.name == parameterName) return &p;
    return nullptr;
}

bool AudioMixer::HasParameter(std::string_view parameterName) const {
    return Find(parameterName) != nullptr;
}

bool AudioMixer::SetFloat(std::string_view parameterName, float decibels) {
    auto* p = const_cast<Parameter*>(Find(parameterName));
    if (!p) {
        Log::Warning("AudioMixer '" + name + "' has no exposed parameter '" + std::string(parameterName) +
                     "'.");
        return false;
    }
    // NaN has to be caught before the clamp, because std::min(NaN, 20) returns the NaN. A value of
    // 25 is stored as 20.
    if (std::isnan(decibels)) {
        Log::Warning("AudioMixer '" + name + "': '" + p->name +
                     "' was given a value that is not a number; kept.");
        return false;
    }
    p->value = std::min(decibels, MaxDecibels);
    return true;
}

bool AudioMixer::GetFloat(std::string_view parameterName, float& decibels) const {
    const Parameter* p = Find(parameterName);
    if (!p) return false;
    decibels = p->value;
    return true;
}

bool AudioMixer::ClearFloat(std::string_view parameterName) {
    auto* p = const_cast<Parameter*>(Find(parameterName));
    if (!p) return false;
    p->value = p->defaultValue;
    return true;
}

// Multiplies linear gains from the group up to its root: two levels of 0.5 give 0.25. A level
// whose parameter name is empty or not exposed counts as 1, and so does a null group.
float AudioMixer::EffectiveGain(const AudioMixerGroup* group) const {
    float gain = 1.0f;
    // Bounded walk: a hand-made cycle of parents must not hang the mixer.
    for (int depth = 0; group && depth < 64; ++depth, group = group->parent) {
        if (group->volumeParameter.empty()) continue;
        if (const Parameter* p = Find(group->volumeParameter)) gain *= Mathf::DecibelsToLinear(p->value);
    }
    return gain;
}

} // namespace engine

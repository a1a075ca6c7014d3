#pragma once
#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/Resources.h"
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A mixer asset: groups and exposed parameters in decibels. Minus infinity dB plays as silence.
// It is shared for the whole run, so values set in one scene hold in the next.
class AudioMixer final : public Resource {
public:
    static constexpr float MaxDecibels = 20.0f;

    AudioMixer();
    // The root group is "Master".
    AudioMixerGroup& Master() { return *groups.front(); }
    AudioMixerGroup& AddGroup(std::string groupName, std::string volumeParameter = {},
                              AudioMixerGroup* parent = nullptr);
    AudioMixerGroup* FindGroup(std::string_view groupName) const;

    void ExposeParameter(std::string parameterName, float defaultDecibels = 0.0f);
    bool HasParameter(std::string_view parameterName) const;
    // False (with a warning) when the parameter is not exposed or the value is not a number.
    // Values above MaxDecibels are clamped; minus infinity is kept.
    bool SetFloat(std::string_view parameterName, float decibels);
    // False, leaving `decibels` alone, when the parameter is not exposed.
    bool GetFloat(std::string_view parameterName, float& decibels) const;
    bool ClearFloat(std::string_view parameterName); // back to its default

    // Linear gain of a group down from the master, for the backend: 0 when any level is silent.
    float EffectiveGain(const AudioMixerGroup* group) const;

private:
    struct Parameter {
        std::string name;
        float value = 0.0f;
        float defaultValue = 0.0f;
    };
    const Parameter* Find(std::string_view parameterName) const;

    std::vector<std::unique_ptr<AudioMixerGroup>> groups; // stable addresses for sources
    std::vector<Parameter> parameters;
};

} // namespace engine

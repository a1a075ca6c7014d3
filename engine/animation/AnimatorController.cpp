/*
 * Appends parameters, states and transitions to a controller's lists and looks up the first two by
 * name. The Add methods accept duplicate names, and the Find methods return the earliest match.
 * AddState, AddTransition and the Find methods hand out addresses inside vectors, which a later
 * Add to the same list can invalidate.
 */
#include "engine/animation/AnimatorController.h"

namespace engine {

// Key times are i / count, so four frames start at 0, 0.25, 0.5 and 0.75. With no frames the loop
// never runs, so nothing is divided by zero.
SpriteTrack SpriteTrack::Evenly(std::vector<std::shared_ptr<Sprite>> frames,
                                std::vector<AnimatorCondition> conditions) {
    SpriteTrack track;
    track.conditions = std::move(conditions);
    const float count = static_cast<float>(frames.size());
    for (size_t i = 0; i < frames.size(); ++i)
        track.keys.push_back({static_cast<float>(i) / count, std::move(frames[i])});
    return track;
}

AnimatorController& AnimatorController::AddParameter(std::string parameterName, AnimatorParameterType type) {
    AnimatorParameter p;
    p.name = std::move(parameterName);
    p.type = type;
    parameters.push_back(std::move(p));
    return *this;
}

AnimatorState& AnimatorController::AddState(std::string stateName, float length, bool loop) {
    AnimatorState s;
    s.name = std::move(stateName);
    s.length = length;
    s.loop = loop;
    states.push_back(std::move(s));
    return states.back();
}

AnimatorTransition& AnimatorController::AddTransition(std::string from, std::string to) {
    AnimatorTransition t;
    t.from = std::move(from);
    t.to = std::move(to);
    transitions.push_back(std::move(t));
    return transitions.back();
}

const AnimatorState* AnimatorController::FindState(std::string_view stateName) const {
    for (const AnimatorState& s : states)
        if (s.name == stateName) return &s;
    return nullptr;
}

const AnimatorParameter* AnimatorController::FindParameter(std::string_view parameterName) const {
    for (const AnimatorParameter& p : parameters)
        if (p.name == parameterName) return &p;
    return nullptr;
}

// A defaultState that matches no state falls back to the first one, as an empty name does; null
// means there are no states.
const AnimatorState* AnimatorController::DefaultState() const {
    if (!defaultState.empty())
        if (const AnimatorState* s = FindState(defaultState)) return s;
    return states.empty() ? nullptr : &states.front();
}

} // namespace engine

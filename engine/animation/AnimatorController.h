#pragma once
#include "engine/core/Resources.h"
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Sprite;

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Trigger;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

// One test on a parameter. If/IfNot read bools and triggers; the others compare numbers.
struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.0f;
};

struct AnimatorTransition {
    std::string from; // empty: from any state
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f; // normalised time of the source state
    // Only for transitions from any state. Off by default so that a bool condition does not restart
    // the target state every frame; a trigger that should replay its state turns it on.
    bool canTransitionToSelf = false;
};

// A call at a time into a state's clip: the handler is a name registered by the object's components.
struct AnimationEvent {
    float time = 0.0f; // seconds into the state
    std::string handler;
};

// A picture of a clip, shown from `time` (a fraction of one cycle, 0..1) until the next key.
struct SpriteKey {
    float time = 0.0f;
    std::shared_ptr<Sprite> sprite;
};

// The pictures a state's clip puts on its object's sprite renderer as it plays. A state may hold one
// track per look (a facing, say): the first whose conditions all pass is shown.
struct SpriteTrack {
    std::vector<AnimatorCondition> conditions;
    std::vector<SpriteKey> keys; // in time order

    // The frames spread evenly over one cycle.
    static SpriteTrack Evenly(std::vector<std::shared_ptr<Sprite>> frames,
                              std::vector<AnimatorCondition> conditions = {});
};

struct AnimatorState {
    std::string name;
    float length = 1.0f; // seconds at speed 1
    bool loop = false;
    float speed = 1.0f;
    std::vector<AnimationEvent> events;
    std::vector<SpriteTrack> sprites; // none: the state leaves the renderer's sprite alone
};

// A state machine asset shared by every animator that uses it: parameters with defaults, states
// with lengths, loops and events, and transitions. The first state is the default one unless
// defaultState names another.
class AnimatorController final : public Resource {
public:
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    std::string defaultState;

    AnimatorController& AddParameter(std::string parameterName, AnimatorParameterType type);
    AnimatorState& AddState(std::string stateName, float length = 1.0f, bool loop = false);
    AnimatorTransition& AddTransition(std::string from, std::string to);
    AnimatorTransition& AddAnyStateTransition(std::string to) { return AddTransition("", std::move(to)); }

    const AnimatorState* FindState(std::string_view stateName) const;
    const AnimatorParameter* FindParameter(std::string_view parameterName) const;
    const AnimatorState* DefaultState() const;
};

} // namespace engine

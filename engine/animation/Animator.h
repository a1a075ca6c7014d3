#pragma once
#include "engine/animation/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Sprite;
class SpriteRenderer;

enum class AnimatorUpdateMode { Normal, UnscaledTime };

// Drives an object's animation state machine from its controller asset: parameters set by game
// code, transitions on them and events at times that call named handlers on the object's
// components. Stepped by the animation system after the frame calls while enabled and active.
// A parameter the controller lacks is ignored without a word, as game code sets them blindly.
// States with sprite tracks put their frames on a sprite renderer as their clip plays.
class Animator final : public Component {
public:
    std::shared_ptr<AnimatorController> controller; // set by the scene; bound on first use
    float speed = 1.0f;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    // Where the frames go; unset: the object's own renderer, else the first one below it.
    Ref<SpriteRenderer> spriteRenderer;

    static int StringToHash(std::string_view name);

    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
    void ResetTrigger(int id);
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    void SetBool(int id, bool value);
    bool GetBool(std::string_view name) { return GetBool(StringToHash(name)); }
    bool GetBool(int id);
    void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
    void SetInteger(int id, int value);
    int GetInteger(std::string_view name) { return GetInteger(StringToHash(name)); }
    int GetInteger(int id);
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    void SetFloat(int id, float value);
    float GetFloat(std::string_view name) { return GetFloat(StringToHash(name)); }
    float GetFloat(int id);
    bool HasParameter(std::string_view name) { return HasParameter(StringToHash(name)); }
    bool HasParameter(int id);
    // A trigger set and not yet used by a transition.
    bool IsTriggerSet(std::string_view name);

    // Parameters and state back to the controller's defaults, at time 0.
    void Rebind();
    // Advances by dt seconds (times speed): transitions, then time and the events it crosses.
    // Update(0) after Rebind settles the default state without moving time.
    void Update(float dt);
    // Jumps to a state at a normalised time, without firing the events before it.
    void Play(std::string_view stateName, float normalizedTime = 0.0f);

    std::string CurrentStateName();
    bool IsInState(std::string_view stateName) { return CurrentStateName() == stateName; }
    float CurrentStateTime(); // seconds into the current state
    float NormalizedTime();   // 1 per completed cycle

    // Delivers an animation event now, as the clip would; false (with a warning) when nobody handles it.
    bool FireEvent(std::string_view handler);
    // The frame the current state shows now, or none when it has no track that applies.
    std::shared_ptr<Sprite> CurrentFrame();

protected:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    struct Parameter {
        int id = 0;
        std::string name;
        AnimatorParameterType type = AnimatorParameterType::Trigger;
        float f = 0.0f;
        int i = 0;
        bool b = false;
    };

    void EnsureBound();
    Parameter* Find(int id);
    Parameter* FindTyped(int id, AnimatorParameterType type, const char* what);
    const AnimatorState* State() const;
    bool Holds(const std::vector<AnimatorCondition>& conditions);
    bool Passes(const AnimatorTransition& t);
    std::shared_ptr<Sprite> FrameNow();
    SpriteRenderer* FrameTarget();
    void ShowFrame();
    bool EvaluateTransitions();
    void EnterState(int index, float time);
    void Advance(float dt);

    const AnimatorController* bound = nullptr; // the controller the parameters were read from
    std::vector<Parameter> params;
    int stateIndex = -1;
    float stateTime = 0.0f;
    unsigned generation = 0; // bumped by every jump, so an event handler's jump stops the sweep
};

} // namespace engine

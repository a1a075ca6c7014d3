/*
 * Runs a state machine over a controller asset that it reads but does not change. Binding copies
 * the controller's parameters into `params`, and game code then sets those copies by hashed name.
 * Each update takes the transitions whose conditions hold, moves the state's time while firing the
 * events it crosses, tries transitions again, and puts the resulting frame on a renderer. Event
 * handlers run in the middle of this and may jump, deactivate or remove the animator, so
 * `generation` counts jumps and rebinds to let a running sweep notice.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/render/SpriteRenderer.h"
#include <cmath>
#include <cstdint>

namespace engine {

int Animator::StringToHash(std::string_view name) {
    // FNV-1a: stable across runs, so ids may be computed once and cached.
    std::uint32_t h = 2166136261u;
    for (char c : name) {
        // The cast keeps bytes above 127 from being sign-extended into the upper bits where char
        // is signed, which would give another id.
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

void Animator::OnActivate() {
    EnsureBound();
    GetRuntime().GetSystem<AnimationSystem>().Register(*this);
}

void Animator::OnDeactivate() {
    if (AnimationSystem* system = GetRuntime().FindSystem<AnimationSystem>()) system->Unregister(*this);
}

// Compares only the controller's address, so assigning another controller resets everything on
// next use, while editing the parameter list of the bound one has no effect until Rebind.
void Animator::EnsureBound() {
    if (bound == controller.get()) return;
    Rebind();
}

void Animator::Rebind() {
    bound = controller.get();
    params.clear();
    // Counted before the null check, so that a sweep in progress stops even when the controller
    // was taken away.
    ++generation;
    stateIndex = -1;
    stateTime = 0.0f;
    if (!bound) return;
    for (const AnimatorParameter& p : bound->parameters) {
        Parameter v;
        v.id = StringToHash(p.name);
        v.name = p.name;
        v.type = p.type;
        v.f = p.defaultFloat;
        v.i = p.defaultInt;
        v.b = p.type == AnimatorParameterType::Bool && p.defaultBool;
        params.push_back(std::move(v));
    }
    // The index comes from pointer arithmetic, which needs DefaultState to return an element of
    // `states` itself, not a copy. With no default state it stays -1 and State() gives null.
    if (const AnimatorState* s = bound->DefaultState())
        stateIndex = static_cast<int>(s - bound->states.data());
}

Animator::Parameter* Animator::Find(int id) {
    EnsureBound();
    for (Parameter& p : params)
        if (p.id == id) return &p;
    return nullptr;
}

// An unknown id returns null silently, while a known one of the wrong type also logs a warning.
// The match is one-sided: a trigger may be read and written as a bool, but a bool is refused where
// a trigger is wanted.
Animator::Parameter* Animator::FindTyped(int id, AnimatorParameterType type, const char* what) {
    Parameter* p = Find(id);
    if (!p) return nullptr;
    bool ok =
        p->type == type || (type == AnimatorParameterType::Bool && p->type == AnimatorParameterType::Trigger);
    if (!ok) {
        Log::Warning("Animator parameter '" + p->name + "' is not a " + what + "; the call is ignored.",
                     &GetObject());
        return nullptr;
    }
    return p;
}

void Animator::SetTrigger(int id) {
    if (Parameter* p = FindTyped(id, AnimatorParameterType::Trigger, "trigger")) p->b = true;
}
void Animator::ResetTrigger(int id) {
    if (Parameter* p = FindTyped(id, AnimatorParameterType::Trigger, "trigger")) p->b = false;
}
void Animator::SetBool(int id, bool value) {
    if (Parameter* p = FindTyped(id, AnimatorParameterType::Bool, "bool")) p->b = value;
}
bool Animator::GetBool(int id) {
    Parameter* p = FindTyped(id, AnimatorParameterType::Bool, "bool");
    return p && p->b;
}
void Animator::SetInteger(int id, int value) {
    if (Parameter* p = FindTyped(id, AnimatorParameterType::Int, "int")) p->i = value;
}
int Animator::GetInteger(int id) {
    Parameter* p = FindTyped(id, AnimatorParameterType::Int, "int");
    return p ? p->i : 0;
}
void Animator::SetFloat(int id, float value) {
    // A NaN would fail every comparison in Holds except NotEqual, which it would always pass.
    if (!std::isfinite(value)) {
        Log::Warning("Animator float parameters take finite values; the call is ignored.", &GetObject());
        return;
    }
    if (Parameter* p = FindTyped(id, AnimatorParameterType::Float, "float")) p->f = value;
}
float Animator::GetFloat(int id) {
    Parameter* p = FindTyped(id, AnimatorParameterType::Float, "float");
    return p ? p->f : 0.0f;
}
bool Animator::HasParameter(int id) {
    return Find(id) != nullptr;
}
bool Animator::IsTriggerSet(std::string_view name) {
    // Uses Find rather than FindTyped, so asking about a parameter of another type gives false
    // without a warning.
    Parameter* p = Find(StringToHash(name));
    return p && p->type == AnimatorParameterType::Trigger && p->b;
}

const AnimatorState* Animator::State() const {
    if (!bound || stateIndex < 0 || stateIndex >= static_cast<int>(bound->states.size())) return nullptr;
    return &bound->states[static_cast<size_t>(stateIndex)];
}

std::string Animator::CurrentStateName() {
    EnsureBound();
    const AnimatorState* s = State();
    return s ? s->name : std::string();
}

float Animator::CurrentStateTime() {
    EnsureBound();
    return stateTime;
}

float Animator::NormalizedTime() {
    EnsureBound();
    const AnimatorState* s = State();
    return s && s->length > 0.0f ? stateTime / s->length : 0.0f;
}

// All conditions must hold, so an empty list passes. A condition on an unknown parameter fails
// whatever its mode, even IfNot.
bool Animator::Holds(const std::vector<AnimatorCondition>& conditions) {
    for (const AnimatorCondition& c : conditions) {
        Parameter* p = Find(StringToHash(c.parameter));
        if (!p) return false;
        float value = p->type == AnimatorParameterType::Float ? p->f : static_cast<float>(p->i);
        bool pass = false;
        switch (c.mode) {
        case AnimatorConditionMode::If:
            pass = p->b;
            break;
        case AnimatorConditionMode::IfNot:
            pass = !p->b;
            break;
        case AnimatorConditionMode::Greater:
            pass = value > c.threshold;
            break;
        case AnimatorConditionMode::Less:
            pass = value < c.threshold;
            break;
        case AnimatorConditionMode::Equals:
            pass = value == c.threshold;
            break;
        case AnimatorConditionMode::NotEqual:
            pass = value != c.threshold;
            break;
        }
        if (!pass) return false;
    }
    return true;
}

// State time is not wrapped in loops, so an exit time stays passed once reached: with length 2 and
// exitTime 0.75, it opens at 1.5 s and remains open in later cycles. A state without length counts
// as finished, at 1.
bool Animator::Passes(const AnimatorTransition& t) {
    if (!Holds(t.conditions)) return false;
    if (t.hasExitTime) {
        const AnimatorState* s = State();
        float normalized = s && s->length > 0.0f ? stateTime / s->length : 1.0f;
        if (normalized < t.exitTime) return false;
    }
    return true;
}

// Takes at most one transition, the first in list order that passes; an empty `from` means any
// state. Returns true only after a jump, which lets Update chain calls until nothing moves.
bool Animator::EvaluateTransitions() {
    const AnimatorState* current = State();
    if (!current) return false;
    // Transitions from any state are tried first, as they usually interrupt.
    for (int pass = 0; pass < 2; ++pass)
        for (const AnimatorTransition& t : bound->transitions) {
            bool any = t.from.empty();
            if ((pass == 0) != any) continue;
            if (!any && t.from != current->name) continue;
            if (any && !t.canTransitionToSelf && t.to == current->name) continue;
            if (!Passes(t)) continue;
            const AnimatorState* target = bound->FindState(t.to);
            if (!target) {
                Log::Warning("Animator transition leads to a missing state '" + t.to + "'.", &GetObject());
                continue;
            }
            // Done only once the target is known to exist, so a transition to a missing state
            // leaves its triggers set for others.
            for (const AnimatorCondition& c : t.conditions)
                if (Parameter* p = Find(StringToHash(c.parameter)))
                    if (p->type == AnimatorParameterType::Trigger) p->b = false; // consumed
            EnterState(static_cast<int>(target - bound->states.data()), 0.0f);
            return true;
        }
    return false;
}

// Re-entering the same state also counts as a jump, so the sweep in Advance cannot rely on the
// index and compares generations.
void Animator::EnterState(int index, float time) {
    stateIndex = index;
    stateTime = time;
    ++generation;
}

void Animator::Play(std::string_view stateName, float normalizedTime) {
    EnsureBound();
    if (!bound) return;
    const AnimatorState* s = bound->FindState(stateName);
    if (!s) {
        Log::Warning("Animator has no state '" + std::string(stateName) + "'.", &GetObject());
        return;
    }
    // The fraction is scaled to seconds: 0.5 in a 2 s state starts at 1 s. The frame is shown at
    // once, without waiting for the next update.
    EnterState(static_cast<int>(s - bound->states.data()), Mathf::Clamp01(normalizedTime) * s->length);
    ShowFrame();
}

void Animator::Update(float dt) {
    EnsureBound();
    // Zero is let through on purpose of the flow below: transitions are still tried and the frame
    // shown, while Advance returns without moving time.
    if (!bound || !std::isfinite(dt) || dt < 0.0f) return;
    // Keeps the controller alive if an event handler swaps it out mid-update.
    const std::shared_ptr<AnimatorController> keep = controller;
    // A few chained jumps in one update at most, so that a cycle of always-true transitions ends.
    for (int i = 0; i < 8 && EvaluateTransitions(); ++i) {
    }
    Advance(dt * speed);
    // Tried again so that an exit time reached, or a parameter set by an event handler, takes
    // effect in this update rather than the next.
    for (int i = 0; i < 8 && EvaluateTransitions(); ++i) {
    }
    ShowFrame();
}

std::shared_ptr<Sprite> Animator::CurrentFrame() {
    EnsureBound();
    return FrameNow();
}

// The first track with keys whose conditions hold wins; later ones are not looked at.
std::shared_ptr<Sprite> Animator::FrameNow() {
    const AnimatorState* s = State();
    if (!s) return nullptr;
    for (const SpriteTrack& track : s->sprites) {
        if (track.keys.empty() || !Holds(track.conditions)) continue;
        // Where in the cycle the clip is: a loop starts over, a one-shot holds its last frame.
        float at = 0.0f;
        if (s->length > 0.0f && std::isfinite(stateTime)) {
            const float cycles = stateTime / s->length;
            at = s->loop ? cycles - std::floor(cycles) : Mathf::Clamp01(cycles);
        }
        // Key times are fractions of the cycle, and the scan keeps the last match, so keys must be
        // in ascending order. In a 2 s loop at 5 s, `at` is 0.5, and keys at 0, 0.25 and 0.75 show
        // the second. Before the first key's time, the first is shown anyway.
        const SpriteKey* shown = &track.keys.front();
        for (const SpriteKey& key : track.keys)
            if (key.time <= at) shown = &key;
        return shown->sprite;
    }
    return nullptr;
}

SpriteRenderer* Animator::FrameTarget() {
    if (SpriteRenderer* set = spriteRenderer.Get()) return set;
    if (SpriteRenderer* own = GetComponent<SpriteRenderer>()) return own;
    return GetObject().GetComponentInChildren<SpriteRenderer>(true);
}

void Animator::ShowFrame() {
    const AnimatorState* s = State();
    if (!s || s->sprites.empty()) return;
    // Not rebound here: a handler that swapped the controller mid-update is seen on the next call.
    std::shared_ptr<Sprite> frame = FrameNow();
    // No applicable frame leaves the renderer's sprite as it was rather than clearing it.
    if (!frame) return;
    if (SpriteRenderer* target = FrameTarget(); target && target->sprite != frame)
        target->sprite = std::move(frame);
}

// Event times are in seconds, unlike the sprite keys. Time moves forward only: a zero or negative
// speed neither advances the state nor fires events.
void Animator::Advance(float dt) {
    const AnimatorState* s = State();
    if (!s || dt <= 0.0f) return;
    float step = dt * s->speed;
    if (!(step > 0.0f)) return;
    const unsigned startGeneration = generation;
    const bool activeAtStart = GetObject().ActiveInHierarchy();
    Ref<Animator> self(this);
    // Fires the events in [from, to) of the current cycle; stops when a handler jumps or removes us.
    // A copy: a handler may edit the controller under us.
    const std::vector<AnimationEvent> events = s->events;
    const float length = s->length;
    const bool loops = s->loop;
    auto sweep = [&](float from, float to, bool closedEnd) {
        for (const AnimationEvent& e : events) {
            // The end is left out because the next step starts there: an event at 0.5 fires in the
            // step from 0.5, not in the one that stops at 0.5.
            bool inside = e.time >= from && (e.time < to || (closedEnd && e.time <= to));
            if (!inside) continue;
            FireEvent(e.handler);
            // `self` is tested first, since after a handler has removed the animator its members
            // must not be read.
            if (!self || generation != startGeneration) return false;
            if (activeAtStart && !GetObject().ActiveInHierarchy()) return false;
        }
        return true;
    };
    if (length <= 0.0f) {
        // A state without length fires its events at time 0 once: the closed end admits them while
        // stateTime is exactly 0, and the step added next rules out a repeat.
        sweep(0.0f, 0.0f, stateTime == 0.0f);
        if (self && generation == startGeneration) stateTime += step;
        return;
    }
    float from = stateTime;
    float to = stateTime + step;
    if (!loops) {
        float end = std::min(to, length);
        // The step that reaches the end includes it, or an event at the very end would be lost.
        // With length 1, going from 0.9 to 1.1 fires an event at 1.0, and the next step starts
        // past the length and sweeps nothing. An early return leaves stateTime alone, keeping the
        // time a handler's jump has set.
        if (from <= length && !sweep(from, end, to >= length && from < length)) return;
        stateTime = to;
        return;
    }
    // Looping: sweep each cycle crossed, bounded so a huge step cannot spin.
    float local = std::fmod(from, length);
    float base = from - local;
    // With length 1, going from 0.8 to 2.3 sweeps 0.8 to 1, then 0 to 1, then 0 to 0.3. Past 64
    // cycles the remaining events are dropped, but time still moves by the full step.
    for (int cycle = 0; cycle < 64 && to > base; ++cycle) {
        float cycleEnd = std::min(to - base, length);
        if (!sweep(local, cycleEnd, false)) return;
        base += length;
        local = 0.0f;
    }
    stateTime = to;
}

bool Animator::FireEvent(std::string_view handler) {
    if (GetObject().SendMessage(handler)) return true;
    Log::Warning("AnimationEvent '" + std::string(handler) + "' has no receiver.", &GetObject());
    return false;
}

} // namespace engine

#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "foundation/core/Enums.h"

namespace engine {
class Object;
}
class TweenUtilities;

// A fire bowl: lit or out, animated through its glow or at once. Every change, even into the state
// it is in, raises its pair of events; an animated change raises them once, at its end, and only
// then sets currentState, so rooms that count the events stay exact.
class Chalice final : public engine::Component {
public:
    static constexpr const char* BigSound = "LV_00_TOWER_FIRE_TORCH_BIG_PUZZLE";
    static constexpr const char* TinySound = "LV_00_TOWER_FIRE_TORCH_TINY_PUZZLE";
    static constexpr float FlameOutPause = 0.1f; // between the flame and the glow going out

    bool isItBigChalice = false;
    engine::Event<> ChaliceTurnedOn;
    engine::Event<> ChaliceTurnedOff;
    engine::Event<> OnChaliceTurnedOn;  // the scene's listeners, after ChaliceTurnedOn
    engine::Event<> OnChaliceTurnedOff; // the scene's listeners, after ChaliceTurnedOff
    engine::Ref<TweenUtilities> fire;   // out pose to lit pose
    engine::Ref<TweenUtilities> glow;   // may be none: the bowl then always changes at once
    float turnOnDuration = 0.5f;
    Enums::OnOffStates initialState = Enums::OnOffStates::Off; // On is lit
    engine::Ref<engine::Object> interactableModule;
    Enums::OnOffStates currentState = Enums::OnOffStates::Off;

    void TurnOn();
    void TurnOff();
    void TurnOnImmediately();
    void TurnOffImmediately();
    void Toggle();
    void EnableInteraction(bool enable);

protected:
    void OnCreate() override;

private:
    engine::Routine TurningOn();
    engine::Routine TurningOff();
    void PlayLightingSound() const;
    void ShowFlame() const;
    void ShowGlow(bool shown) const;
};

#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "foundation/core/Enums.h"

namespace engine {
class Collider2D;
}
class CollisionListener;

// A pressure plate: pressed while the hero stands on it. Every step on and off raises the events
// again; the plate never checks the state it is already in.
class ButtonSwitch final : public engine::Component {
public:
    engine::Event<Enums::OnOffStates> StateChanged;
    engine::Event<> OnButtonPressed;  // the scene's listeners, after StateChanged
    engine::Event<> OnButtonReleased; // the scene's listeners, after StateChanged
    engine::Ref<CollisionListener> buttonCollision;
    Enums::OnOffStates initialState = Enums::OnOffStates::Off; // On is pressed
    Enums::OnOffStates currentState = Enums::OnOffStates::Off;

    void Press();
    void Release();
    void TriggerEnter(engine::Collider2D& other);
    void TriggerExit(engine::Collider2D& other);

protected:
    void OnStart() override;

private:
    engine::Subscription entered;
    engine::Subscription left;
};

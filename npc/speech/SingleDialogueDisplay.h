#pragma once
#include "engine/core/Component.h"
#include "engine/core/CoreFwd.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "player/HeroHold.h"
#include <memory>

class GameData;

// Shows one prepared bubble for a time while the hero waits; a request while it is up is ignored.
class SingleDialogueDisplay final : public engine::Component {
public:
    static constexpr const char* HoldKey = "singledialoguedisplay";
    static constexpr float EndPause = 0.3f;

    engine::Ref<engine::Object> dialogue;
    float duration = 2.0f;
    float dialogueOutDuration = 0.3f;
    std::shared_ptr<GameData> gameData;
    bool isDiaplaying = false;
    engine::Ref<engine::Object> cameraZoom;
    engine::Event<> OnDialogueHided;

    void ShowDialogue();
    bool HoldsHero() const { return hold.IsHeld(); }

protected:
    void OnDeactivate() override;

private:
    engine::Routine ShowDialogueRoutine();

    HeroHold hold{HoldKey};
    bool tookCamera = false;
};

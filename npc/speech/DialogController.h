#pragma once
#include "engine/core/Component.h"
#include "engine/core/CoreFwd.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "player/HeroHold.h"
#include <memory>

namespace engine {
class SpriteRenderer;
}
class DialogObject;
class GameData;

// A speech in pictures in a bubble above a character, while the hero waits and an optional zoom
// camera frames the scene. Its speeches run one after the other.
class DialogController final : public engine::Component {
public:
    static constexpr const char* HoldKey = "dialogcontroller";
    static constexpr float EndPause = 0.3f;

    engine::Ref<engine::SpriteRenderer> speakerDialog;
    std::shared_ptr<DialogObject> conversation;
    engine::Ref<engine::Object> dialogue; // its tweens bring it in, and played backward take it out
    float duration = 2.0f;
    float dialogueOutDuration = 0.3f;
    std::shared_ptr<GameData> gameData;
    bool isDiaplaying = false;
    engine::Ref<engine::Object> cameraZoom;
    engine::Event<> OnDialogueHided;
    int curretnSpeechIndex = 0;
    bool speechRunning = false;

    void StartSpeech(float delay);
    void NextSpeech();
    void EndSpeech();
    void FillSpeech();
    bool HoldsHero() const { return hold.IsHeld(); }

protected:
    void OnDeactivate() override;

private:
    engine::Routine StartSpeechRoutine(float delay);
    engine::Routine EndSpeechRoutine();
    void GiveBack();

    HeroHold hold{HoldKey};
    engine::RoutineSlot ending;
    bool tookCamera = false;
};

#pragma once
#include "cinematics/kit/CinematicLines.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "player/HeroHold.h"
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class Animator;
class Object;
class Sprite;
class SpriteRenderer;
} // namespace engine
class CoronyaEventTrigger;
class Door;
class NPCController;
class SavePuzzleController;
class WayPoint;

// The tower's entrance floor on its first visits: the light that greets Zad before he has the glass,
// the guide's lesson on the glass right after he got it, and the eye that, once found with it, lights
// the torches and opens the door. The room's record remembers the eye.
class TutorialTowerIntro final : public engine::Component {
public:
    static constexpr int FloorIndex = 14;
    static constexpr const char* SpeakerId = "NPC_FAIRY_01";
    static constexpr std::string_view HoldKey = "tutorialtowerintro";
    static constexpr std::string_view LightHoldKey = "tutorialtowerintro_light";
    static constexpr std::string_view SelectItemHoldKey = "tutorialtowerintro_selectItem";
    static constexpr const char* FlightSound = "LV_00_CORONYA_LOOP";
    static constexpr float LineBefore = 0.2f;
    static constexpr float LineAfter = 0.4f;
    static constexpr float LastLineAfter = 2.0f;
    static constexpr float FadeSeconds = 2.0f;

    engine::Ref<Door> door;
    std::vector<engine::Ref<engine::Object>> torches;
    engine::Ref<engine::Object> camHighlightDoor;
    engine::Ref<engine::Object> camHighlightEye;
    engine::Ref<engine::SpriteRenderer> eyeRenderer;
    engine::Ref<SavePuzzleController> puzzleController;
    engine::Event<> eventEyeDiscoveredOnStart;
    engine::Ref<NPCController> coronya;
    engine::Ref<WayPoint> pathCoronya;
    engine::Ref<WayPoint> pathCoronyaReversed;
    engine::Ref<engine::Object> dialogCoronya;
    engine::Ref<engine::Object> triggerSequenceLight;
    engine::Ref<engine::Object> light;
    engine::Ref<engine::Animator> animLight;
    engine::Ref<engine::Object> vCamHighlightLight;
    std::vector<engine::Ref<engine::SpriteRenderer>> renderersToFade;
    std::shared_ptr<engine::Sprite> coronyaHeadSprite;
    engine::Ref<CoronyaEventTrigger> coronyaEvent;
    engine::Ref<engine::Object> exitBlocker;

    void StartLightSequence();
    void EyeRevealed();
    void RevealEye();
    // Whether the guide's glass cutscene (record 0) is recorded as played.
    static bool IsTowerIntroShowed();
    bool IsListeningForTheEye() const { return eyeListener.IsConnected(); }
    bool IsRunning() const { return sequence.IsRunning(); }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDeactivate() override;

private:
    engine::Routine LightSequence();
    engine::Routine PictureFade();
    engine::Routine GlassTutorial();
    engine::Routine DoorSequence();
    engine::Routine AfterStart();
    engine::Routine SayLines(std::string_view prefix);
    void StopSequence();

    CinematicLines lines;
    engine::RoutineSlot sequence;
    engine::RoutineSlot fade;
    engine::RoutineSlot afterStart;
    engine::Subscription eyeListener;
    HeroHold lightHold{LightHoldKey};
    HeroHold selectHold{SelectItemHoldKey};
    HeroHold doorHold{HoldKey};
};

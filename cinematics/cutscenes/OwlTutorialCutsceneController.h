#pragma once
#include "cinematics/kit/CinematicLines.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "player/HeroHold.h"
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Object;
class Sprite;
} // namespace engine
class CinematicImagesData;
class NPCController;
class NPCMainController;
class WayPoint;

// At the lake after the heart door: the owl Earl walks to his damaged house, which is cleaned behind
// a fade, walks to Zad, explains friendship hearts in pictures, gives Zad a heart of his, and the
// game goes back to the tower's hub.
class OwlTutorialCutsceneController final : public engine::Component {
public:
    static constexpr std::string_view HeartTutoKey = "HeartTuto";
    static constexpr const char* OwlId = "NPC_OWL_01";
    static constexpr int TopLevel = 3; // a level of 3 stays 3; above it no heart is given

    engine::Ref<WayPoint> owlPath;
    engine::Ref<WayPoint> owlPathToZad;
    engine::Ref<NPCMainController> newEarlController;
    engine::Ref<NPCController> regularOwl;
    engine::Ref<NPCController> cinematicOwl;
    engine::Ref<engine::Object> vCamTutorial;
    engine::Ref<engine::Object> damagedOwlHouseObjs;
    std::shared_ptr<engine::Sprite> owlHeadSprite;
    std::shared_ptr<CinematicImagesData> cinematicData;

    void OwlArrivedToHouse();
    void OwlArrivedToZad();
    void GoBackToTower();
    void ShowChapter3Badge();
    // True when Earl's friendship record is there; otherwise it is made at level 0.
    bool ReadSaveData();

    bool IsRunning() const { return sequence.IsRunning() || started; }

protected:
    void OnStart() override;
    void OnDeactivate() override;

private:
    engine::Routine Opening();
    engine::Routine HouseSequence();
    engine::Routine HeartExplanation();
    engine::Routine ClosingSequence();
    engine::Routine HeartGift();
    engine::Routine Say(const char* key);
    void GiveHeroBack();

    HeroHold hold{HeartTutoKey};
    CinematicLines lines;
    engine::RoutineSlot sequence;
    engine::Subscription toHouse;
    engine::Subscription toZad;
    engine::Subscription picturesEnded;
    bool started = false;
};

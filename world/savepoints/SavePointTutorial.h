#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "player/HeroHold.h"
#include <memory>

namespace engine {
class Object;
class Sprite;
} // namespace engine
class WayPoint;

// The first save point's lesson: walks the hero to it and has the guide explain it, once per record.
class SavePointTutorial final : public engine::Component {
public:
    static constexpr const char* HeroKey = "SavingPointTutorial";
    static constexpr const char* TextKey = "Coronya_SaveSpotTutorial_01";

    engine::Ref<WayPoint> zadPath;
    engine::Ref<engine::Object> cameraObject;
    std::shared_ptr<engine::Sprite> coronyaHeadSprite;
    engine::Event<> TutorialFinished; // scene-wired: raised once the lesson is over

    void Activate();
    void StartTutorial();

protected:
    void OnStart() override;
    void OnDeactivate() override;

private:
    engine::Routine Tutorial();
    void SetHeroComponentsEnabled(bool enabled);
    void Release();

    engine::RoutineSlot tutorial;
    HeroHold hold{HeroKey};
    bool heroDisabled = false;
    bool menusHidden = false;
};

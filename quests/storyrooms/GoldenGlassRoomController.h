#pragma once
#include "engine/core/Component.h"
#include "engine/core/CoreFwd.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"
#include "foundation/ui/ScreenCover.h"
#include "player/HeroHold.h"
#include <memory>

namespace engine {
class Sprite;
}
class NPCController;
class WayPoint;

// The golden glass room: the coyote cult master speaks, the video of Hanzo's death plays, the room
// records the death, and Zad is led out and sent back to the forest into the endless night.
class GoldenGlassRoomController final : public engine::Component {
public:
    static constexpr const char* HeroKey = "goldenglassroom";
    static constexpr const char* DeadKey = "Hanzodead";
    static constexpr const char* SpeakerId = "NPC_COYOTE_02";
    static constexpr const char* DeathVideo = "HanzoDeath";
    static constexpr const char* ForestScene = "000_Forest";
    static constexpr float ForestX = 1.5f;
    static constexpr float ForestY = -26.737f;
    static constexpr engine::Vector3 HeroAfterVideo{-46.28f, 57.4f, 0.0f};
    static constexpr const char* LineKeys[3] = {"CoyoteDad_StaffAnimation_01", "CoyoteDad_StaffAnimation_02",
                                                "CoyoteDad_StaffAnimation_03"};

    engine::Ref<engine::Object> minionsStartCutscene;
    engine::Ref<engine::Object> minionsEndCutscene;
    engine::Ref<WayPoint> pathZadExit;
    engine::Ref<engine::Object> gates;
    engine::Ref<NPCController> cultMaster;
    std::shared_ptr<engine::Sprite> headDadDialogs;
    std::shared_ptr<engine::Sprite> dialogue_01;
    std::shared_ptr<engine::Sprite> dialogue_02;
    std::shared_ptr<engine::Sprite> dialogue_03;

    void VideoFinishedPlaying();
    void EndCinematic();

protected:
    void OnStart() override;
    void OnDeactivate() override;

private:
    engine::Routine StartSequence();
    engine::Routine EndSequence();
    void HeroComponents(bool enabled);

    engine::RoutineSlot sequence;
    engine::RoutineSlot ending;
    engine::Subscription videoStops;
    HeroHold hold{HeroKey};
    HeroHold deadHold{DeadKey}; // until the hub's chapter 4 wait takes it over in the forest
    ScreenCover cover;
    bool heroComponentsOff = false;
    bool lineOpen = false;
};

#pragma once
#include "cinematics/kit/CinematicLines.h"
#include "cinematics/kit/HeroParking.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"
#include "player/HeroHold.h"
#include <memory>
#include <string_view>

namespace engine {
class Animator;
class Object;
class Sprite;
} // namespace engine
class CoronyaEventsData;
class Door;
class MusicPlayer;
class NPCController;
class TowerHubController;
class TweenUtilities;

// The wolf Ezra behaving suspiciously: in the village, in the tower's hub (a track on floor 18 while
// the hero's floor waits, then the guide speaks through the mirror) and at the mountains. The
// scenes' tracks call the operations; the hub calls StartCutsceneEzraHub.
class EzraSuspitiousCutscenesController final : public engine::Component {
public:
    static constexpr std::string_view HoldKey = "EzraHubCutscene";
    static constexpr std::string_view SceneKey = "ezrasuspiciousscene";
    static constexpr int ShownFloor = 18;
    static constexpr const char* MirrorEvent = "01";

    engine::Ref<MusicPlayer> musicPlayer;
    engine::Vector3 zadPosCutsceneVillage{};
    std::shared_ptr<engine::Sprite> dialogSprite;
    engine::Ref<engine::Object> hubTrack; // the hub's track object
    engine::Ref<TowerHubController> hubController;
    engine::Ref<Door> hubDoorToOpen;
    engine::Ref<engine::Animator> statue;
    engine::Ref<engine::Object> originalStatue;
    engine::Ref<TweenUtilities> statueTweenShake;
    engine::Ref<TweenUtilities> statueTweenMovement;
    engine::Ref<NPCController> ezraNpc;
    std::shared_ptr<CoronyaEventsData> coronyaEvents;
    engine::Vector3 tmpZadPos{};
    int tmpTowerIndex = 0;

    // Village.
    void StartCinematicVillage();
    void ZadDialogInterrogation();
    void ShowBadgeChapter1();
    void EndCinematicVillage();
    // Hub.
    void StartCutsceneEzraHub();
    void OpenHubDoor();
    void CloseDoor();
    void EndCinematicEzraHub();
    void CallMirror();
    // Mountains.
    void StartCinematicEzraMountains();
    void ShakeStatue();
    void StopShakeStatue();
    void MoveStatue();
    void EndCinematicEzraMountains();
    void DisableMusic();
    void EnableMusic();

    bool IsRunning() const { return hubSequence.IsRunning() || mirror.IsRunning(); }

protected:
    void OnDeactivate() override;

private:
    engine::Routine HubOpening();
    engine::Routine HubClosing();
    engine::Routine MirrorSequence();
    engine::Routine Interrogation();

    HeroHold hubHold{HoldKey};
    HeroHold sceneHold{SceneKey};
    HeroParking parking;
    CinematicLines lines;
    engine::RoutineSlot hubSequence;
    engine::RoutineSlot mirror;
    engine::RoutineSlot bubble;
    bool floorReplaced = false;
};

#pragma once
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"
#include "player/HeroHold.h"
#include "player/HeroSwitchOff.h"
#include "tower/floors/TowerData.h"
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Animator;
class Collider2D;
class Material;
class Object;
class ParticleSystem;
class Sprite;
class SpriteRenderer;
class Tilemap;
} // namespace engine
class CollisionListener;
class DialogController;
class DialogObject;
class Door;
class EzraSuspitiousCutscenesController;
class FadeRendererUtil;
class LineRendererDrawer;
class NPCController;
class SavePuzzleController;
class Toggle;
class TweenUtilities;
class WayPoint;
class Gate;
class GateData;
class PedestalTicketController;
class SpriteNumber;
class TowerData;
class TowerHeartsDoorContoller;
class UIFader;

// The tower's one hub scene, shown as whichever floor is current. Its listeners (the visited floors,
// the ticket fairy, the blocker-room gates) follow OnChangedHUBIndex, which comes once when a floor
// is set up and once more at the end of a floor change, so each of them must take a repeat calmly.
class TowerHubController final : public engine::Component {
public:
    static constexpr std::string_view ChangeRoomKey = "changeroomhub";
    static constexpr std::string_view PortalKey = "towerportal";
    static constexpr std::string_view ExplodeKey = "explodetowerhub";
    static constexpr std::string_view HubKey = "towerhub";
    static constexpr float PortalSeconds = 4.0f; // the hero's dissolve

    int HubIndex = 14;    // the save index of the floor shown
    int CurrentIndex = 0; // its position in the tower
    std::shared_ptr<TowerData> TowerStrcuture;

    engine::Ref<UIFader> LoadingScreen; // covers the floor change; the hub's fader when none
    engine::Ref<engine::Object> NPCSpanPos;
    engine::Ref<engine::SpriteRenderer> activeSprite, inactiveSprite; // the completion item on its pedestal
    engine::Ref<engine::SpriteRenderer> Statue_A, Statue_B, Statue_C, Statue_D, Statue_D_Complete;
    engine::Ref<engine::SpriteRenderer> Door_Complete, Door_Top, Door_Left, Door_Rigth;
    std::vector<engine::Ref<engine::SpriteRenderer>> Door_HeartDoor, Door_BlockerDoor;
    engine::Color normalColor = engine::Color::White();
    engine::Color completedColor = engine::Color::White();
    std::shared_ptr<engine::Material> portalMat; // "_Color"
    engine::Ref<FadeRendererUtil> shadowFader;

    engine::Ref<engine::Tilemap> wallsTiles, cornersTiles, floorTiles;
    // By stage.
    std::vector<std::shared_ptr<engine::Sprite>> rock1Array, carpetArray, pedestalArray, ticketPedestalArray;
    std::vector<engine::Color> colorWallsTiles, colorCornersTiles, colorCloseDoors;
    std::vector<engine::Ref<engine::SpriteRenderer>> objsCloseDoor;
    engine::Ref<engine::SpriteRenderer> rock1, carpet, pedestal, ticketPedestal;

    engine::Ref<Gate> PuzzleGate; // leads to the floor's room
    engine::Ref<Gate> BackGate;   // the way down out of the hub
    std::shared_ptr<GateData> GlassRoom, HubBackRoom;
    engine::Ref<CollisionListener> goUpListener, goDownListener;
    engine::Ref<SpriteNumber> roomTextPedestal; // the floor's number on its plate
    engine::Ref<engine::Object> glowDoorGround;

    bool QuestCompleted = false;
    bool StatueExploted = false;

    engine::Ref<engine::Object> NpcObject;
    std::vector<engine::Ref<engine::Object>> NpcObjects;
    engine::Ref<engine::Object> StatueAnimated, StaticStatue, masckedStatue;
    engine::Ref<Door> roomDoor;
    engine::Ref<engine::Object> NextRoomGate, FinalGate, NextRoomDoor;
    engine::Ref<TowerHeartsDoorContoller> heartDoors;
    engine::Ref<PedestalTicketController> pedestalTicket;
    std::string smokeParticles; // template of the smoke puff

    std::shared_ptr<engine::Material> zadMat; // the hero's, "_Fade"
    engine::Ref<engine::ParticleSystem> particlesZadPortal;
    engine::Ref<engine::Object> portalTransform;

    engine::Event<> OnFloorUpdatedEvent;
    bool IsItHeartDoor = false;
    bool OpenHeartDoor = true;
    std::string sceneName;
    bool isPortalTriggerBlocked = false;

    engine::Event<> OnChangedHUBIndex;
    engine::Event<> StatueExploded;

    // The hall's second look, by stage like the first, and its cameras.
    engine::Ref<engine::Tilemap> cornerUpTiles; // optional
    std::vector<std::shared_ptr<engine::Sprite>> rock2Array, slimPedestalArray;
    std::vector<std::shared_ptr<engine::Sprite>> doorGlowTopSprites, doorGlowCompleteSprites;
    engine::Ref<engine::SpriteRenderer> doorGlowTop; // optional
    engine::Ref<engine::SpriteRenderer> doorGlowComplete, rock2, carpetRight, slimPedestal;
    engine::Ref<engine::SpriteRenderer> stairsUpHeart, doorUpHeart, doorGlowTopHeart, doorGlowCompleteHeart;
    engine::Ref<engine::Object> vCamRoomRight, rightRoomCamera;
    engine::Ref<engine::Object> cameraShaking, cameraDoor, cameraStatic, cameraPedestal;
    std::vector<engine::Ref<Toggle>> torches;
    engine::Ref<SavePuzzleController> cutsceneSaveController; // keeps the first-visit record

    // The freed villagers and the burst's staging.
    engine::Ref<DialogController> dialogNPC;
    engine::Ref<NPCController> npcTrapped;
    std::vector<engine::Ref<NPCController>> _npcsTrapped;
    bool _doingMultipleNpc = false;
    std::shared_ptr<DialogObject> dialog; // the first floor's villager's bubble talk
    engine::Ref<LineRendererDrawer> LineEffect;
    engine::Ref<engine::Animator> statueAnimation;
    engine::Ref<TweenUtilities> pedestalGlow;
    engine::Ref<WayPoint> pathToTalk, pathToTalkExtra, pathToExit, pathToExitExtra, multiplePath;
    std::vector<engine::Ref<WayPoint>> pathsForMultipleNPCs;
    engine::Ref<WayPoint> coronyaPath, zadPathToHeartDoor;
    std::shared_ptr<engine::Sprite> earlHeadSprite;
    engine::Ref<EzraSuspitiousCutscenesController> ezraCutscene;
    float initialPlayerSpeed = 0.0f;
    engine::Vector3 tmpZadPos;
    // Where the owl's tutorial sets the hero down at the lake; the lake's own layout places it.
    engine::Vector2 owlTutorialLakeArrival{31.9f, 6.89f};

    static constexpr std::string_view OwlTutorialKey = "Earl HeartTutorialCinematic";
    static constexpr std::string_view HeartTutoKey = "HeartTuto";
    static constexpr const char* OwlSpeaker = "NPC_OWL_01";
    static constexpr const char* EnterHubVideo = "ZadEnterHub";

    void EndCinematic();
    void ZadArrivedHeartTutorial();
    void SetPathsMultipleNPC();
    void SetMultipleNPC(int position);
    bool IsPlayingFirstVisit() const { return videoStops.IsConnected(); }
    bool IsExploding() const { return explosionRoutine.IsRunning(); }

    void StartingSetUp();
    void ClearAllNPCsOnScene();
    void GoUpTriggerEnter(engine::Collider2D& other);
    void GoDownTriggerEnter(engine::Collider2D& other);
    void GoToPuzzle();
    void blockPortalTrigger(bool blocked) { isPortalTriggerBlocked = blocked; }
    void CheckIfPlayerEnterItemBase();
    void CheckIfPlayerExitItemBase();
    void CheckItemEquipped();
    void ChechStatue();
    void StopPlayerActionsInt();
    // The hearts counter rumbles while the floor's heart door asks for more hearts than the player has.
    void ActivateHeartsUIAnimation();
    void DeactivateHeartsUIAnimation();
    bool IsHeartsRumbling() const { return animationHeartUIRoutine.IsRunning(); }

    bool IsChangingFloor() const { return changeRoomRoutine.IsRunning(); }
    bool IsInPortal() const { return portalRoutine.IsRunning(); }

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    engine::Routine StartSequence();
    engine::Routine ChangeRoomSequence(bool up);
    engine::Routine PortalSequence();
    engine::Routine ExplosionSequence();
    engine::Routine HeartsRumble();
    void SetUpRoom();
    void SetUPSave();
    void ShowClosedLook();
    void ApplyWayUp();
    void FloorChange(engine::Collider2D& other, bool up);
    void SpawnTrappedVillager(const std::string& templateName);
    void SetFade(float fade);
    engine::Routine RightRoomCheck();
    engine::Routine FillLineSoon();
    engine::Routine FirstVisit();
    engine::Routine ReleaseExtraVillagers();
    engine::Routine VillagerLines(const TowerData::RoomData& room);
    engine::Routine OwlTutorial();
    engine::Routine ExitWalks(bool oneExtra);
    engine::Routine TutorialDoorSequence();
    void StopWalkers();
    void ResetWalkers();
    void FreeVillager(NPCController& villager);
    void CheckCinematics();
    void SetHeroMover(bool enabled);

    HeroHold changeHold{ChangeRoomKey};
    HeroHold portalHold{PortalKey};
    HeroHold explodeHold{ExplodeKey};
    HeroHold hubHold{HubKey};
    HeroHold owlHold{OwlTutorialKey};
    HeroHold heartTutoHold{HeartTutoKey};
    HeroSwitchOff moverOff{HeroSwitchOff::Switch::Movement};
    HeroSwitchOff interactionOff{HeroSwitchOff::Switch::Interaction};
    bool heroControllerOff = false; // the owl's walk switched his controller off
    engine::RoutineSlot changeRoomRoutine;
    engine::RoutineSlot portalRoutine;
    engine::RoutineSlot explosionRoutine;
    engine::RoutineSlot startRoutine;
    engine::RoutineSlot animationHeartUIRoutine;
    engine::Subscription goUp, goDown, useItem, videoStops;
    engine::RoutineSlot rightRoomRoutine, releaseRoutine, tutorialRoutine, lineFillRoutine;
};

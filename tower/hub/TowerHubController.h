#pragma once
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "player/HeroHold.h"
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Collider2D;
class Material;
class Object;
class ParticleSystem;
class Sprite;
class SpriteRenderer;
class Tilemap;
} // namespace engine
class CollisionListener;
class Door;
class FadeRendererUtil;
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

    HeroHold changeHold{ChangeRoomKey};
    HeroHold portalHold{PortalKey};
    HeroHold explodeHold{ExplodeKey};
    HeroHold hubHold{HubKey};
    engine::RoutineSlot changeRoomRoutine;
    engine::RoutineSlot portalRoutine;
    engine::RoutineSlot explosionRoutine;
    engine::RoutineSlot startRoutine;
    engine::RoutineSlot animationHeartUIRoutine;
    engine::Subscription goUp, goDown, useItem;
};

#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"
#include "foundation/save/NpcBehaviourSetSaveData.h"
#include "npc/older/Behaviours.h"
#include <memory>
#include <vector>

namespace engine {
class Animator;
class BoxCollider2D;
class NavMeshAgent;
class SpriteRenderer;
} // namespace engine
class E_MoveNpc_PathBack;
class GameData;
class HouseTimeController;
class NPCController;

// An older villager's day: picks the entry of the hour when the scene starts, places the villager
// there, and walks it to the next entry's spot whenever the clock reaches that entry's start hour.
// Going away means fading out, or walking in through the house door.
class BehavioursHandler final : public engine::Component {
public:
    static constexpr float StartDelay = 0.1f;
    static constexpr float ArriveDistance = 0.5f;
    static constexpr float FadeSeconds = 1.0f;
    static constexpr float SettleSeconds = 0.2f;
    static constexpr float StepInSeconds = 0.5f;

    std::shared_ptr<Behaviours> behaviours;
    std::shared_ptr<GameData> _gameData; // the hub's registry when unset
    engine::Ref<engine::Animator> animator;
    engine::Ref<NPCController> controller; // the one on this object when unset
    engine::Ref<E_MoveNpc_PathBack> pathNPC;
    engine::Ref<engine::NavMeshAgent> navigationAgent;
    float movementSpeed = 2.5f;
    bool isIndoorNpc = false;
    NpcBehaviourSetSaveData behaviourSaveData;
    engine::Ref<engine::BoxCollider2D> boxCollider;
    bool setUpTimeController = false;
    bool isNormalPathActive = false;
    int currentBehaviourSet = 0;
    engine::Ref<HouseTimeController> houseTimeController;
    std::vector<engine::Ref<engine::SpriteRenderer>> renderers;
    BehaviourType currentActiveBehaviour = BehaviourType::Absent;
    int indexCurrentActiveBehaviour = 0;

    void OnTimeControllerAssigned();
    void CheckHourToChangeBehaviour(int hour);
    void AssignBehaviourBasedOnHour(int hour, bool onStart);
    void HandleBehaviour(BehaviourType behaviourType);
    void CheckBehavioursOnStart();
    void ContinueWithCurrentBehaviour(bool changePosition);
    void ChangeBehaviourSetTo(int newBehaviourSet);
    void ChangeBehaviourSetTo1();
    void CheckIfCanResume();
    void DisableNavigationAgent();
    void MoveToPos(engine::Vector3 target, BehaviourType type);
    void FadeOutRenderers();
    void ResetRenderersAlpha();

    bool IsWalking() const { return walk.IsRunning(); }
    bool IsSetUp() const { return setUp; }

protected:
    void OnStart() override;
    void OnActivate() override;
    void OnDeactivate() override;

private:
    engine::Routine StartUp();
    engine::Routine Walk(engine::Vector3 target, BehaviourType type);
    engine::Routine Fade();
    void LoadOrCreateSaveBehaviourSet();
    void WriteRecordToSave();
    const Behaviours::BehaviourSet* CurrentSet() const;
    const Behaviours::BehaviourComponents* CurrentEntry() const;
    bool DrawSpot(engine::Vector3& spot) const;
    void FaceEntrySide();
    void StopPatrol();
    void StartActivityOf(BehaviourType type);
    void SetChildrenActive(bool active);
    void SetColliderEnabled(bool value);
    void ResetAnimator();
    void StopCharacter();
    bool AgentOnMesh() const;
    GameData* Registry() const;

    engine::Subscription timeControllerAssigned;
    engine::Subscription hourChanged;
    engine::Subscription interactionNotice;
    engine::RoutineSlot startUp;
    engine::RoutineSlot walk; // a new walk ends the one under way
    bool setUp = false;
};

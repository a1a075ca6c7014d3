#pragma once
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/util/SceneSingleton.h"
#include <string_view>
#include <vector>

namespace engine {
class Animator;
class NavMeshAgent;
class Object;
} // namespace engine
class HeroBody;

// The one companion that walks after Zad across scene loads. Which companion is out, and whether it
// follows, comes from the save in play; only that companion's puppet shows.
class NPCFollower final : public SceneSingleton<NPCFollower> {
public:
    static constexpr float SceneCheckDelay = 0.15f;
    static constexpr float JumpDistance = 10.0f;    // farther behind than this it jumps beside the hero
    static constexpr float RangeWhileMoving = 2.0f; // it stops this close while the hero walks
    static constexpr float RangeWhileStanding = 3.0f;

    int ID = 0;
    std::vector<engine::Ref<engine::Animator>> puppets; // indexed by companion id
    bool isWalking = false;
    bool canFollow = true;
    std::vector<engine::Ref<engine::Object>> objToDisable; // what a scene check shows or hides
    float speed = 0.0f;
    float followRange = RangeWhileStanding;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::NavMeshAgent> agent;
    engine::Ref<engine::Object> player; // the hero's object
    engine::RoutineHandle activateRoutine;
    int walkingHash = 0;
    bool isFollowingZad = false;
    bool activeWhenSceneChange = true;
    bool isActive = true;
    bool isActiveForQuest = false;
    static int Thanks;
    int currentActivePuppetIndex = 0;

    // The scenes in which a companion may walk with the hero; every other one hides it.
    static bool SceneShowsCompanion(std::string_view sceneName);

    void CheckSaves();
    void SetCanFollow();
    void ActivateCompanion(int companionID);
    void ChangePositionNearPlayer();
    engine::Animator* GetCurrentPuppet() const;
    void ToggleCanFollow();
    void DisableNPCFollower();
    void EnableNPCFollower();

protected:
    void InitializeSingleton() override { SetAsPersistentSingleton(); }
    void OnCreate() override;
    void OnActivate() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnDeactivate() override;
    void OnDestroy() override;

private:
    engine::Routine SceneChange();
    void OnSceneLoaded();
    // False, with a log line, for an id without a puppet: a save from other content must not crash.
    bool HasPuppet(int companionID) const;
    void ShowPuppet(int companionID);
    void ShowCompanionObjects(bool shown);
    void SetAgentOn(bool on);
    bool AgentOnMesh() const;
    HeroBody* Hero();

    engine::Subscription sceneLoadedToken;
};

/*
 * Moves the companion after the hero on physics steps and matches it to the save and the scene
 * after a load. CheckSaves picks the puppet and switches the object; SceneChange runs it shortly
 * after a load, then sets isActive and activeWhenSceneChange by the scene's name. OnPhysicsStep
 * walks only with both canFollow and isActive set: ToggleCanFollow writes the first to the save,
 * while DisableNPCFollower clears the second and leaves the save alone. Long gaps are closed by
 * ChangePositionNearPlayer, which turns the agent off and on around the move.
 */
#include "npc/companion/NPCFollower.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Vector2.h"
#include "engine/navigation/NavMeshAgent.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HubWorld.h"
#include "foundation/save/SaveData.h"
#include "player/movement/Movement.h"
#include <array>
#include <string>

int NPCFollower::Thanks = engine::Animator::StringToHash("thanks");

// The match is exact and case-sensitive: "000_Lake" passes, "000_lake" does not.
bool NPCFollower::SceneShowsCompanion(std::string_view sceneName) {
    static constexpr std::array<std::string_view, 4> Open = {"001_Village", "000_Forest", "000_Lake",
                                                             "000_Stage"};
    for (std::string_view name : Open)
        if (name == sceneName) return true;
    return false;
}

void NPCFollower::OnCreate() {
    // The base call comes first because the Instance() test below depends on it; a duplicate must
    // not register itself with the hub.
    SceneSingleton<NPCFollower>::OnCreate();
    if (Instance() != this) return; // a duplicate, already on its way out
    if (HubWorld* hub = HubWorld::Current(); hub && !hub->GetNPCFollowerObject())
        hub->SetNPCFollowerObject(&GetObject());
    walkingHash = engine::Animator::StringToHash("walking");
}

void NPCFollower::OnActivate() {
    // Switching the object off and on is how callers make it re-read the save.
    CheckSaves();
    // CheckSaves leaves the object on for a matching record even when its isFollowing is 0; this
    // line then switches it off.
    GetObject().SetActive(isActiveForQuest);
}

void NPCFollower::OnStart() {
    if (engine::NavMeshAgent* walker = agent.Get()) {
        // OnPhysicsStep turns the companion by setting its Euler angles, so the agent must not
        // rotate it as well.
        walker->updateRotation = false;
        walker->updateUpAxis = false;
    }
    HeroBody* hero = HeroBody::Current();
    player = hero ? &hero->GetObject() : nullptr;
    sceneLoadedToken = GetRuntime().Scenes().sceneLoaded.Subscribe(
        [this](engine::Scene&, engine::LoadSceneMode) { OnSceneLoaded(); });
}

void NPCFollower::OnDeactivate() {
    engine::Log::Info("Disabled", &GetObject());
}

void NPCFollower::OnDestroy() {
    activateRoutine.Stop();
    // The callback captures this, so the subscription must not outlive the object.
    sceneLoadedToken = {};
}

HeroBody* NPCFollower::Hero() {
    // The cached object is used only while it still carries a HeroBody; otherwise the current hero
    // is looked up and cached, and the result may be null.
    if (HeroBody* held = player ? HeroBody::On(*player.Get()) : nullptr) return held;
    HeroBody* hero = HeroBody::Current();
    player = hero ? &hero->GetObject() : nullptr;
    return hero;
}

bool NPCFollower::HasPuppet(int companionID) const {
    // With three puppets, ids 0 to 2 pass; -1 and 3 are refused.
    if (companionID >= 0 && companionID < static_cast<int>(puppets.size())) return true;
    engine::Log::Warning("No companion puppet for id " + std::to_string(companionID) + "; it stays home",
                         &GetObject());
    return false;
}

// The id must have passed HasPuppet, as it indexes the list unchecked. Hiding every puppet first
// means the previous one needs no tracking. An empty slot leaves animator empty too, which is why
// its users test it.
void NPCFollower::ShowPuppet(int companionID) {
    for (const engine::Ref<engine::Animator>& puppet : puppets)
        if (engine::Animator* look = puppet.Get()) look->GetObject().SetActive(false);
    engine::Animator* shown = puppets[static_cast<std::size_t>(companionID)].Get();
    if (shown) shown->GetObject().SetActive(true);
    currentActivePuppetIndex = companionID;
    animator = engine::Ref<engine::Animator>(shown);
}

void NPCFollower::ShowCompanionObjects(bool shown) {
    for (const engine::Ref<engine::Object>& object : objToDisable)
        if (engine::Object* part = object.Get()) part->SetActive(shown);
}

void NPCFollower::SetAgentOn(bool on) {
    if (engine::NavMeshAgent* walker = agent.Get()) walker->SetEnabled(on);
}

bool NPCFollower::AgentOnMesh() const {
    engine::NavMeshAgent* walker = agent.Get();
    return walker && walker->isOnNavMesh();
}

void NPCFollower::CheckSaves() {
    const SaveData& save = SaveData::current();
    // The global flag outranks the records: at 0 none of them is read.
    if (save.isCompanionFollowingPlayer == 0) {
        isActiveForQuest = false;
        GetObject().SetActive(false);
        return;
    }
    for (const CompanionSaveData& record : save.CompanionSaveData) {
        // Only the record of the active companion counts; a follower flag on another record has no
        // effect.
        if (record.id != save.currentActiveCompanionID) continue;
        if (!HasPuppet(record.id)) {
            isActiveForQuest = false;
            GetObject().SetActive(false);
            return;
        }
        ID = record.id;
        isActiveForQuest = record.isFollowing != 0;
        GetObject().SetActive(true);
        ShowPuppet(ID);
        return;
    }
    // Reached when no record matches the active id. The global flag is nonzero here, so canFollow
    // becomes true, while the puppet, ID and isActiveForQuest stay as they were.
    SetCanFollow();
}

void NPCFollower::SetCanFollow() {
    canFollow = SaveData::current().isCompanionFollowingPlayer != 0;
}

void NPCFollower::ActivateCompanion(int companionID) {
    // An id without a puppet changes nothing, so the companion already out stays as it is.
    if (!HasPuppet(companionID)) return;
    isActive = true;
    isActiveForQuest = true;
    canFollow = true;
    isWalking = false;
    ID = companionID;
    SetAgentOn(true);
    ShowPuppet(companionID);
    GetObject().SetActive(true);
    HeroBody* hero = HeroBody::Current();
    player = hero ? &hero->GetObject() : nullptr;
    ChangePositionNearPlayer();
}

// Puts the companion one unit to the side the hero faces and one unit up. With the hero at (5, 2)
// facing left it lands at (4, 3), facing right at (6, 3). A hero without a Movement counts as
// facing right.
void NPCFollower::ChangePositionNearPlayer() {
    HeroBody* hero = Hero();
    if (!hero) return;
    const Movement* mover = hero->Movement();
    const bool facesLeft = mover && mover->CurrentFacingHorizontal() == Movement::Direction::Left;
    engine::Vector3 spot =
        hero->GetTransform().Position() + engine::Vector3{facesLeft ? -1.0f : 1.0f, 1.0f, 0.0f};
    // The companion keeps its own depth; only x and y come from the hero.
    spot.z = GetTransform().Position().z;
    SetAgentOn(false);
    GetTransform().SetPosition(spot);
    // The agent ends up on even if it was off before the call.
    SetAgentOn(true);
}

engine::Animator* NPCFollower::GetCurrentPuppet() const {
    if (currentActivePuppetIndex < 0 || currentActivePuppetIndex >= static_cast<int>(puppets.size()))
        return nullptr;
    return puppets[static_cast<std::size_t>(currentActivePuppetIndex)].Get();
}

void NPCFollower::ToggleCanFollow() {
    if (engine::Animator* look = animator.Get()) look->SetTrigger(Thanks);
    activeWhenSceneChange = !activeWhenSceneChange;
    isActive = !isActive;
    // Flipped before the agent and the save are written, since both take the new value.
    canFollow = !canFollow;
    SetAgentOn(canFollow);
    SaveData& save = SaveData::current();
    for (CompanionSaveData& record : save.CompanionSaveData)
        if (record.id == ID) record.isFollowing = canFollow ? 1 : 0;
    save.isCompanionFollowingPlayer = canFollow ? 1 : 0;
}

void NPCFollower::DisableNPCFollower() {
    isActive = false;
    SetAgentOn(false);
    isWalking = false;
    // With isActive false, OnPhysicsStep returns before it resets the walking flag, so it must be
    // cleared here or the puppet would keep walking on the spot.
    if (engine::Animator* look = animator.Get()) look->SetBool(walkingHash, false);
}

void NPCFollower::EnableNPCFollower() {
    isActive = true;
    SetAgentOn(true);
}

void NPCFollower::OnPhysicsStep() {
    if (!canFollow) return;
    HeroBody* hero = Hero();
    if (!hero) return;
    const Movement* mover = hero->Movement();
    // The range is wider while the hero stands. At a distance of 2.5 the companion walks on while
    // the hero moves (range 2) and halts once the hero stands (range 3).
    followRange = mover && mover->IsMoving() ? RangeWhileMoving : RangeWhileStanding;

    // Catches a companion that a scene check left hidden: as soon as its agent is on a mesh in a
    // listed scene, it is shown and moved to the hero.
    if (!activeWhenSceneChange && AgentOnMesh()) {
        // A scene that hides companions keeps it hidden, mesh or not.
        const engine::Scene* scene = GetRuntime().Scenes().ActiveScene();
        if (scene && SceneShowsCompanion(scene->Name())) {
            ShowCompanionObjects(true);
            activeWhenSceneChange = true;
            ChangePositionNearPlayer();
            isActive = true;
        }
    }
    if (!isActive) return;

    engine::Animator* look = animator.Get();
    // Walking is cleared at the start of the step and set again only if the companion really
    // walks, so the early returns below leave it idle.
    if (look) look->SetBool(walkingHash, false);
    isWalking = false;

    const engine::Vector3 from = GetTransform().Position();
    const engine::Vector3 to = hero->GetTransform().Position();
    // Depth is ignored, so a different z neither stretches the follow range nor triggers a jump.
    const float distance = engine::Vector2{to.x - from.x, to.y - from.y}.Magnitude();
    engine::NavMeshAgent* walker = agent.Get();
    const bool onMesh = AgentOnMesh();
    // onMesh is true only with a live agent, so walker needs no null test of its own here or
    // below.
    if (distance <= followRange && onMesh) {
        walker->isStopped = true;
        return;
    }
    if (distance > JumpDistance) {
        ChangePositionNearPlayer();
        return;
    }
    // A half turn about y mirrors the puppet when the hero is to its left.
    GetTransform().SetEulerAngles({0.0f, from.x > to.x ? 180.0f : 0.0f, 0.0f});
    if (look) look->SetBool(walkingHash, true);
    isWalking = true;
    if (onMesh) {
        // An earlier step may have stopped the agent within range; a new destination alone does
        // not undo that flag.
        walker->isStopped = false;
        walker->SetDestination(to);
    }
}

void NPCFollower::OnSceneLoaded() {
    if (!GetObject().ActiveInHierarchy()) return;
    // A second load within the delay replaces the pending check, so only the latest load is acted
    // on.
    activateRoutine.Stop();
    activateRoutine = StartRoutine(SceneChange());
}

engine::Routine NPCFollower::SceneChange() {
    co_await engine::WaitForSeconds{SceneCheckDelay};
    CheckSaves();
    // CheckSaves may just have switched the companion off; it is then neither moved nor shown.
    if (!isActiveForQuest) co_return;
    engine::Log::Info("isActiveForQuest: " + std::string(isActiveForQuest ? "True" : "False"), &GetObject());
    if (!canFollow) co_return;
    ChangePositionNearPlayer();
    CheckSaves();
    const engine::Scene* scene = GetRuntime().Scenes().ActiveScene();
    const bool shown = scene && SceneShowsCompanion(scene->Name());
    ShowCompanionObjects(shown);
    // False here lets OnPhysicsStep keep looking for a mesh in a listed scene; true ends that
    // search.
    activeWhenSceneChange = shown;
    isActive = shown;
    engine::Log::Info(std::string("Companion ") + std::to_string(ID) +
                          (shown ? " walks in " : " waits outside ") +
                          (scene ? scene->Name() : std::string()),
                      &GetObject());
}

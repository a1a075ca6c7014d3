/*
 * Runs a villager's schedule from the game clock. StartUp subscribes to the clock, restores the
 * saved set and type, picks the entry of the hour and puts the villager in place without a walk.
 * From then on an hour change goes through CheckHourToChangeBehaviour to HandleBehaviour, which
 * starts the Walk routine for the types that have a spot to reach. The set index and the active
 * type are the shared state: the entry in force is looked up from them by type, so both must be
 * set before a spot or a side is asked for. behaviourSaveData mirrors them for the save.
 */
#include "npc/older/BehavioursHandler.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/core/GameData.h"
#include "foundation/faces/HubWorld.h"
#include "foundation/save/SaveData.h"
#include "foundation/tween/TweenUtilities.h"
#include "npc/events/E_MoveNpc_PathBack.h"
#include "npc/older/NPCController.h"
#include "player/movement/Movement.h"
#include "world/hours/HouseTimeController.h"
#include "world/hours/TimeController.h"
#include <string>

namespace {

const char* TypeName(BehaviourType type) {
    switch (type) {
    case BehaviourType::IdleAnimation:
        return "IdleAnimation";
    case BehaviourType::FollowPath:
        return "FollowPath";
    case BehaviourType::Absent:
        return "Absent";
    case BehaviourType::Activity1:
        return "Activity1";
    case BehaviourType::Activity2:
        return "Activity2";
    case BehaviourType::Activity3:
        return "Activity3";
    case BehaviourType::Activity4:
        return "Activity4";
    case BehaviourType::Activity5:
        return "Activity5";
    case BehaviourType::SpecialActivity:
        return "SpecialActivity";
    case BehaviourType::None:
        return "None";
    }
    return "None";
}

// The range test relies on Activity1 to Activity5 staying next to each other in the enum, at 3 to
// 7.
bool IsActivity(BehaviourType type) {
    return (type >= BehaviourType::Activity1 && type <= BehaviourType::Activity5) ||
           type == BehaviourType::SpecialActivity;
}

bool AlwaysNight() {
    HubWorld* hub = HubWorld::Current();
    return hub && hub->GetIsAlwaysNightMode();
}

} // namespace

// Null when neither the field nor a current hub supplies a registry, so callers test the result.
GameData* BehavioursHandler::Registry() const {
    if (_gameData) return _gameData.get();
    HubWorld* hub = HubWorld::Current();
    return hub ? hub->GetGameData() : nullptr;
}

void BehavioursHandler::OnStart() {
    // Flat 2D: the agent must neither turn the villager nor tilt it.
    if (engine::NavMeshAgent* agent = navigationAgent.Get()) {
        agent->updateRotation = false;
        agent->updateUpAxis = false;
    }
    if (!boxCollider) boxCollider = engine::Ref<engine::BoxCollider2D>(GetComponent<engine::BoxCollider2D>());
}

// The test for a schedule matters to the whole start: LoadOrCreateSaveBehaviourSet reads
// behaviours without checking it again.
void BehavioursHandler::OnActivate() {
    if (!behaviours) return;
    if (IsActiveAndEnabled()) startUp = StartRoutine(StartUp());
}

// The flag is set only for outdoor villagers, the ones that listen to the clock. StartUp
// subscribes again at the next activation.
void BehavioursHandler::OnDeactivate() {
    if (setUpTimeController) {
        hourChanged.Release();
        timeControllerAssigned.Release();
        setUpTimeController = false;
    }
    interactionNotice.Release();
}

// The order counts: the saved set and type must be loaded before an entry can be chosen, and the
// entry must be chosen before the villager is placed by it.
engine::Routine BehavioursHandler::StartUp() {
    co_await engine::WaitForSeconds{StartDelay};
    if (!isIndoorNpc) {
        if (GameData* registry = Registry())
            timeControllerAssigned =
                registry->AddTimeControllerListener([this] { OnTimeControllerAssigned(); });
        setUpTimeController = true;
    }
    if (!controller) controller = engine::Ref<NPCController>(GetComponent<NPCController>());
    if (NPCController* npc = controller.Get())
        interactionNotice = npc->actionWhenInteraction.Subscribe([this] { DisableNavigationAgent(); });
    LoadOrCreateSaveBehaviourSet();
    if (const Behaviours::BehaviourSet* set = CurrentSet())
        indexCurrentActiveBehaviour = Behaviours::LastEntryOf(*set, currentActiveBehaviour);
    const TimeController* clock = Registry() ? Registry()->TimeController() : nullptr;
    // With onStart true the entry is chosen but not carried out, so no walk starts;
    // CheckBehavioursOnStart places the villager directly. Without a clock the hour is 0, which
    // the choice reads as 24.
    AssignBehaviourBasedOnHour(clock ? clock->CurrentHours() : 0, true);
    CheckBehavioursOnStart();
    setUp = true;
}

// The hour listener can only be attached once a clock exists. A null clock leaves the subscription
// as it was.
void BehavioursHandler::OnTimeControllerAssigned() {
    GameData* registry = Registry();
    TimeController* clock = registry ? registry->TimeController() : nullptr;
    if (!clock) return;
    hourChanged = clock->AddHourChangedListener([this](int hour) { CheckHourToChangeBehaviour(hour); });
}

// Records are matched by object name, so villagers with the same name share one. The loop doesn't
// stop at the first match: with duplicates the last record's values win. A villager without a
// record gets one with set 0 and Absent.
void BehavioursHandler::LoadOrCreateSaveBehaviourSet() {
    behaviourSaveData = {GetObject().name, 0, 0, static_cast<int>(BehaviourType::Absent)};
    std::vector<NpcBehaviourSetSaveData>& records = SaveData::current().NPCBehavioursSavedata;
    bool found = false;
    for (const NpcBehaviourSetSaveData& record : records) {
        if (record.idKey != behaviourSaveData.idKey) continue;
        behaviourSaveData.behaviourSetIndex = record.behaviourSetIndex;
        behaviourSaveData.currentBehaviour = record.currentBehaviour;
        found = true;
    }
    if (!found) {
        records.push_back(behaviourSaveData);
        currentBehaviourSet = 0;
        currentActiveBehaviour = BehaviourType::Absent;
        return;
    }
    engine::Log::Info("Loaded Save data", &GetObject());
    // An old save may name a set or a behaviour the content no longer has: start over from set 0.
    if (!behaviours->HasSet(behaviourSaveData.behaviourSetIndex)) {
        engine::Log::Warning(GetObject().name + " has a saved behaviour set " +
                                 std::to_string(behaviourSaveData.behaviourSetIndex) +
                                 " that its schedule lacks; it uses set 0.",
                             &GetObject());
        behaviourSaveData.behaviourSetIndex = 0;
    }
    if (!Behaviours::IsValidType(behaviourSaveData.currentBehaviour)) {
        engine::Log::Warning(GetObject().name + " has an unknown saved behaviour " +
                                 std::to_string(behaviourSaveData.currentBehaviour) +
                                 "; it counts as absent.",
                             &GetObject());
        behaviourSaveData.currentBehaviour = static_cast<int>(BehaviourType::Absent);
    }
    // Puts any corrected index or type back into the list, so that the save no longer holds the
    // rejected value.
    WriteRecordToSave();
    currentBehaviourSet = behaviourSaveData.behaviourSetIndex;
    // The cast relies on the check above, which leaves only values from 0 to 9.
    currentActiveBehaviour = static_cast<BehaviourType>(behaviourSaveData.currentBehaviour);
}

// Overwrites every record with this key, so duplicates end up equal.
void BehavioursHandler::WriteRecordToSave() {
    for (NpcBehaviourSetSaveData& record : SaveData::current().NPCBehavioursSavedata)
        if (record.idKey == behaviourSaveData.idKey) record = behaviourSaveData;
}

// Null without a schedule or with an index out of range. The pointer leads into the schedule's own
// list, so it holds only while that list is unchanged.
const Behaviours::BehaviourSet* BehavioursHandler::CurrentSet() const {
    if (!behaviours || !behaviours->HasSet(currentBehaviourSet)) return nullptr;
    return &behaviours->behaviourSet[static_cast<std::size_t>(currentBehaviourSet)];
}

// Finds the entry by type and not by hour. If a set has IdleAnimation at 6 and again at 18, the
// spots and the side of the entry at 18 are used for both.
const Behaviours::BehaviourComponents* BehavioursHandler::CurrentEntry() const {
    const Behaviours::BehaviourSet* set = CurrentSet();
    if (!set) return nullptr;
    const int index = Behaviours::LastEntryOf(*set, currentActiveBehaviour);
    return index < 0 ? nullptr : &set->components[static_cast<std::size_t>(index)];
}

// Picks one of the entry's spots at random and puts it on the z = 0 plane. When it returns false,
// `spot` keeps the value the caller gave it.
bool BehavioursHandler::DrawSpot(engine::Vector3& spot) const {
    const Behaviours::BehaviourComponents* entry = CurrentEntry();
    if (!entry || entry->posToDoBehaviour.empty()) return false;
    // The upper bound must be exclusive, as pick is used as an index: three spots allow 0, 1 and
    // 2.
    const int pick = engine::Random::Range(0, static_cast<int>(entry->posToDoBehaviour.size()));
    const engine::Vector2 at = entry->posToDoBehaviour[static_cast<std::size_t>(pick)];
    spot = {at.x, at.y, 0.0f};
    return true;
}

void BehavioursHandler::AssignBehaviourBasedOnHour(int hour, bool onStart) {
    if (!behaviours) return;
    // A talk may have switched the agent off through DisableNavigationAgent; a walk needs it on
    // again.
    if (engine::NavMeshAgent* agent = navigationAgent.Get(); agent && !agent->Enabled())
        agent->SetEnabled(true);
    const Behaviours::BehaviourSet* set = CurrentSet();
    if (!set) return;
    const int chosen = Behaviours::ChooseEntry(*set, hour, currentActiveBehaviour);
    // When no entry qualifies, the villager keeps the type it had. Otherwise the new type goes
    // into the mirror record here, while the list in the save is left to WriteRecordToSave.
    if (chosen >= 0) {
        currentActiveBehaviour = set->components[static_cast<std::size_t>(chosen)].behaviour;
        behaviourSaveData.currentBehaviour = static_cast<int>(currentActiveBehaviour);
        // Must follow the assignment of currentActiveBehaviour, because HandleBehaviour finds the
        // spot and the side through it.
        if (!onStart) HandleBehaviour(currentActiveBehaviour);
    }
    indexCurrentActiveBehaviour = Behaviours::LastEntryOf(*set, currentActiveBehaviour);
}

// Reacts only when the clock hits a start hour exactly; unlike ChooseEntry it neither covers the
// hours between starts nor turns 0 into 24. An entry of the type already active is skipped, so its
// walk isn't started again.
void BehavioursHandler::CheckHourToChangeBehaviour(int hour) {
    const Behaviours::BehaviourSet* set = CurrentSet();
    if (!set) return;
    // A copy: carrying out an entry may switch the set under the loop.
    const std::vector<Behaviours::BehaviourComponents> entries = set->components;
    for (const Behaviours::BehaviourComponents& entry : entries) {
        if (entry.hoursToStart != hour || entry.behaviour == currentActiveBehaviour) continue;
        currentActiveBehaviour = entry.behaviour;
        behaviourSaveData.currentBehaviour = static_cast<int>(entry.behaviour);
        WriteRecordToSave();
        // If two entries of different types start at this hour, both are carried out in list
        // order. The second one's walk replaces the first one's, and its type is the one that
        // stays.
        HandleBehaviour(entry.behaviour);
    }
}

// The patrol moves the villager too, so it has to end before a walk to a spot begins.
void BehavioursHandler::StopPatrol() {
    if (E_MoveNpc_PathBack* patrol = pathNPC.Get()) {
        patrol->Stop();
        isNormalPathActive = false;
    }
}

// Callers set currentActiveBehaviour to the same type first: the spot and the side are looked up
// through that field and not through the parameter.
void BehavioursHandler::HandleBehaviour(BehaviourType behaviourType) {
    engine::Vector3 target{};
    // An earlier Absent entry may have left the sprites faded out and the collider off. Both are
    // restored before the villager does anything visible.
    if (!renderers.empty()) ResetRenderersAlpha();
    SetColliderEnabled(true);
    DrawSpot(target);
    const std::string& name = GetObject().name;
    switch (behaviourType) {
    case BehaviourType::IdleAnimation:
        engine::Log::Info("Start Idle Animation State: " + name, &GetObject());
        StopPatrol();
        MoveToPos(target, BehaviourType::IdleAnimation);
        break;
    case BehaviourType::FollowPath:
        engine::Log::Info("Start Follow Path:" + name, &GetObject());
        // The patrol doesn't go through Walk, which would otherwise switch the children back on
        // after an absence.
        SetChildrenActive(true);
        if (E_MoveNpc_PathBack* patrol = pathNPC.Get()) {
            if (isNormalPathActive || currentActiveBehaviour == BehaviourType::FollowPath)
                patrol->ResumeWithRandomWaypoint();
            else
                patrol->Resume();
        }
        isNormalPathActive = true;
        FaceEntrySide();
        return;
    case BehaviourType::None:
        FaceEntrySide();
        return;
    case BehaviourType::Absent:
        engine::Log::Info("Start Absent State: " + name, &GetObject());
        StopPatrol();
        MoveToPos(target, BehaviourType::Absent);
        break;
    default: {
        static const char* const labels[] = {"Activity 1: ", "Activity 2: ", "Activity 3: ",
                                             "Activity 4: ", "Activity 5: ", "Special Activity: "};
        // Turns the type into an index of labels: Activity1 is 3 - 3 = 0 and SpecialActivity is 8
        // - 3 = 5, the last of the six. A new enum value that reaches this branch needs a label of
        // its own.
        const int label = static_cast<int>(behaviourType) - static_cast<int>(BehaviourType::Activity1);
        engine::Log::Info(std::string(labels[label]) + name, &GetObject());
        StopPatrol();
        // In always-night mode the villager still walks to the activity's spot, but arrives as
        // idle, so Walk starts no activity there.
        MoveToPos(target, AlwaysNight() ? BehaviourType::IdleAnimation : behaviourType);
        break;
    }
    }
    FaceEntrySide();
}

void BehavioursHandler::MoveToPos(engine::Vector3 target, BehaviourType type) {
    if (!IsActiveAndEnabled()) return;
    walk = StartRoutine(Walk(target, type));
}

// Every use of isStopped and SetDestination in this class is behind this test, since an agent that
// is off or away from the mesh can't take orders.
bool BehavioursHandler::AgentOnMesh() const {
    engine::NavMeshAgent* agent = navigationAgent.Get();
    return agent && agent->IsActiveAndEnabled() && agent->isOnNavMesh();
}

// Rebind puts the animator back to its start state, and the update with zero time applies that
// pose without advancing the animation.
void BehavioursHandler::ResetAnimator() {
    engine::Animator* target = animator.Get();
    if (!target)
        if (NPCController* npc = controller.Get()) target = npc->GetAnimator();
    if (!target) return;
    target->Rebind();
    target->Update(0.0f);
}

// Agent and Movement can both carry the villager, so both have to be stopped.
void BehavioursHandler::StopCharacter() {
    if (AgentOnMesh()) navigationAgent->isStopped = true;
    if (NPCController* npc = controller.Get())
        if (Movement* mover = npc->movement.Get()) mover->Stop();
    ResetAnimator();
}

// Takes the villager to the spot, waits until it is there, then finishes according to the type: go
// away, start an activity or just stand. The loop has no time limit; a new walk put into the slot
// ends it.
engine::Routine BehavioursHandler::Walk(engine::Vector3 target, BehaviourType type) {
    ResetAnimator();
    if (AgentOnMesh()) {
        navigationAgent->isStopped = false;
        navigationAgent->SetDestination(target);
    }
    SetChildrenActive(true);
    Movement* mover = controller ? controller->movement.Get() : nullptr;
    if (mover) {
        mover->ExternalChangeDirection(Movement::Direction::Right);
        const engine::Vector3 from = GetTransform().Position();
        mover->Move({target.x - from.x, target.y - from.y}, true);
    }
    bool faded = false;
    for (;;) {
        const engine::Vector3 d = GetTransform().Position() - target;
        // Compares squares to avoid a root: offsets of 0.3 and 0.3 give 0.18, within 0.25, while
        // 0.4 and 0.4 give 0.32 and the walk goes on. The z offset counts too, and DrawSpot's
        // targets lie at z = 0.
        if (d.x * d.x + d.y * d.y + d.z * d.z <= ArriveDistance * ArriveDistance) break;
        if (type == BehaviourType::Absent && !faded && !renderers.empty()) {
            faded = true;
            // The fade runs while the villager keeps moving, and arrival is tested again only
            // after it ends. The flag keeps the fade from starting over in the next frame.
            co_await Fade();
        } else {
            co_await engine::NextFrame{};
        }
    }
    engine::Log::Info("Arrived", &GetObject());
    HouseTimeController* house = houseTimeController.Get();
    bool doorWasClosed = false;
    // The dot product with the identity is the cosine of half the door's angle. A closed door
    // gives 1 and one turned by 90 degrees about 0.71, so the limit accepts only a fraction of a
    // degree.
    if (house)
        if (const TweenUtilities* door = house->door.Get())
            doorWasClosed = engine::Quaternion::Dot(door->GetTransform().LocalRotation(),
                                                    engine::Quaternion::Identity()) > 0.999999f;
    // Only a door found closed is opened, and only that one is closed again below; a door that
    // already stood open stays open.
    if (type == BehaviourType::Absent && house && doorWasClosed) house->OpenDoorImmediately();
    StopCharacter();
    co_await engine::WaitForSeconds{SettleSeconds};
    if (type == BehaviourType::Absent) {
        if (house) {
            // StopCharacter has just halted the agent. Letting it go for half a second takes the
            // villager on towards the spot, from which it may still be up to 0.5 away.
            if (AgentOnMesh()) navigationAgent->isStopped = false;
            co_await engine::WaitForSeconds{StepInSeconds};
        }
        // The picture goes before the door closes. Only the children are switched off, so this
        // object stays active and the routine can run on.
        SetChildrenActive(false);
        if (house && doorWasClosed) {
            house->CloseDoorImmediately();
            StopCharacter();
        }
        // Without this an absent villager would still have a collider where it vanished.
        // HandleBehaviour switches it on again.
        SetColliderEnabled(false);
    } else if (IsActivity(type)) {
        StartActivityOf(type);
    }
    if (mover) mover->Velocity(movementSpeed);
    // The walk turned the mover to the right at its start, so the entry's own side has to be set
    // again on arrival.
    FaceEntrySide();
}

// This fade isn't kept in the walk slot, so a new walk doesn't end it.
void BehavioursHandler::FadeOutRenderers() {
    if (IsActiveAndEnabled()) StartRoutine(Fade());
}

// Alpha falls in step with the time passed: 0.25 seconds leave 0.75. The last step writes 0
// itself, so a long frame can't make it negative.
engine::Routine BehavioursHandler::Fade() {
    for (float elapsed = 0.0f; elapsed < FadeSeconds;) {
        elapsed += co_await engine::NextFrame{};
        const float alpha = elapsed >= FadeSeconds ? 0.0f : 1.0f - elapsed / FadeSeconds;
        for (const engine::Ref<engine::SpriteRenderer>& look : renderers)
            if (engine::SpriteRenderer* sprite = look.Get()) sprite->color.a = alpha;
    }
}

// Sets the whole colour to white and not just alpha, so a tint on these sprites is lost as well.
void BehavioursHandler::ResetRenderersAlpha() {
    for (const engine::Ref<engine::SpriteRenderer>& look : renderers)
        if (engine::SpriteRenderer* sprite = look.Get()) sprite->color = engine::Color::White();
}

void BehavioursHandler::StartActivityOf(BehaviourType type) {
    NPCController* npc = controller.Get();
    if (!npc) return;
    switch (type) {
    case BehaviourType::Activity1:
        npc->StartActivity1();
        break;
    case BehaviourType::Activity2:
        npc->StartActivity2();
        break;
    case BehaviourType::Activity3:
        npc->StartActivity3();
        break;
    case BehaviourType::Activity4:
        npc->StartActivity4();
        break;
    case BehaviourType::Activity5:
        npc->StartActivity5();
        break;
    case BehaviourType::SpecialActivity:
        npc->StartSpecialActivity();
        break;
    default:
        break;
    }
}

// Hides or shows the villager without touching its own object, whose routines and subscriptions
// must carry on.
void BehavioursHandler::SetChildrenActive(bool active) {
    for (engine::Transform* child : GetTransform().Children())
        child->GetObject().SetActive(active);
}

void BehavioursHandler::SetColliderEnabled(bool value) {
    if (engine::BoxCollider2D* box = boxCollider.Get()) box->SetEnabled(value);
}

// Sets the side on the mover and on the picture. With no entry the villager faces right.
void BehavioursHandler::FaceEntrySide() {
    const Behaviours::BehaviourComponents* entry = CurrentEntry();
    const bool left = entry && entry->faceLeft;
    Movement* mover = controller ? controller->movement.Get() : nullptr;
    if (mover) mover->ExternalChangeDirection(left ? Movement::Direction::Left : Movement::Direction::Right);
    // The talk's turn towards the hero leaves a half turn on the picture; the side is the mover's.
    engine::Object* visual = mover ? mover->VisualContainer() : nullptr;
    if (!visual && controller && controller->GetAnimator()) visual = &controller->GetAnimator()->GetObject();
    if (!visual) return;
    visual->transform.SetLocalRotation(engine::Quaternion::Identity());
    // The mirroring needs the identity rotation set above: together with a leftover half turn, the
    // -1 would show the villager facing right again.
    visual->transform.SetLocalScale({left ? -1.0f : 1.0f, 1.0f, 1.0f});
}

// Puts the villager straight into the chosen entry, with no walk and no fade. The agent is off
// meanwhile, so that it doesn't act against the position set by hand.
void BehavioursHandler::CheckBehavioursOnStart() {
    if (engine::NavMeshAgent* agent = navigationAgent.Get()) agent->SetEnabled(false);
    StopPatrol();
    ResetAnimator();
    engine::Vector3 spot;
    // An entry without spots leaves the villager where the scene put it.
    if (DrawSpot(spot)) GetTransform().SetPosition(spot);
    FaceEntrySide();
    switch (currentActiveBehaviour) {
    case BehaviourType::FollowPath:
        if (E_MoveNpc_PathBack* patrol = pathNPC.Get()) patrol->ResumeWithRandomWaypoint();
        break;
    case BehaviourType::Absent:
        SetChildrenActive(false);
        SetColliderEnabled(false);
        break;
    case BehaviourType::IdleAnimation:
    case BehaviourType::None:
        break;
    default:
        StartActivityOf(currentActiveBehaviour);
        break;
    }
    // Outdoor villagers get the agent back only now, after the move. For indoor ones it stays off
    // here.
    if (engine::NavMeshAgent* agent = navigationAgent.Get(); agent && !isIndoorNpc) agent->SetEnabled(true);
    engine::Log::Info(std::to_string(currentBehaviourSet) + " " +
                          std::to_string(indexCurrentActiveBehaviour) + " " +
                          TypeName(currentActiveBehaviour) + " : " + GetObject().name,
                      &GetObject());
}

// Takes up the active entry again without choosing a new one. It also switches an outdoor
// villager's agent back on after DisableNavigationAgent. A patrol goes on to its current waypoint
// and not to a random one.
void BehavioursHandler::ContinueWithCurrentBehaviour(bool changePosition) {
    if (!behaviours) return;
    if (!isIndoorNpc) {
        engine::Vector3 spot;
        if (DrawSpot(spot) && changePosition) GetTransform().SetPosition(spot);
        if (engine::NavMeshAgent* agent = navigationAgent.Get()) agent->SetEnabled(true);
    }
    FaceEntrySide();
    if (currentActiveBehaviour == BehaviourType::FollowPath) {
        if (E_MoveNpc_PathBack* patrol = pathNPC.Get()) patrol->ResumeCurrentWaypoint();
    } else if (IsActivity(currentActiveBehaviour)) {
        StartActivityOf(currentActiveBehaviour);
    }
}

// Changes the set in the live index, the mirror record and the save list together, but starts
// nothing: the new set shows its effect at the next choice or matching hour. An index the schedule
// lacks is ignored.
void BehavioursHandler::ChangeBehaviourSetTo(int newBehaviourSet) {
    if (!behaviours || !behaviours->HasSet(newBehaviourSet)) return;
    currentBehaviourSet = newBehaviourSet;
    behaviourSaveData.behaviourSetIndex = newBehaviourSet;
    for (NpcBehaviourSetSaveData& record : SaveData::current().NPCBehavioursSavedata) {
        engine::Log::Info(record.idKey + " , " + behaviourSaveData.idKey, &GetObject());
        if (record.idKey != behaviourSaveData.idKey) continue;
        record.behaviourSetIndex = newBehaviourSet;
        engine::Log::Info("Saved behaviours set new :" + std::to_string(newBehaviourSet), &GetObject());
    }
}

// Switches the live index only, without writing it to the record, and carries out the entry of the
// present hour at once. It needs a schedule with at least two sets.
void BehavioursHandler::ChangeBehaviourSetTo1() {
    if (!behaviours || behaviours->behaviourSet.size() <= 1) return;
    currentBehaviourSet = 1;
    const TimeController* clock = Registry() ? Registry()->TimeController() : nullptr;
    AssignBehaviourBasedOnHour(clock ? clock->CurrentHours() : 0, false);
}

void BehavioursHandler::CheckIfCanResume() {
    if (currentActiveBehaviour != BehaviourType::FollowPath) return;
    isNormalPathActive = true;
    if (E_MoveNpc_PathBack* patrol = pathNPC.Get()) patrol->Resume();
}

// Called at each interaction through interactionNotice. AssignBehaviourBasedOnHour switches the
// agent on again, as does ContinueWithCurrentBehaviour for an outdoor villager.
void BehavioursHandler::DisableNavigationAgent() {
    if (engine::NavMeshAgent* agent = navigationAgent.Get()) agent->SetEnabled(false);
}

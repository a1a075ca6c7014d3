/*
 * Keeps a villager to its daily schedule. Setting up restores the saved set, chooses the entry for
 * the present hour and listens to the clock; a later hour that yields another entry sends the
 * villager walking, and its arrival sets facing and pose. An event carrying the villager's name
 * can swap the set, and a pause stops walk and routines until a delayed resume. The current and
 * previous entry indexes decide whether an hour changes anything, while the paused flag and the
 * found save record gate that hourly step. The chosen set is saved except in chapters 4 and 5.
 */
#include "npc/villagers/NPC_Behaviours.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HubWorld.h"
#include "foundation/save/SaveData.h"
#include "npc/villagers/NPC_Animation.h"
#include "npc/villagers/NPC_Movement.h"
#include "world/hours/TimeController.h"

namespace {

const char* TypeName(BehavioursData::BehaviourType type) {
    // In the order of BehaviourType, since the value is the index; a value outside the list reads
    // as a question mark.
    static const char* const names[] = {"Absent",    "Idle",      "Talking",   "Activity1",
                                        "Activity2", "Activity3", "Activity4", "Activity5"};
    const auto index = static_cast<std::size_t>(type);
    return index < std::size(names) ? names[index] : "?";
}

} // namespace

const BehavioursData::BehaviourSet* NPC_Behaviours::CurrentSet() const {
    if (!behaviourData || currentBehaviourSetIndex < 0 ||
        currentBehaviourSetIndex >= static_cast<int>(behaviourData->behaviourSets.size()))
        return nullptr;
    return &behaviourData->behaviourSets[static_cast<std::size_t>(currentBehaviourSetIndex)];
}

int NPC_Behaviours::EntryForHour(int hour) const {
    const BehavioursData::BehaviourSet* set = CurrentSet();
    return set ? BehavioursData::GetCurrentBehaviourIndexBasedOnHour(*set, hour) : 0;
}

namespace {
// Without a set, or with an index outside it, the villager gets a default entry: Idle, facing
// right.
BehavioursData::Behaviour EntryAt(const BehavioursData::BehaviourSet* set, int index) {
    if (!set || index < 0 || index >= static_cast<int>(set->Behaviours.size())) return {};
    return set->Behaviours[static_cast<std::size_t>(index)];
}
} // namespace

void NPC_Behaviours::SetUp(const std::string& name) {
    // Stored first, because the save record is looked up by it.
    npcName = name;
    // A missing record is created on the first read and found on the second.
    for (int attempt = 0; attempt < 2 && !saveDataFound; ++attempt)
        ReadSaveData();
    const int sets = behaviourData ? static_cast<int>(behaviourData->behaviourSets.size()) : 0;
    if (sets > 0 && (currentBehaviourSetIndex < 0 || currentBehaviourSetIndex >= sets)) {
        // Content may have lost a set an old save still names.
        engine::Log::Warning("NPC_Behaviours: " + npcName + " has no behaviour set " +
                                 std::to_string(currentBehaviourSetIndex) + "; it takes set 0.",
                             &GetObject());
        currentBehaviourSetIndex = 0;
    }
    // The object with this name keeps its saved set in chapters 4 and 5 too.
    if (GetObject().name == "CROW_Row") {
        hasNightModeBehaviour = false;
    } else if (hasNightModeBehaviour && IsNightChapter()) {
        if (nightModeBehaviourSetIndex >= 0 && nightModeBehaviourSetIndex < sets) {
            // Overrides the set in memory alone: WritteSaveData does nothing in these chapters, so
            // the saved day set survives. Clearing isOnRandomSet keeps midnight from drawing
            // another set over it.
            currentBehaviourSetIndex = nightModeBehaviourSetIndex;
            isOnRandomSet = false;
        } else {
            engine::Log::Warning("NPC_Behaviours: " + npcName + " has no night set " +
                                     std::to_string(nightModeBehaviourSetIndex) + "; it keeps its day.",
                                 &GetObject());
        }
    }
    currentBehaviourIndex = EntryForHour(CurrentGameHour());
    currentBehaviour = EntryAt(CurrentSet(), currentBehaviourIndex);
    // Off first, so an Absent villager cannot be talked to; the branch below switches it on for
    // the others.
    SetInteractionSource(false);
    NPC_Animation* look = anim.Get();
    if (currentBehaviour.BehaviourType != BehaviourType::Absent) {
        SetInteractionSource(true);
        if (look) look->FadeInRenderers(0.001f);
        isOnPosition = true;
        previousBehaviourType = currentBehaviour.BehaviourType;
        DoAnimation(currentBehaviour);
    } else if (look) {
        look->FadeOutRenderers(0.01f);
    }
    HubWorld* hub = HubWorld::Current();
    if (TimeController* clock = hub ? hub->GetTimeController() : nullptr) {
        hourChanged = clock->HourChanged.Subscribe([this](int hour) { SetBehaviourOnHour(hour); });
        isSuscribedToTimeController = true;
    }
    alreadySetUp = true;
    firstSetUp = true;
    StartRoutine(PlaceAfterAFrame());
}

engine::Routine NPC_Behaviours::PlaceAfterAFrame() {
    co_await engine::NextFrame{};
    // The entry is read after the wait, so a change made during that frame is the one placed.
    GetTransform().SetPosition({currentBehaviour.position.x, currentBehaviour.position.y, 0.0f});
    FaceEntry(currentBehaviour);
    engine::Log::Info(npcName + " takes its place: " + TypeName(currentBehaviour.BehaviourType),
                      &GetObject());
}

bool NPC_Behaviours::ReadSaveData() {
    std::vector<NpcBehaviourSetSaveData>& records = SaveData::current().NPCBehavioursSavedata;
    for (const NpcBehaviourSetSaveData& record : records)
        if (record.idKey == npcName) {
            currentBehaviourSetIndex = record.behaviourSetIndex;
            isOnRandomSet = record.isOnRandomBehaviourSet != 0;
            saveDataFound = true;
            return true;
        }
    // A new record still answers false and leaves saveDataFound unset; the second read in SetUp
    // finds it. Without that flag SetBehaviourOnHour ignores the clock.
    records.push_back({npcName, 0, 0, 0});
    return false;
}

void NPC_Behaviours::WritteSaveData() const {
    if (IsNightChapter()) return; // the night set is never kept
    for (NpcBehaviourSetSaveData& record : SaveData::current().NPCBehavioursSavedata)
        if (record.idKey == npcName) {
            record.behaviourSetIndex = currentBehaviourSetIndex;
            record.isOnRandomBehaviourSet = isOnRandomSet ? 1 : 0;
        }
}

void NPC_Behaviours::DrawRandomSet() {
    const int sets = behaviourData ? static_cast<int>(behaviourData->behaviourSets.size()) : 0;
    if (!isOnRandomSet || sets < 2 || RandomSetIncludes.empty()) return;
    // One draw among the sets that would change something; none, and the day stays as it is.
    std::vector<int> eligible;
    // With three sets, set 0 current and includes 0, 2 and 5, only 2 is eligible. An index listed
    // twice is twice as likely.
    for (const int index : RandomSetIncludes)
        if (index != currentBehaviourSetIndex && index >= 0 && index < sets) eligible.push_back(index);
    if (eligible.empty()) return;
    const int pick = engine::Random::RangeInclusive(0, static_cast<int>(eligible.size()) - 1);
    currentBehaviourSetIndex = eligible[static_cast<std::size_t>(pick)];
}

void NPC_Behaviours::SetBehaviourOnHour(int hour) {
    // Hours struck during a pause are lost, not queued; the next one heard is looked up from
    // scratch, so the villager catches up then.
    if (areBehavioursPaused || !saveDataFound) return;
    // Drawn before the lookup, so the lookup below uses the new set's hours.
    if (hour == 0) DrawRandomSet();
    // After ChangeBehaviourSet the previous index is -1 and has to stay so: overwritten with 0, it
    // would make entry 0 of the new set look unchanged.
    if (!hasChangedExternal) prevBehaviourIndex = currentBehaviourIndex;
    currentBehaviourIndex = EntryForHour(hour);
    if (currentBehaviourIndex == prevBehaviourIndex) return;
    hasChangedExternal = false;
    previousBehaviourType = currentBehaviour.BehaviourType;
    currentBehaviour = EntryAt(CurrentSet(), currentBehaviourIndex);
    // The source goes off before the walk; the fade-out waits for DoAnimation on arrival.
    if (currentBehaviour.BehaviourType == BehaviourType::Absent) SetInteractionSource(false);
    WritteSaveData();
    if (previousBehaviourType == BehaviourType::Absent &&
        currentBehaviour.BehaviourType != BehaviourType::Absent) {
        SetInteractionSource(true);
        if (NPC_Animation* look = anim.Get()) look->FadeInRenderers(PoseFadeSeconds);
    }
    GoToEntry();
}

void NPC_Behaviours::GoToEntry() {
    isOnPosition = false;
    NPC_Movement* walk = movement.Get();
    if (!walk) return;
    // Subscribed before the walk starts, so that a path which ends at once is still heard.
    pathEnded = walk->OnPathEnded.Subscribe([this] {
        pathEnded.Release();
        StartRoutine(ArrivedToPosition());
    });
    walk->NavigateToPosition({currentBehaviour.position.x, currentBehaviour.position.y, 0.0f});
    if (!canInteractMoving) SetInteractionSource(false);
}

engine::Routine NPC_Behaviours::ArrivedToPosition() {
    if (!canInteractMoving) SetInteractionSource(true);
    isOnPosition = true;
    co_await engine::WaitForSeconds{ArrivalPause};
    FaceEntry(currentBehaviour);
    if (NPC_Animation* look = anim.Get()) look->StopActivity();
    DoAnimation(currentBehaviour);
    engine::Log::Info(npcName + " reached its spot for " + TypeName(currentBehaviour.BehaviourType),
                      &GetObject());
}

void NPC_Behaviours::DoAnimation(const Behaviour& entry) {
    NPC_Animation* look = anim.Get();
    if (!look) return;
    look->StopActivity();
    look->StopWalking();
    switch (entry.BehaviourType) {
    case BehaviourType::Absent:
        look->FadeOutRenderers(PoseFadeSeconds);
        SetInteractionSource(false);
        break;
    case BehaviourType::Idle:
        break;
    case BehaviourType::Talking:
        look->StartActivity(0);
        break;
    default:
        // Talking plays activity 0 and the others count on from it: Activity1 is 3 - 2 = 1,
        // Activity5 is 7 - 2 = 5.
        look->StartActivity(static_cast<int>(entry.BehaviourType) - static_cast<int>(BehaviourType::Talking));
        break;
    }
}

void NPC_Behaviours::FaceEntry(const Behaviour& entry) {
    NPC_Animation* look = anim.Get();
    if (!look) return;
    look->ChangeFacingDirection(engine::Vector2::Down());
    look->ChangeFacingDirection(entry.facingDirection == BehavioursData::BehaviourFacing::Left
                                    ? engine::Vector2::Left()
                                    : engine::Vector2::Right());
}

void NPC_Behaviours::FaceTheHero() {
    NPC_Animation* look = anim.Get();
    HeroBody* hero = HeroBody::Current();
    if (!look || !hero) return;
    look->ChangeFacingDirection(engine::Vector2::Down());
    const bool heroOnLeft = hero->GetTransform().Position().x < GetTransform().Position().x;
    look->ChangeFacingDirection(heroOnLeft ? engine::Vector2::Left() : engine::Vector2::Right());
}

void NPC_Behaviours::SetInteractionSource(bool on) {
    if (engine::Object* source = interactionSource.Get()) source->SetActive(on);
}

void NPC_Behaviours::PauseBehaviours() {
    if (areBehavioursPaused) return;
    areBehavioursPaused = true;
    // Released before the navigation stops, so nothing raised by the stop can pass for an arrival.
    pathEnded.Release();
    // Cleared even for a villager standing on its spot: the resume then goes through GoToEntry,
    // and the arrival restores the activity stopped here.
    isOnPosition = false;
    StopAllRoutines();
    if (NPC_Movement* walk = movement.Get()) walk->StopNavigation();
    if (NPC_Animation* look = anim.Get()) look->StopActivity();
    FaceTheHero();
}

void NPC_Behaviours::ResumeBehaviours() {
    if (!areBehavioursPaused) return;
    // Off, the villager resumes when it is switched on again.
    if (!IsActiveAndEnabled() || !GetObject().ActiveInHierarchy()) return;
    StartRoutine(ResumeLater());
}

engine::Routine NPC_Behaviours::ResumeLater() {
    // The pause flag stays set through the delay, so hours struck meanwhile are ignored too.
    co_await engine::WaitForSeconds{ResumeDelay};
    areBehavioursPaused = false;
    // True after being switched off and on at its spot, where OnActivate raises the pause flag
    // without going through PauseBehaviours.
    if (isOnPosition)
        FaceEntry(currentBehaviour);
    else
        GoToEntry();
}

void NPC_Behaviours::ChangeBehaviourSet(int newBehaviourSetIndex, bool random) {
    const int sets = behaviourData ? static_cast<int>(behaviourData->behaviourSets.size()) : 0;
    if (newBehaviourSetIndex < 0 || newBehaviourSetIndex >= sets) {
        engine::Log::Warning("NPC_Behaviours: behaviour set " + std::to_string(newBehaviourSetIndex) +
                                 " does not exist (" + std::to_string(sets) + " sets); kept the current one.",
                             &GetObject());
        return;
    }
    currentBehaviourSetIndex = newBehaviourSetIndex;
    isOnRandomSet = random;
    currentBehaviourIndex = 0;
    // No entry has index -1, so whichever one the hour yields counts as a change. During a pause
    // the call below returns at once, and hasChangedExternal keeps this value for the next hour
    // heard.
    prevBehaviourIndex = -1;
    currentBehaviour = EntryAt(CurrentSet(), 0);
    isOnPosition = false;
    hasChangedExternal = true;
    SetBehaviourOnHour(CurrentGameHour());
    // Written again because the hourly step can return before its own write.
    WritteSaveData();
}

void NPC_Behaviours::OnActivate() {
    updateBehaviour = OnUpdateBehaviour.Subscribe([this](int set, const std::string& id, bool random) {
        if (id == npcName) ChangeBehaviourSet(set, random);
    });
    // Before SetUp there is no entry to go back to; SetUp itself subscribes and places.
    if (!alreadySetUp) return;
    // A villager switched off and on again keeps following the clock.
    if (!isSuscribedToTimeController) {
        HubWorld* hub = HubWorld::Current();
        if (TimeController* clock = hub ? hub->GetTimeController() : nullptr) {
            hourChanged = clock->HourChanged.Subscribe([this](int hour) { SetBehaviourOnHour(hour); });
            isSuscribedToTimeController = true;
        }
    }
    if (firstSetUp) {
        GetTransform().SetPosition({currentBehaviour.position.x, currentBehaviour.position.y, 0.0f});
        if (currentBehaviour.BehaviourType != BehaviourType::Absent)
            if (NPC_Animation* look = anim.Get()) look->FadeInRenderers(0.001f);
    }
    // Raised by hand, because ResumeBehaviours does nothing without it; the usual delay then
    // follows.
    areBehavioursPaused = true;
    ResumeBehaviours();
}

void NPC_Behaviours::OnDeactivate() {
    updateBehaviour.Release();
    StopAllRoutines();
    // Its hour handler goes with it; only a new set-up attaches one again.
    if (isSuscribedToTimeController) {
        hourChanged.Release();
        isSuscribedToTimeController = false;
    }
    pathEnded.Release();
    // Before SetUp the set index has not been read from the save, so writing it could replace the
    // stored one.
    if (alreadySetUp) WritteSaveData();
}

int NPC_Behaviours::CurrentGameHour() {
    HubWorld* hub = HubWorld::Current();
    const TimeController* clock = hub ? hub->GetTimeController() : nullptr;
    // Without a hub or a clock the villager lives at hour 0.
    return clock ? clock->CurrentHours() : 0;
}

bool NPC_Behaviours::IsNightChapter() {
    const int chapter = SaveData::current().currentChapter;
    return chapter == 4 || chapter == 5;
}

/*
 * Runs an obstacle that a song shatters, a tool breaks or a builder replaces, and keeps the result
 * in the save under blockerID. StartUp reads the record, spawns the object for the present state
 * and subscribes to the events that matter. The player's entry, a song or the hub's event then
 * lead to BeginSequence, which lets one staged sequence run at a time. The sequences share the
 * scene member for hero, HUD and screen cover, and EndSequenceEarly gives all that back when the
 * component is deactivated or destroyed.
 */
#include "world/blockers/BloquerController.h"
#include "activities/music/WindowMusicController.h"
#include "engine/animation/Animator.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HeroHint.h"
#include "foundation/faces/HubHud.h"
#include "foundation/faces/HubStory.h"
#include "foundation/save/SaveData.h"
#include "items/bag/ItemsInventory.h"
#include "items/catalogue/ItemData.h"
#include "npc/older/ActiveQuestIndicador.h"
#include "npc/older/NPCController.h"
#include "player/movement/Movement.h"
#include "player/movement/WayPoint.h"
#include "player/tools/CutingTreesSkill.h"
#include "player/tools/PickaxeSkill.h"

namespace {

void Face(Enums::Direction direction) {
    HeroBody* hero = HeroBody::Current();
    if (Movement* mover = hero ? hero->Movement() : nullptr) mover->ExternalChangeDirection(direction);
}

void SetShown(const engine::Ref<engine::Object>& object, bool shown) {
    if (engine::Object* target = object.Get()) target->SetActive(shown);
}

} // namespace

void BloquerController::OnStart() {
    StartRoutine(StartUp());
}

engine::Routine BloquerController::StartUp() {
    std::vector<BloquersSaveData>& records = SaveData::current().BloquerStatus;
    bool found = false;
    // The loop goes on after a match, so with several records under one ID a single broken one is
    // enough.
    for (const BloquersSaveData& record : records) {
        if (record.BlockerID != blockerID) continue;
        found = true;
        if (record.IsBroken) bloquerDestroyed = true;
    }
    if (!found) {
        tSaveData.BlockerID = blockerID;
        tSaveData.IsBroken = 0;
        records.push_back(tSaveData);
    }

    // A broken Song or Breakable obstacle spawns nothing, while a finished Constructable spawns
    // its built form.
    switch (type) {
    case Enums::TypeOfBloquer::Song:
        if (!bloquerDestroyed) SongSet();
        break;
    case Enums::TypeOfBloquer::Breakable:
        if (!bloquerDestroyed) BreackableSet();
        break;
    case Enums::TypeOfBloquer::Constructable:
        if (bloquerDestroyed)
            ConstructableDestroyed();
        else
            ConstructableSet();
        break;
    }
    if (unlockCompanion) SetShown(companionTrappedObj, !bloquerDestroyed);

    if (type != Enums::TypeOfBloquer::Constructable) co_return;
    co_await engine::WaitForSeconds{0.1f};
    // A built passage hides npcBridgeQuest and an unbuilt one hides npcToAddHearts; the other of
    // the two stays as the scene set it.
    if (bloquerDestroyed)
        SetShown(npcBridgeQuest, false);
    else if (NPCController* npc = npcToAddHearts.Get())
        npc->GetObject().SetActive(false);
}

engine::Object* BloquerController::Spawn(const std::string& templateName, engine::Object* parent) {
    // An unset template makes nothing; an unknown one is reported by the runtime.
    if (!parent || templateName.empty()) return nullptr;
    return GetRuntime().InstantiateAsChild(templateName, parent->transform);
}

void BloquerController::BreackableSet() {
    instansiateBloquer = engine::Ref<engine::Object>(Spawn(standartObject, &GetObject()));
}

void BloquerController::ConstructableDestroyed() {
    instansiateBloquer = engine::Ref<engine::Object>(Spawn(constructedObject, &GetObject()));
}

void BloquerController::SongSet() {
    engine::Object* statue = Spawn(bloquerObject, &GetObject());
    instansiateBloquer = engine::Ref<engine::Object>(statue);
    // The animator is looked for on the statue's first child. Without one animStatue stays empty,
    // and BreackStatue runs through without the trigger.
    if (statue && !statue->transform.Children().empty())
        animStatue = engine::Ref<engine::Animator>(
            statue->transform.Children().front()->GetObject().GetComponent<engine::Animator>());
    if (engine::Event<>* played = WindowMusicController::WeatherEventOf(song))
        songPlayed = played->Subscribe([this] { CheckSong(); });
}

void BloquerController::ConstructableSet() {
    HubStory* hub = HubStory::Current();
    // The step was already set before this passage loaded, so construction starts at once and the
    // broken form is not spawned.
    if (hub && hub->GetIsBuildingBridgeActive()) {
        // The story step is answered once; left set it would build every later unbuilt passage.
        hub->SetIsBuildingBridgeActive(false);
        BeginSequence(StartConstruction());
        return;
    }
    // Covers the hub's event arriving while the passage is loaded. Without a hub, the finished
    // quest checked on the player's entry still starts construction.
    if (hub) bridgeBuilt = hub->GetBuildForestBridge().Subscribe([this] { Contruction(); });
    instansiateBloquer = engine::Ref<engine::Object>(Spawn(brokenObject, &GetObject()));
}

void BloquerController::Contruction() {
    BeginSequence(StartConstruction());
}

void BloquerController::BeginSequence(engine::Routine routine) {
    // A refused request is dropped, not queued, so whatever asked for it has to happen again.
    if (sequence.IsRunning() || !GetObject().ActiveInHierarchy()) return; // one scene at a time
    sequence = StartRoutine(std::move(routine));
}

void BloquerController::OnPlayerEntered() {
    // Set before the early return so that it follows the player in every state. For a Song
    // obstacle this is all that entry does; CheckSong reads it later.
    playerInsite = true;
    if (bloquerDestroyed) return;
    if (type == Enums::TypeOfBloquer::Constructable)
        CheckQuestStatus();
    else if (type == Enums::TypeOfBloquer::Breakable)
        CheckInventory();
}

void BloquerController::OnPlayerExit() {
    playerInsite = false;
    if (!bloquerDestroyed) DeactivatePlayerHint();
}

void BloquerController::CheckInventory() {
    HeroBody* hero = HeroBody::Current();
    const ItemsInventory* bag = hero ? hero->GetInventory() : nullptr;
    // The list's order decides: with tools A and B listed and both carried, A is used; with B
    // alone in the bag, the loop passes A and uses B. Without a hero the bag is null and the hint
    // is shown instead.
    for (const std::shared_ptr<ItemData>& tool : neededObject) {
        if (tool && bag && bag->ContainsItemData(tool.get())) {
            BeginSequence(StartDestruction(tool));
            return;
        }
    }
    if (neededObject.empty() || !neededObject.front()) {
        engine::Log::Warning("BloquerController " + blockerID + ": no tool is set to break it", &GetObject());
        return;
    }
    // The hint shows the first listed tool, even where a later one would also do.
    hintSprite = neededObject.front()->sprite;
    ActivatePlayerHint();
}

void BloquerController::CheckQuestStatus() {
    // The title has to match and the quest has to be done; a matching quest still open falls
    // through to the hint.
    for (const ShopQuestSaveData& quest : SaveData::current().ShopQuests) {
        if (quest.QuestName == completedQuestTitle && quest.isItDone) {
            BeginSequence(StartConstruction());
            return;
        }
    }
    hintSprite = hintContruct;
    ActivatePlayerHint();
}

void BloquerController::ActivatePlayerHint() {
    if (HeroHint* hero = HeroHint::Current()) hero->ShowDialog(hintSprite, true);
}

void BloquerController::DeactivatePlayerHint() {
    if (HeroHint* hero = HeroHint::Current()) {
        SetShown(hero->GetHintObject(), false);
        hero->HideDialog();
    }
}

void BloquerController::CheckSong() {
    // The player has to be inside at the moment the song is played; a song played before entry is
    // not remembered.
    if (playerInsite && !bloquerDestroyed) BeginSequence(BreackStatue());
}

// Marks each record with this ID that is still 0, in step with StartUp, which accepts a broken
// flag on any of them.
void BloquerController::saveBloquerBroken() {
    for (BloquersSaveData& record : SaveData::current().BloquerStatus)
        if (record.BlockerID == blockerID && record.IsBroken == 0) record.IsBroken = 1;
}

engine::Routine BloquerController::BreackStatue() {
    co_await engine::WaitForEndOfFrame{};
    DeactivatePlayerHint();
    // Saved and flagged before the timed waits. A player who leaves mid-scene finds the statue
    // gone next time, and further songs or entries no longer start anything.
    saveBloquerBroken();
    bloquerDestroyed = true;
    scene.HoldHero();
    scene.HideHud();
    scene.Cover();
    co_await engine::WaitForSeconds{2.0f};

    scene.Uncover();
    if (engine::VirtualCamera* camera = cameraHighlight.Get()) {
        camera->GetObject().SetActive(true);
        // The shake lasts through the next two waits, 2.1 seconds in all, and is set back to 0
        // after the explosion.
        camera->amplitudeGain = StatueShake;
    }
    co_await engine::WaitForSeconds{1.0f};

    if (engine::Animator* statue = animStatue.Get()) statue->SetTrigger("Explote");
    co_await engine::WaitForSeconds{1.1f};

    if (engine::VirtualCamera* camera = cameraHighlight.Get()) camera->amplitudeGain = 0.0f;
    engine::Object* villager = Spawn(NPCToSave, npcPositionSong.Get());
    // Kept as a member reference because the raw pointer may be stale after a wait, and because
    // EndSequenceEarly needs to know that a villager is out.
    freedVillager = engine::Ref<engine::Object>(villager);
    if (villager && !smokeTemplate.empty())
        GetRuntime().Instantiate(smokeTemplate, villager->transform.Position());
    if (WayPoint* walk = path.Get(); walk && villager)
        if (Movement* mover = villager->GetComponent<Movement>()) walk->SetTarget(*mover);
    co_await engine::WaitForSeconds{3.0f};

    if (engine::Object* freed = freedVillager.Get())
        if (NPCController* npc = freed->GetComponent<NPCController>()) npc->GiveThanks();
    co_await engine::WaitForSeconds{1.5f};

    if (WayPoint* walk = path.Get(); walk && walk->target) walk->FollowPath();
    scene.Cover();
    co_await engine::WaitForSeconds{2.0f};

    if (engine::VirtualCamera* camera = cameraHighlight.Get()) camera->GetObject().SetActive(false);
    // The path is stopped and its target cleared before the villager is destroyed, so that it does
    // not go on driving a walker that is gone.
    if (WayPoint* walk = path.Get()) {
        walk->StopPathPath();
        walk->target.Reset();
    }
    if (engine::Object* freed = freedVillager.Get()) GetRuntime().Destroy(*freed);
    freedVillager.Reset();
    if (engine::Object* statue = instansiateBloquer.Get()) GetRuntime().Destroy(*statue);
    instansiateBloquer.Reset();
    scene.Uncover();
    scene.ShowHud();
    scene.ReleaseHero();
}

void BloquerController::ShowTool(const ItemData& tool) {
    HeroBody* hero = HeroBody::Current();
    if (!hero) return;
    engine::Animator* animator = hero->GetAnimator();
    // Every id other than the two pickaxes is handled as an axe. PutToolAway makes the same test,
    // so a new kind of tool has to be added in both.
    if (tool.id == PickaxeId || tool.id == StrongPickaxeId) {
        if (tool.id == PickaxeId)
            hero->EnablePickaxeSkill();
        else
            hero->EnablePickaxeStrongSkill();
        if (PickaxeSkill* pickaxe = hero->PickaxeSkill()) SetShown(pickaxe->pickaxeObject, true);
        if (animator) {
            animator->SetTrigger("StartPickaxing");
            animator->SetTrigger("pickaxing");
        }
        return;
    }
    hero->EnableTreeCutting();
    if (CutingTreesSkill* axe = hero->CutingTreesSkill()) SetShown(axe->AxeObject, true);
    if (animator) {
        animator->SetTrigger("chopingTriggered");
        animator->SetTrigger("chopping");
    }
}

void BloquerController::PutToolAway() {
    // Taken out of the member first, so a second call finds no tool and leaves the hero's
    // animations alone. That happens when EndSequenceEarly follows a sequence that has already
    // finished.
    const std::shared_ptr<ItemData> tool = std::move(toolInHand);
    toolInHand.reset();
    HeroBody* hero = HeroBody::Current();
    if (!tool || !hero) return;
    hero->ResetAnimations();
    if (tool->id == PickaxeId || tool->id == StrongPickaxeId) {
        if (PickaxeSkill* pickaxe = hero->PickaxeSkill()) pickaxe->DeletePickaxe();
        hero->DisablePickaxeSkill();
    } else {
        if (CutingTreesSkill* axe = hero->CutingTreesSkill()) axe->DeleteAxe();
        hero->DisableTreeCutting();
    }
}

engine::Routine BloquerController::StartDestruction(std::shared_ptr<ItemData> tool) {
    co_await engine::WaitForEndOfFrame{};
    saveBloquerBroken();
    bloquerDestroyed = true;
    scene.HoldHero();
    scene.HideHud();
    // The hero turns towards the obstacle: at x 5 with the obstacle at x 3 the hero faces left.
    // Equal positions give right.
    if (HeroBody* hero = HeroBody::Current())
        Face(hero->GetTransform().Position().x > GetTransform().Position().x ? Enums::Direction::Left
                                                                             : Enums::Direction::Right);
    // Remembered before it is shown, so an early end can still put it away.
    toolInHand = tool;
    ShowTool(*tool);
    scene.Cover();
    co_await engine::WaitForSeconds{2.0f};

    // The picture changes while the screen is covered. The remains are then seen for two seconds
    // before the second cover and the removal.
    if (engine::Object* obstacle = instansiateBloquer.Get())
        if (engine::SpriteRenderer* picture = obstacle->GetComponentInChildren<engine::SpriteRenderer>())
            picture->sprite = destroyedVisual;
    scene.Uncover();
    co_await engine::WaitForSeconds{2.0f};
    scene.Cover();
    co_await engine::WaitForSeconds{2.0f};

    // Without a companion this branch gives back screen, HUD, hero and tool itself and ends the
    // routine here.
    if (!unlockCompanion) {
        scene.Uncover();
        if (engine::Object* obstacle = instansiateBloquer.Get()) GetRuntime().Destroy(*obstacle);
        instansiateBloquer.Reset();
        scene.ShowHud();
        if (HubHud* hub = HubHud::Current()) hub->ActivatePauseWindowAndBag();
        scene.ReleaseHero();
        PutToolAway();
        co_return;
    }
    UnlockTrappedCompanion();
    if (engine::Object* obstacle = instansiateBloquer.Get()) GetRuntime().Destroy(*obstacle);
    instansiateBloquer.Reset();
    PutToolAway();
    SetShown(companionTrappedObj, false);
    // The scene's companion event takes over the covered screen and the hidden HUD.
    scene.HandOverScreen();
    eventWhenCompanionUnlocked.Invoke();
    scene.ReleaseHero();
}

void BloquerController::UnlockTrappedCompanion() {
    std::vector<CompanionSaveData>& companions = SaveData::current().CompanionSaveData;
    // A locked record is changed in place; when the loop finds none, a new one is appended,
    // unlocked and not following.
    for (CompanionSaveData& record : companions) {
        if (record.id == companionID && !record.unlocked) {
            record.unlocked = 1;
            record.isFollowing = 0;
            return;
        }
    }
    companions.push_back(CompanionSaveData{companionID, 1, 0});
}

engine::Routine BloquerController::StartConstruction() {
    // Dropped at once, so the hub's event cannot ask for this construction again.
    bridgeBuilt.Release();
    scene.Cover();
    co_await engine::WaitForSeconds{2.0f};

    SetShown(npcBridgeQuest, false);
    if (NPCController* npc = npcToAddHearts.Get()) npc->GetObject().SetActive(false);
    DeactivatePlayerHint();
    // The hero is moved behind the cover, offset along x from the place where the builder will be
    // spawned.
    if (HeroBody* hero = HeroBody::Current(); hero && npcPosition)
        hero->GetTransform().SetPosition(npcPosition->transform.Position() +
                                         engine::Vector3(HeroOffsetFromBuilder, 0.0f, 0.0f));
    scene.HoldHero();
    Face(Enums::Direction::Left);
    scene.DisableController();
    co_await engine::WaitForEndOfFrame{};

    // Saved after the first cover of two seconds; a sequence stopped before this point leaves the
    // passage unbuilt.
    saveBloquerBroken();
    bloquerDestroyed = true;
    scene.HideMenus();
    scene.HideHud();
    engine::Object* builder = Spawn(NPCToSpan, npcPosition.Get());
    // The waits below can outlast the builder, so the reference is checked and the NPCController
    // fetched again after them.
    const engine::Ref<engine::Object> builderRef(builder);
    scene.Uncover();
    co_await engine::WaitForSeconds{0.5f};

    NPCController* npc = builderRef ? builderRef->GetComponent<NPCController>() : nullptr;
    if (npc) npc->StartTalking();
    co_await engine::WaitForSeconds{4.0f};
    scene.Cover();
    co_await engine::WaitForSeconds{2.0f};

    scene.Uncover();
    npc = builderRef ? builderRef->GetComponent<NPCController>() : nullptr;
    // A scale of -1 on x mirrors the builder to face the other way for the work.
    if (builderRef) builderRef->transform.SetLocalScale({-1.0f, 1.0f, 1.0f});
    if (npc) {
        npc->StopTalking();
        if (ActiveQuestIndicador* bubble = npc->EmotionsBubble.Get()) bubble->HideDialog();
        npc->StartActivity2();
    }
    co_await engine::WaitForSeconds{4.0f};
    scene.Cover();
    co_await engine::WaitForSeconds{2.0f};

    scene.Uncover();
    npc = builderRef ? builderRef->GetComponent<NPCController>() : nullptr;
    if (npc) npc->StopTalking();
    // The unbuilt object has to go first, because ConstructableDestroyed overwrites
    // instansiateBloquer and the reference to it would be lost.
    if (engine::Object* unbuilt = instansiateBloquer.Get()) GetRuntime().Destroy(*unbuilt);
    if (engine::Object* made = builderRef.Get()) GetRuntime().Destroy(*made);
    ConstructableDestroyed();
    co_await engine::WaitForSeconds{2.5f};

    scene.EnableController();
    scene.ReleaseHero();
    scene.ShowMenus();
    scene.ShowHud();
}

void BloquerController::EndSequenceEarly() {
    // Stopped before the clean-up, so that no later step can hide or hold anything again after it
    // is given back.
    sequence.Stop();
    if (freedVillager) {
        if (WayPoint* walk = path.Get()) {
            walk->StopPathPath();
            walk->target.Reset();
        }
        freedVillager.Reset();
    }
    if (engine::VirtualCamera* camera = cameraHighlight.Get()) camera->amplitudeGain = 0.0f;
    PutToolAway();
    // The scene is a member, so its holds do not end with the routine and have to be returned
    // here.
    scene.ReleaseAll();
}

void BloquerController::OnDeactivate() {
    bridgeBuilt.Release();
    EndSequenceEarly();
}

void BloquerController::OnDestroy() {
    // Unlike bridgeBuilt, this subscription lasts through deactivation; a song played while the
    // object is inactive is turned away in BeginSequence. Its callback captures this component, so
    // it has to end here.
    songPlayed.Release();
    EndSequenceEarly();
}

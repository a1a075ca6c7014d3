/*
 * Runs the garden lesson as a chain of coroutines in which the hero's own use of a tool starts the
 * next part. ActivateTutorial starts StartSequence, which swaps the dog for a puppet under a black
 * screen and hands over to Walks, whose end starts ShovelExplanation. From there the shovel, seeds
 * and watering can events of HubStory lead through SeedExplanation and WateringExplanation to
 * Growth, which completes the flowers and starts Ending. The speaking parts share the slot
 * sequence, while the walk and the ending have their own. Between explanations no routine runs,
 * and isOnTutorial alone marks the lesson as going on.
 */
#include "cinematics/tutorials/GardeningTutorial.h"
#include "activities/garden/FlowerController.h"
#include "activities/garden/GardeningGrid.h"
#include "activities/garden/GardeningSpot.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/PlayerInput.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HeroControl.h"
#include "foundation/faces/HubDialogue.h"
#include "foundation/faces/HubHud.h"
#include "foundation/faces/HubStory.h"
#include "foundation/save/SaveData.h"
#include "foundation/ui/UIFader.h"
#include "items/bag/InventoryItem.h"
#include "items/bag/ItemsInventory.h"
#include "items/catalogue/ItemData.h"
#include "npc/villagers/NPCMainController.h"
#include "npc/villagers/NPC_Behaviours.h"
#include "player/movement/Movement.h"
#include "player/tools/ShovelSkill.h"
#include "player/tools/WateringCanSkill.h"
#include <algorithm>

namespace {

// The waits after Cover are written as separate numbers. StartSequence waits 1.0 second before it
// swaps the dog for the puppet, which is just this fade, so a longer fade needs a longer wait
// there or the swap is seen.
constexpr float FaderSeconds = 1.0f;

UIFader* Fader() {
    HubHud* hud = HubHud::Current();
    return hud ? hud->GetFadeInGame() : nullptr;
}

void Cover() {
    if (UIFader* fader = Fader()) fader->FadeIn(FaderSeconds);
}

void Uncover() {
    if (UIFader* fader = Fader()) fader->FadeOut(FaderSeconds);
}

void Menus(bool shown) {
    if (HubHud* hud = HubHud::Current())
        shown ? hud->ActivatePauseWindowAndBag() : hud->DeactivatePauseWindowAndBag();
}

void HeroInput(bool on) {
    if (HeroControl* control = HeroControl::Current())
        if (engine::PlayerInput* input = control->GetPlayerInput()) input->SetEnabled(on);
}

void HeroController(bool on) {
    HeroControl* control = HeroControl::Current();
    if (!control) return;
    // A walk key still held when the lesson takes him must not walk him off once he is let go.
    if (!on) control->MovementDirection(engine::Vector2{});
    control->SetEnabled(on);
}

void HeroInteraction(bool on) {
    if (HeroControl* control = HeroControl::Current())
        on ? control->EnablePlayerInteraction() : control->DisablePlayerInteraction();
}

// The plot the hero stands in, as the tools know it.
GardeningGrid* HeroPlot() {
    // Gives null when there is no hero, no shovel skill or no grid set on the shovel.
    // ShovelExplanation resets that grid for half a second, so callers there must ask before the
    // reset, and others fall back on the grid member.
    HeroBody* hero = HeroBody::Current();
    ShovelSkill* shovel = hero ? hero->ShovelSkill() : nullptr;
    return shovel ? shovel->gardeningGrid.Get() : nullptr;
}

void SetActive(const engine::Ref<engine::Object>& object, bool active) {
    if (engine::Object* o = object.Get()) o->SetActive(active);
}

} // namespace

void GardeningTutorial::OnStart() {
    // The older quest's reward of the shovel raises this.
    if (HubStory* hub = HubStory::Current())
        gardeningEvent = hub->GetTutorialGardening().Subscribe([this] { ActivateTutorial(); });
}

void GardeningTutorial::ActivateTutorial() {
    // Three guards cover different times: the running sequence covers the opening before
    // isOnTutorial is set, the flag covers the pauses in which the hero works and no routine runs,
    // and the saved value covers a lesson already finished.
    if (isOnTutorial || sequence.IsRunning() || SaveData::current().isTutorialGardeningCompleted != 0) return;
    if (HeroBody* hero = HeroBody::Current()) hero->ResetNpcNameToInteract();
    // The scene may set the dog's controller beforehand; the search by id is the fallback. If it
    // finds nothing the reference stays empty, and the steps that use the dog are skipped one by
    // one while the lesson goes on.
    if (!mindyLouMainController)
        if (engine::Object* dog = GetRuntime().Find(SpeakerId))
            mindyLouMainController = engine::Ref<NPCMainController>(dog->GetComponent<NPCMainController>());
    sequence = StartRoutine(StartSequence());
}

engine::Routine GardeningTutorial::StartSequence() {
    Menus(false);
    if (NPCMainController* dog = mindyLouMainController.Get()) dog->IsOnCinematicRoutine(true);
    engine::Log::Info("GardeningTutorial", &GetObject());
    HeroInteraction(false);
    HeroController(false);
    hold.Hold(StartKey);
    Cover();
    co_await engine::WaitForSeconds{1.0f};

    // By now the fade has had its full second, so the real dog leaves and the puppet appears
    // behind a black screen.
    if (NPCMainController* dog = mindyLouMainController.Get()) dog->GetObject().SetActive(false);
    SetActive(mindyLouNPC, true);
    Uncover();
    co_await engine::WaitForSeconds{1.0f};

    isOnTutorial = true;
    co_await engine::WaitForSeconds{1.0f};

    SetBubble(false, nullptr);
    // The speed is stored before it is overwritten, because RestoreHero gives this value back at
    // the end.
    if (HeroControl* control = HeroControl::Current()) {
        initialSpeedPlayer = control->GetIniSpeed();
        control->SetNormalSpeed(heroSpeed);
    }
    initialSpeedNpc = puppetSpeed;
    hold.Release();
    // The three switches are set once more after the hold is released, so that the hero stays off
    // during the walk whatever the release has given back.
    HeroInput(false);
    HeroInteraction(false);
    HeroController(false);
    FollowInitialPaths();
}

void GardeningTutorial::FollowInitialPaths() {
    walking = StartRoutine(Walks());
}

// Moves both actors at constant speed and lasts as long as the longer walk. With Zad 6 units from
// his goal and the puppet 4.4 from hers, he needs 6 / 2.0 = 3 seconds and the puppet 4.4 / 2.2 =
// 2, so the loop runs 3 seconds and the puppet stands at its goal for the last one. It has its own
// slot because its last call puts a new routine into sequence.
engine::Routine GardeningTutorial::Walks() {
    HeroBody* hero = HeroBody::Current();
    float heroSeconds = 0.0f;
    if (hero) {
        heroSeconds = engine::Vector3::Distance(hero->GetTransform().Position(), zadWalkTo) / heroSpeed;
        hero->MoveCharacterToPosition(zadWalkTo, heroSeconds);
    }
    engine::Object* puppet = mindyLouNPC.Get();
    // Without a puppet the start equals the goal, which makes the distance and the time 0. The
    // test for a positive time below then avoids dividing by zero, and with no hero either the
    // loop is skipped and the explanation starts at once.
    const engine::Vector3 from = puppet ? puppet->transform.Position() : puppetWalkTo;
    const float puppetSeconds = engine::Vector3::Distance(from, puppetWalkTo) / puppetSpeed;
    float elapsed = 0.0f;
    while (elapsed < std::max(heroSeconds, puppetSeconds)) {
        co_await engine::NextFrame{};
        elapsed += engine::Time::DeltaTime();
        if (engine::Object* p = mindyLouNPC.Get())
            p->transform.SetPosition(engine::Vector3::Lerp(
                from, puppetWalkTo, puppetSeconds > 0.0f ? std::min(elapsed / puppetSeconds, 1.0f) : 1.0f));
    }
    // The end of the walk is the scene's binding to the explanation.
    MindyLouArrived();
}

void GardeningTutorial::MindyLouArrived() {
    sequence = StartRoutine(ShovelExplanation());
}

engine::Routine GardeningTutorial::ShovelExplanation() {
    SetActive(collidersTutorial, true);
    // The plot the hero stands in is marked before the shovel's grid is reset below, since
    // HeroPlot finds it through that grid. The second line marks the lesson's own grid, which may
    // be the same one; setting the flag twice does no harm.
    if (GardeningGrid* plot = HeroPlot()) plot->isOnTutorial = true;
    if (GardeningGrid* plot = grid.Get()) plot->isOnTutorial = true;
    HeroBody* hero = HeroBody::Current();
    if (hero) {
        hero->DisableShovel();
        hero->SetInGardeningArea(false);
        if (ShovelSkill* shovel = hero->ShovelSkill()) shovel->gardeningGrid.Reset();
        hero->DisableWatering();
        if (WateringCanSkill* can = hero->WateringCanSkill()) can->gardeningGrid.Reset();
        if (::Movement* mover = hero->Movement()) mover->ExternalChangeDirection(Enums::Direction::Right);
    }
    // Control comes back without movement: Zad can use his tools but not walk away from the plot.
    // Movement stays off until RestoreHero.
    HeroController(true);
    if (HeroControl* control = HeroControl::Current()) control->DisablePlayerMovement();
    co_await engine::WaitForSeconds{0.5f};

    // The hero is looked up again because the pointer from before the wait may be stale. Both
    // tools now get the lesson's grid, whatever plot they knew before.
    if ((hero = HeroBody::Current())) {
        hero->EnableShovel();
        hero->SetInGardeningArea(true);
        if (ShovelSkill* shovel = hero->ShovelSkill()) shovel->gardeningGrid = grid;
        hero->EnableWaterind();
        if (WateringCanSkill* can = hero->WateringCanSkill()) can->gardeningGrid = grid;
    }
    SetBubble(true, shovelItem);
    co_await engine::WaitForSeconds{1.0f};

    talkHold.Hold(ShovelKey);
    co_await PolledLine("DogGerman_GardeningTutorial_01");
    co_await PolledLine("DogGerman_GardeningTutorial_02");
    if (HubDialogue* box = HubDialogue::Current()) box->CloseNPCDialog();
    co_await engine::WaitForSeconds{1.0f};
    co_await PolledLine("DogGerman_GardeningTutorial_03");
    if (HubDialogue* box = HubDialogue::Current()) box->CloseNPCDialog();
    SelectTool(shovelItem, 1);
    Menus(true);
    talkHold.Release();
    HeroInput(true);
    // Subscribing is the last step, so a use of the shovel counts once the tool is in hand and the
    // input is back. The routine then ends, and the lesson waits for the event.
    if (HubStory* hub = HubStory::Current())
        shovelHook = hub->GetShovelUsedOnTutorialGardening().Subscribe([this] { ShovelUsed(); });
}

void GardeningTutorial::ShovelUsed() {
    sequence = StartRoutine(SeedExplanation());
}

engine::Routine GardeningTutorial::SeedExplanation() {
    Menus(false);
    SetBubble(false, nullptr);
    HeroInput(false);
    co_await engine::WaitForSeconds{1.0f};
    SetBubble(true, seedsItem);
    co_await PolledLine("DogGerman_GardeningTutorial_04");
    if (HubDialogue* box = HubDialogue::Current()) box->CloseNPCDialog();
    Menus(true);
    SelectTool(seedsItem, seedsGiven);
    HeroInput(true);
    if (HubStory* hub = HubStory::Current())
        seedsHook = hub->GetSeedsUsedOnTutorialGardening().Subscribe([this] { SeedsUsed(); });
}

void GardeningTutorial::SeedsUsed() {
    sequence = StartRoutine(WateringExplanation());
}

engine::Routine GardeningTutorial::WateringExplanation() {
    Menus(false);
    SetBubble(false, nullptr);
    HeroInput(false);
    co_await engine::WaitForSeconds{1.0f};
    SetBubble(true, wateringCanItem);
    co_await PolledLine("DogGerman_GardeningTutorial_05");
    co_await PolledLine("DogGerman_GardeningTutorial_06");
    if (HubDialogue* box = HubDialogue::Current()) box->CloseNPCDialog();
    Menus(true);
    SelectTool(wateringCanItem, 1);
    HeroInput(true);
    if (HubStory* hub = HubStory::Current())
        wateringHook = hub->GetWateringCanUsedOnTutorialGardening().Subscribe([this] { GrowPlant(); });
}

void GardeningTutorial::GrowPlant() {
    sequence = StartRoutine(Growth());
}

engine::Routine GardeningTutorial::Growth() {
    Menus(false);
    co_await PolledLine("DogGerman_GardeningTutorial_07");
    co_await PolledLine("DogGerman_GardeningTutorial_08");
    if (HubDialogue* box = HubDialogue::Current()) box->CloseNPCDialog();
    co_await engine::WaitForSeconds{1.0f};
    Cover();
    // The cover takes 1 second of these 3, so the plants change about 2 seconds after the screen
    // has gone black.
    co_await engine::WaitForSeconds{3.0f};
    Menus(true);
    // The plot the hero stands in comes first, and the lesson's grid stands in when he has none.
    // Spots that are gone or hold no flower are passed over.
    if (GardeningGrid* plot = HeroPlot() ? HeroPlot() : grid.Get())
        for (const engine::Ref<GardeningSpot>& spot : plot->spots)
            if (GardeningSpot* s = spot.Get())
                if (FlowerController* flower = s->flower.Get()) flower->CompleteFlower();
    co_await engine::WaitForEndOfFrame{};
    EndTutorial();
    // Started in the same frame as the ending's cover and written after it: the screen clears.
    Uncover();
}

// Ending gets a slot of its own because this is called from inside Growth, which still occupies
// sequence and has a step left to do. Stopping first means a second call restarts the ending and
// does not run two at once.
void GardeningTutorial::EndTutorial() {
    ending.Stop();
    ending = StartRoutine(Ending());
}

engine::Routine GardeningTutorial::Ending() {
    if (NPCMainController* dog = mindyLouMainController.Get())
        if (NPC_Behaviours* schedule = dog->GetObject().GetComponent<NPC_Behaviours>())
            schedule->ChangeBehaviourSet(1, false);
    engine::Log::Info("Tutorial ended", &GetObject());
    SetActive(collidersTutorial, false);
    if (engine::Object* bubble = puppetBubble.Get()) {
        const auto& children = bubble->transform.Children();
        if (children.size() > 1) children[1]->GetObject().SetActive(true);
        if (!children.empty()) children[0]->GetObject().SetActive(false);
    }
    if (GardeningGrid* plot = HeroPlot()) plot->isOnTutorial = false;
    if (GardeningGrid* plot = grid.Get()) plot->isOnTutorial = false;
    EmptyHooks();
    SetActive(mindyLouNPC, false);
    Cover();
    co_await engine::WaitForSeconds{1.0f};
    co_await engine::WaitForSeconds{2.0f};
    // The puppet is already inactive but keeps its transform, so the real dog can be put where the
    // puppet stood while still hidden. The dog is shown later, after the screen has cleared.
    if (NPCMainController* dog = mindyLouMainController.Get())
        if (engine::Object* puppet = mindyLouNPC.Get())
            dog->GetTransform().SetPosition(puppet->transform.Position());
    co_await engine::WaitForSeconds{1.0f};
    Uncover();
    co_await engine::WaitForSeconds{1.0f};
    if (NPCMainController* dog = mindyLouMainController.Get()) {
        dog->IsOnCinematicRoutine(false);
        dog->GetObject().SetActive(true);
    }
    RestoreHero();
    Menus(true);
    if (HeroBody* hero = HeroBody::Current()) hero->ResetNpcNameToInteract();
    // Cleared last, so that a deactivation anywhere in the waits above still finds it set and
    // OnDeactivate does the cleaning up.
    isOnTutorial = false;
}

void GardeningTutorial::RestoreHero() {
    SaveData::current().isTutorialGardeningCompleted = 1;
    if (HeroControl* control = HeroControl::Current()) {
        // A stored speed of 0 means none was taken, and the hero's initial speed is used in its
        // place.
        control->SetNormalSpeed(initialSpeedPlayer > 0.0f ? initialSpeedPlayer : control->GetIniSpeed());
        control->SetEnabled(true);
        control->EnablePlayerMovement();
        control->EnablePlayerInteraction();
        if (engine::PlayerInput* input = control->GetPlayerInput()) input->SetEnabled(true);
    }
}

// Shows one line and waits for the player to confirm it. It leaves the box open, so lines in a
// row, such as 05 and 06, follow without a gap and the caller closes the box after the last.
// Without a dialogue box it returns at once and the lesson goes on silently. The key is taken by
// value so that the coroutine owns it across its waits.
engine::Routine GardeningTutorial::PolledLine(std::string key) {
    HubDialogue* box = HubDialogue::Current();
    if (!box) co_return;
    box->OpenNPCDialog(mindyLouHeadSprite, SpeakerId, key);
    co_await engine::WaitForSeconds{lineArrowSeconds};
    if ((box = HubDialogue::Current())) {
        box->NPCDialogShowNextArrow();
        co_await box->WaitForInputAndCheckDialogue();
    }
}

void GardeningTutorial::SelectTool(const std::shared_ptr<ItemData>& item, int quantity) {
    HeroBody* hero = HeroBody::Current();
    ItemsInventory* bag = hero ? hero->GetInventory() : nullptr;
    if (!item || !bag) return;
    // The quantity counts just for an item the bag lacks: missing seeds are added as 3, and a
    // quantity of 0 would be raised to 1. An item already there is left at its present number.
    // When the bag refuses, the method returns without selecting anything or touching the plots.
    if (!bag->ContainsItemData(item.get())) {
        // Without it the lesson would wait for ever behind its walls.
        if (!bag->AddItem(item, std::max(quantity, 1), false, false)) {
            engine::Log::Warning("The bag cannot take the " + item->name + " of the garden lesson.",
                                 &GetObject());
            return;
        }
        engine::Log::Info("The dog hands Zad the " + item->name, &GetObject());
    }
    if (std::shared_ptr<InventoryItem> entry = bag->GetItemByItemData(item.get())) {
        hero->SetCurrentSelectedItem(entry);
        hero->GetChangedItemSelected().Invoke();
    }
    if (GardeningGrid* plot = HeroPlot()) plot->setTriggered(false);
    if (GardeningGrid* plot = grid.Get()) plot->setTriggered(false);
}

void GardeningTutorial::SetBubble(bool shown, const std::shared_ptr<ItemData>& picture) {
    engine::Object* bubble = puppetBubble.Get();
    if (!bubble) return;
    const auto& children = bubble->transform.Children();
    // At most the first two children are switched, and fewer are accepted. Hiding leaves the last
    // picture in place, so callers pass a new one when they show the bubble again.
    for (std::size_t i = 0; i < children.size() && i < 2; ++i)
        children[i]->GetObject().SetActive(shown);
    if (shown && picture)
        if (engine::SpriteRenderer* look = reactionContainer.Get()) look->sprite = picture->sprite;
}

void GardeningTutorial::EmptyHooks() {
    shovelHook.Release();
    seedsHook.Release();
    wateringHook.Release();
    if (HubStory* hub = HubStory::Current()) {
        hub->GetShovelUsedOnTutorialGardening().Clear();
        hub->GetSeedsUsedOnTutorialGardening().Clear();
        hub->GetWateringCanUsedOnTutorialGardening().Clear();
    }
}

void GardeningTutorial::OnDeactivate() {
    sequence.Stop();
    walking.Stop();
    hold.Release();
    talkHold.Release();
    // RestoreHero also writes the completed flag, so a lesson cut short from here on counts as
    // done and ActivateTutorial will refuse it afterwards.
    if (!isOnTutorial) return;
    ending.Stop();
    isOnTutorial = false;
    EmptyHooks();
    RestoreHero();
    Menus(true);
}

/*
 * Runs fishing at one stretch of water, from the hero stepping in to the catch being recorded. The
 * trigger callbacks keep `activeCane` and `activePrices` in step with the selected rod, and the
 * rods' events then drive the cast: a thrown hook starts CatchFish, a started pull cancels it, and
 * a pulled hook ends the cast. GetFish rolls on the active table and checks the bag before
 * anything bites. OnCatchStored does the recording, and ShowCinematic ends a cast early to release
 * a character.
 */
#include "activities/fishing/FishingArea.h"
#include "activities/fishing/FishesNPCReleasedController.h"
#include "activities/fishing/FishingRod.h"
#include "activities/fishing/FishingSkill.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider2D.h"
#include "engine/video/PlayableDirector.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HeroControl.h"
#include "foundation/faces/HeroHint.h"
#include "foundation/faces/HubHud.h"
#include "foundation/faces/HubStory.h"
#include "foundation/faces/HubWindows.h"
#include "foundation/faces/HubWorld.h"
#include "foundation/save/SaveData.h"
#include "items/bag/InventoryItem.h"
#include "items/bag/ItemsInventory.h"
#include "items/catalogue/ItemData.h"
#include "items/pickups/ItemSource.h"
#include "screens/journal/FishesController.h"
#include "world/hours/TimeController.h"
#include <algorithm>

namespace {

bool IsHero(const engine::Collider2D& other) {
    return other.GetObject().CompareTag("Player");
}

// Answers 0 for no hero, no selection or an entry without an item. No rod has that id, so callers
// simply see "not a rod".
int SelectedItemId() {
    HeroBody* hero = HeroBody::Current();
    const std::shared_ptr<InventoryItem> selected = hero ? hero->GetCurrentSelectedItem() : nullptr;
    return selected && selected->Item() ? selected->Item()->id : 0;
}

bool IsRod(int itemId) {
    return itemId == FishingArea::NormalRodId || itemId == FishingArea::ProRodId ||
           itemId == FishingArea::BasicRodId;
}

// Hours 7 to 19 inclusive use the day weight: 19 is still day, 20 and 6 are night.
float Weight(const FishingArea::Reward& reward, int hour) {
    return FishingArea::IsDayHour(hour) ? reward.probabilityDay : reward.probabilityNight;
}

} // namespace

void FishingArea::OnStart() {
    // All three rigs are wired up front, whichever rod is held later, and a rig that is not set is
    // skipped. The handlers do not learn which rig spoke; they work through `activeCane`.
    for (const engine::Ref<FishingRod>& rig : {cane, normalCane, canePro}) {
        FishingRod* rod = rig.Get();
        if (!rod) continue;
        rod->DisableRod();
        rigEvents.push_back(rod->HookThrowed.Subscribe([this] { OnFishingStarted(); }));
        rigEvents.push_back(rod->HookPulled.Subscribe([this] { OnFishingFinished(); }));
        rigEvents.push_back(rod->PullStarted.Subscribe([this] { OnFishingInterrupted(); }));
        rigEvents.push_back(rod->CatchStored.Subscribe(
            [this](const std::shared_ptr<ItemData>& item) { OnCatchStored(item); }));
    }
    HubWorld* world = HubWorld::Current();
    // With no world the reference stays empty, and RouletteGift falls back to a fixed hour.
    timeController = engine::Ref<TimeController>(world ? world->GetTimeController() : nullptr);
    if (world) world->SetRoomSaveIndex(RoomIndex);
    const SaveData& save = SaveData::current();
    // The saved flags only switch the characters on here; when a flag is 0 the object is left as
    // the scene has it.
    if (engine::Object* fish = fishNpc.Get(); fish && save.npcFishFree != 0) fish->SetActive(true);
    if (engine::Object* slug = babosaNpc.Get(); slug && save.npcBabosaFree != 0) slug->SetActive(true);
}

// Pairs with OnDeactivate, which releases the subscription, so the director is listened to only
// while this component is active.
void FishingArea::OnActivate() {
    if (engine::PlayableDirector* director = cutSceneDirector.Get())
        directorStopped = director->stopped.Subscribe(
            [this](engine::PlayableDirector& which) { OnFishCinematicStopped(which); });
}

void FishingArea::OnDeactivate() {
    directorStopped.Release();
}

void FishingArea::OnTriggerEnter2D(engine::Collider2D& other) {
    if (IsHero(other)) OnPlayerEntered();
}

void FishingArea::OnTriggerStay2D(engine::Collider2D& other) {
    if (IsHero(other)) OnPlayerStay();
}

void FishingArea::OnTriggerExit2D(engine::Collider2D& other) {
    if (IsHero(other)) OnPlayerExit();
}

// When the selected item is no rod, the rig and table chosen before are left untouched.
bool FishingArea::ChooseRod() {
    const int itemId = SelectedItemId();
    FishingRod* rig = nullptr;
    const std::vector<Reward>* prices = nullptr;
    const char* rodName = "";
    if (itemId == NormalRodId) {
        rodName = "Normal Rod";
        rig = normalCane.Get();
        prices = isItBeach ? &pricesNormalRodBeach : &pricesNormalRodLake;
    } else if (itemId == ProRodId) {
        rodName = "Pro Rod";
        rig = canePro.Get();
        prices = isItBeach ? &pricesProRodBeach : &pricesProRodLake;
    } else if (itemId == BasicRodId) {
        rodName = "Basic Rod";
        rig = cane.Get();
        prices = isItBeach ? &pricesBasicRodBeach : &pricesBasicRodLake;
    } else {
        return false;
    }
    // The stay report comes every physics step; the log names a rod only when it changes.
    if (rig != activeCane.Get() || prices != activePrices) engine::Log::Info(rodName, &GetObject());
    activeCane = engine::Ref<FishingRod>(rig);
    activePrices = prices;
    return true;
}

// Also called by OnPlayerStay, so everything below the `isInside` test runs once per visit, while
// the mobile button is asked for on each call.
void FishingArea::OnPlayerEntered() {
    if (!IsRod(SelectedItemId())) return;
    if (HubHud* hud = HubHud::Current()) hud->ShowFishingMobileButton();
    if (isInside) return;
    isInside = true;
    if (HubHud* hud = HubHud::Current()) hud->DeactivatePauseWindowAndBag();
    ChooseRod();
    if (HeroBody* hero = HeroBody::Current()) hero->EnableFishing(activeCane.Get());
    if (HeroHint* hint = HeroHint::Current()) hint->ShowDialogUseItem();
    PlayerEntered.Invoke();
}

// Covers a hero who selects or swaps a rod while already standing here, which the enter event
// alone would miss.
void FishingArea::OnPlayerStay() {
    HeroControl* control = HeroControl::Current();
    // While the hero's control lists any action in progress, the rig and table are not swapped.
    if (control && !control->GetCurrentPlayerActionsCalls().empty()) return;
    if (!IsRod(SelectedItemId())) return;
    // Kept because ChooseRod overwrites `activeCane`. A hero not yet marked inside is skipped
    // below, as OnPlayerEntered hands him the rig itself.
    FishingRod* before = activeCane.Get();
    ChooseRod();
    // Handing the same rig again every physics step would stop the hero's interaction each time.
    if (isInside && activeCane.Get() != before)
        if (HeroBody* hero = HeroBody::Current()) hero->EnableFishing(activeCane.Get());
    OnPlayerEntered();
}

void FishingArea::OnPlayerExit() {
    // During the cinematic the exit is ignored entirely, so the rig, table and inside flag survive
    // it.
    if (isOnCatchFishCinematic) return;
    if (HubHud* hud = HubHud::Current()) hud->ActivatePauseWindowAndBag();
    isInside = false;
    if (HeroBody* hero = HeroBody::Current()) hero->DisableFishing();
    activeCane = {};
    activePrices = nullptr;
    if (HubHud* hud = HubHud::Current()) hud->HideFishingMobileButton();
    if (HeroHint* hint = HeroHint::Current()) hint->HideDialog();
    engine::Log::Info("FishingArea: the hero leaves the fishing spot", &GetObject());
    PlayerExit.Invoke();
}

// The origin is the centre of the area, not a corner: an origin x of 10 with a width of 2 gives
// points from 9 to 11.
engine::Vector3 FishingArea::GetPointInsideArea() const {
    const float halfWidth = fishingAreaSize.x / 2.0f;
    const float halfHeight = fishingAreaSize.y / 2.0f;
    return {engine::Random::Range(fishingAreaOrigin.x - halfWidth, fishingAreaOrigin.x + halfWidth),
            engine::Random::Range(fishingAreaOrigin.y - halfHeight, fishingAreaOrigin.y + halfHeight), 0.0f};
}

void FishingArea::OnFishingStarted() {
    FishingRod* rig = activeCane.Get();
    if (!rig) return;
    rig->targetPoint = GetPointInsideArea();
    hold.Hold(HeroControl::Current());
    // Clears what an earlier cast may have left, so a frog that was hooked but never stored is not
    // credited to this cast's catch.
    frogOnHook = false;
    HookThrowed.Invoke();
    StartRoutine(CatchFish());
    if (HeroHint* hint = HeroHint::Current()) hint->HideDialog();
}

// Waits a random time, then settles the bite. A pull that starts during the wait stops this
// routine through OnFishingInterrupted, and then nothing is rolled.
engine::Routine FishingArea::CatchFish() {
    const float delay = engine::Random::Range(minFishingDuration, maxFishingDuration);
    float elapsed = 0.0f;
    while (delay > elapsed)
        elapsed += co_await engine::NextFrame{};
    // The bag is asked before anything bites: a catch it cannot take never reaches the hook.
    engine::Object* caught = GetFish();
    if (caught) {
        engine::Log::Info("FishingArea: " + caught->name + " bites", &GetObject());
        FishCatched.Invoke();
    }
    // The rig is told even when nothing was caught; null stands for an empty hook.
    if (FishingRod* rig = activeCane.Get()) rig->OnFishCatched(caught);
}

// Reached from inside GetFish, so the pull is requested before CatchFish reports the empty hook to
// the rig.
void FishingArea::BagRefusedCatch() {
    engine::Log::Info("FishingArea: the bag is full; the hook comes back empty", &GetObject());
    if (HeroHint* hint = HeroHint::Current()) hint->ShakeFullBagDialog();
    // The cast ends at once, as a pull of the empty hook.
    HeroBody* hero = HeroBody::Current();
    if (FishingSkill* fishing = hero ? hero->FishingSkill() : nullptr) fishing->StartPulling();
}

// Null has two causes, a missing template or a bag without room, and GetFish tells them apart by
// asking for the template again. The object has to be made first because its item is read from its
// ItemSource; a refused one is destroyed here.
engine::Object* FishingArea::MakeCatch(const std::string& templateName, ItemsInventory* bag) {
    engine::Object* made =
        GetRuntime().HasTemplate(templateName) ? engine::Instantiate(templateName) : nullptr;
    if (!made) {
        engine::Log::Warning("FishingArea: no catch template \"" + templateName + "\"; nothing bites",
                             &GetObject());
        return nullptr;
    }
    ItemSource* source = made->GetComponent<ItemSource>();
    const ItemData* item = source ? source->Item() : nullptr;
    // With no bag or no item there is nothing to check, and the catch stands.
    if (item && bag && !bag->CanAddItem(*item, 1)) {
        engine::Destroy(*made);
        return nullptr;
    }
    return made;
}

// The frog is due when it has not been collected, a template is set, and this area's tower has a
// record whose statue was shown.
bool FishingArea::ToyFrogDue() const {
    const SaveData& save = SaveData::current();
    if (save.toyFrogFishingCollected != 0 || toyFrogTemplate.empty()) return false;
    return std::any_of(
        save.Dungeonquest.begin(), save.Dungeonquest.end(),
        [this](const TowerQuestSaveData& r) { return r.ID == towerIndex && r.ShowedStatue != 0; });
}

engine::Object* FishingArea::GetFish() {
    HeroBody* hero = HeroBody::Current();
    ItemsInventory* bag = hero ? hero->GetInventory() : nullptr;
    // The frog goes ahead of the roulette and ignores the rod's table, so it can bite even when
    // that table is empty.
    if (ToyFrogDue()) {
        // A refused frog stays due; the roulette may still land on a stack the bag has room on.
        if (engine::Object* frog = MakeCatch(toyFrogTemplate, bag)) {
            // Only marks the hook. The save changes in OnCatchStored, so a frog lost on the way
            // stays due.
            frogOnHook = true;
            return frog;
        }
    }
    if (!activePrices || activePrices->empty()) {
        engine::Log::Warning("FishingArea: the rod's table is empty; nothing bites", &GetObject());
        return nullptr;
    }
    // The emptiness test above is needed because RouletteGift answers 0 for an empty table as
    // well.
    const Reward& reward = (*activePrices)[static_cast<std::size_t>(RouletteGift())];
    engine::Object* fish = MakeCatch(reward.price, bag);
    if (!fish) {
        // The template exists, so the null came from the bag, and the player is shown why. A
        // missing template was already logged by MakeCatch.
        if (GetRuntime().HasTemplate(reward.price)) BagRefusedCatch();
        return nullptr;
    }
    if (engine::AudioSource* fight = fishFightAudioSource.Get()) fight->Play();
    return fish;
}

void FishingArea::OnCatchStored(const std::shared_ptr<ItemData>& item) {
    if (!item) return;
    HubWindows* windows = HubWindows::Current();
    if (FishesController* fishes = windows ? windows->GetFishesController() : nullptr) {
        fishes->TrapFish(item);
        engine::Log::Info("FishingArea: " + item->name + " is in the fish journal", &GetObject());
    } else {
        engine::Log::Warning("FishingArea: no fish registry in the hub; " + item->name + " is not recorded",
                             &GetObject());
    }
    // The frog counts as collected only at this point, with the catch already in the bag.
    if (frogOnHook) {
        SaveData::current().toyFrogFishingCollected = 1;
        frogOnHook = false;
    }
    CheckIfFirstFish();
}

float FishingArea::TotalWeight(const std::vector<Reward>& prices, int hour) {
    float total = 0.0f;
    for (const Reward& reward : prices)
        total += Weight(reward, hour);
    return total;
}

// Weights need not add up to 1. With day weights 5, 3 and 2 at hour 10, a roll of 6 passes 5 and
// stops at 8, giving index 1. An empty table, or a roll above the total, gives 0.
int FishingArea::RouletteIndex(const std::vector<Reward>& prices, int hour, float roll) {
    float running = 0.0f;
    for (std::size_t i = 0; i < prices.size(); ++i) {
        running += Weight(prices[i], hour);
        if (running >= roll) return static_cast<int>(i);
    }
    return 0;
}

int FishingArea::RouletteGift() const {
    if (!activePrices) return 0;
    const TimeController* clock = timeController.Get();
    // The hour is read once and passed to both calls, so the total and the running sum use the
    // same weights. Without a clock it counts as noon and takes the day weights.
    const int hour = clock ? clock->CurrentHours() : 12;
    const float total = TotalWeight(*activePrices, hour);
    return RouletteIndex(*activePrices, hour, engine::Random::Range(0.0f, total));
}

// Shared by a normal finish and by ShowCinematic, so both stop the fight sound, announce the pull
// and give the hero back his control.
void FishingArea::EndOfCast() {
    if (engine::AudioSource* fight = fishFightAudioSource.Get()) fight->Stop();
    HookPulled.Invoke();
    hold.Release();
}

void FishingArea::OnFishingFinished() {
    EndOfCast();
}

// Cancels the pending bite so that no fish arrives once the pull has begun. The hold and the sound
// are left to OnFishingFinished.
void FishingArea::OnFishingInterrupted() {
    StopAllRoutines();
}

// Releases one character per call, at beaches only: the fish first, and the slug once the fish is
// free and the chapter is 6. In all other cases it returns without touching the cast.
void FishingArea::ShowCinematic() {
    if (!isItBeach) return;
    SaveData& save = SaveData::current();
    engine::Object* cinematic = nullptr;
    if (save.npcFishFree == 0) {
        cinematic = cinematicObject.Get();
        if (engine::Object* fish = fishNpc.Get()) fish->SetActive(true);
    } else if (save.npcBabosaFree == 0 && save.currentChapter == 6) {
        cinematic = cinematicObjectBabosa.Get();
    } else {
        return;
    }
    // Set before EndOfCast announces the pull, so an exit reported from then on is ignored until
    // EndCinematic.
    isOnCatchFishCinematic = true;
    EndOfCast();
    StopAllRoutines();
    // Neither flag has been written here yet, so this test matches the choice made above. Each
    // flag is set only after its cinematic is switched on.
    if (save.npcFishFree == 0) {
        if (cinematic) cinematic->SetActive(true);
        save.npcFishFree = 1;
    } else {
        if (cinematic) cinematic->SetActive(true);
        save.npcBabosaFree = 1;
    }
    // Comes after the flags are written, because Unlock reads them from the save.
    if (FishesNPCReleasedController* released = fishesNPCReleasedController.Get()) released->Unlock();
}

void FishingArea::OnFishCinematicStopped(engine::PlayableDirector& director) {
    if (&director != cutSceneDirector.Get()) return;
    if (engine::Object* fish = fishNpc.Get()) fish->SetActive(true);
    SaveData& save = SaveData::current();
    // Found or appended: a second stop must not leave two records of the release.
    auto found = std::find_if(save.Dungeonquest.begin(), save.Dungeonquest.end(),
                              [](const TowerQuestSaveData& r) { return r.ID == FishReleasedRecordId; });
    if (found == save.Dungeonquest.end()) {
        save.Dungeonquest.push_back({});
        // Appending may move the vector's storage, so the iterator is taken afresh.
        found = std::prev(save.Dungeonquest.end());
    }
    // Each field is written whether the record was found or new, so both paths end with the same
    // contents.
    found->ID = FishReleasedRecordId;
    found->QuestName.clear();
    found->IsItDone = 1;
    found->ShowedStatue = 1;
    found->ItemColected = 1;
    save.npcFishFree = 1;
    engine::Log::Info("FishingArea: the fish character is free", &GetObject());
    if (engine::Object* cinematic = cinematicObject.Get()) cinematic->SetActive(false);
    if (FishesNPCReleasedController* released = fishesNPCReleasedController.Get()) released->Unlock();
}

void FishingArea::CheckIfFirstFish() {
    SaveData& save = SaveData::current();
    HubStory* story = HubStory::Current();
    // If the story reports no new fish yet, the flag stays 0 and a later catch asks again. Once it
    // is set, the journal highlight is not repeated.
    if (save.firstFishRegistered != 0 || !story || !story->GetNewFishFished()) return;
    save.firstFishRegistered = 1;
    story->HighlightJournalElementNewFish();
}

/*
 * Runs the wardrobe mirror: opening it rebuilds the outfit lists with their unlock flags, fills a
 * tab's slots one page at a time, and ties each unlocked slot's click to a choice. A choice goes
 * through Choose to a Change method, which sets the sprite on the character's clothing component
 * and writes the matching number into its record. Closing therefore only makes sure the records
 * exist, logs them and hands control back. Swapping characters queues two walks that OnFrame moves
 * along, with the swap button off until both are over.
 */
#include "activities/wardrobe/DisplayZadClothing.h"
#include "activities/wardrobe/CompanionClothing.h"
#include "activities/wardrobe/ZadClothing.h"
#include "activities/wardrobe/ZadClothingInfo.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/audio/AudioManagerController.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HubHud.h"
#include "foundation/save/SaveData.h"
#include "foundation/ui/UIFocus.h"
#include "foundation/util/ShowObject.h"
#include "npc/companion/NPCFollower.h"
#include "player/movement/Movement.h"
#include <algorithm>

namespace {

// Lives as long as the program, so ListOf can return a reference to it when there is no list.
const std::vector<OutfitData> NoOutfits;

std::shared_ptr<engine::Sprite> PictureFor(DisplayZadClothing::Tab tab, const OutfitData& outfit) {
    switch (tab) {
    case DisplayZadClothing::Tab::Boots:
        return outfit.bootSprite;
    case DisplayZadClothing::Tab::Hats:
        return outfit.hatSprite;
    case DisplayZadClothing::Tab::Extras:
        return outfit.extraSprite;
    default:
        return outfit.torsoSprite;
    }
}

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

} // namespace

void DisplayZadClothing::OnStart() {
    Show(switchCharacterUI, false);
    StartRoutine(LoadLater());
}

engine::Routine DisplayZadClothing::LoadLater() {
    co_await engine::WaitForSeconds{0.5f};
    LoadOutfits();
}

// Runs after the start's delay and again at every opening, so a hero, a follower or an unlock that
// came in between is picked up.
void DisplayZadClothing::LoadOutfits() {
    zadEyesSprites = engine::Resources::LoadAll<engine::Sprite>(ZadClothing::EyesFolder);
    if (HeroBody* hero = HeroBody::Current()) {
        playerTransform = engine::Ref<engine::Object>(&hero->GetObject());
        if (ZadClothing* clothes = hero->GetClothingSystem())
            zadClothingSystem = engine::Ref<ZadClothing>(clothes);
    }
    if (companion) Show(switchCharacterUI, true);
    if (NPCFollower* follower = NPCFollower::Instance();
        follower && follower->GetObject().ActiveInHierarchy() && follower->Enabled()) {
        companion = engine::Ref<NPCFollower>(follower);
        companionTransform = engine::Ref<engine::Object>(&follower->GetObject());
        if (engine::Animator* puppet = follower->GetCurrentPuppet())
            if (CompanionClothing* clothes = puppet->GetObject().GetComponent<CompanionClothing>())
                companionClothingSystem = engine::Ref<CompanionClothing>(clothes);
    }
    ZadClothing* zad = zadClothingSystem.Get();
    // The record is asked for again after CheckSavedOutfit and may still be null; then only Zad's
    // first two outfits count as unlocked.
    if (zad && !zad->Record()) zad->CheckSavedOutfit();
    const ClothingSystemSaveData* zadRecord = zad ? zad->Record() : nullptr;
    // Emptied before the refill; otherwise every opening would add the same outfits once more.
    indexZadTorsos.clear();
    indexZadBoots.clear();
    indexZadHats.clear();
    indexZadExtras.clear();
    if (zadClothingInfo) {
        std::vector<OutfitData>& outfits = zadClothingInfo->zadOutfits;
        for (std::size_t position = 0; position < outfits.size(); ++position) {
            OutfitData& outfit = outfits[position];
            // Set before the outfit is copied into the lists below, as a later change would not
            // reach the copies. Positions 0 and 1 are open from the start; from 2 on, the outfit's
            // own index must be in Zad's record.
            outfit.isUnlocked =
                position < 2 || (zadRecord && Contains(zadRecord->outfitsUnlocked, outfit.index));
            // An outfit enters only the lists it has a picture for, so a position in a list need
            // not equal the outfit's index: if outfits 0 and 2 have boots and 1 has none, outfit 2
            // sits at position 1 of the boots.
            if (outfit.torsoSprite) indexZadTorsos.push_back(outfit);
            if (outfit.bootSprite) indexZadBoots.push_back(outfit);
            if (outfit.hatSprite) indexZadHats.push_back(outfit);
            if (outfit.extraSprite) indexZadExtras.push_back(outfit);
        }
    }
    // Gives the save a record 1 to read the companion's unlocks from. Adding it can move the
    // records, so zadRecord must not be used below this line.
    if (CompanionClothing* clothes = companionClothingSystem.Get()) clothes->AppendRecordToSave();
    const std::vector<ClothingSystemSaveData>& records = SaveData::current().ClothingSystem;
    if (records.size() >= 2 && companionClothingInfo) {
        std::vector<OutfitData>& outfits = companionClothingInfo->zadOutfits;
        // Starts at 1, so the companion's first outfit keeps the flag it came with.
        for (std::size_t position = 1; position < outfits.size(); ++position)
            outfits[position].isUnlocked = Contains(records[1].outfitsUnlocked, outfits[position].index);
    }
}

void DisplayZadClothing::ShowCustomizationUI() {
    // Must come before FillZadTorsoWindow, which pages through the list built here.
    LoadOutfits();
    isZadActive = true;
    isOpen = true;
    Show(mirrorVCam, true);
    Show(UICanvas, true);
    session.HoldHero();
    Show(UICustomizationCompanion, false);
    Show(UICustomizationZad, true);
    if (HubHud* hud = HubHud::Current()) hud->DeactivatePauseWindowAndBag();
    UIFocus::Select(startSelectedObject.Get());
    session.TakeInterfaceMap();
    session.ListenToClose([this] { HideCustomizationUI(); });
    FillZadTorsoWindow();
}

void DisplayZadClothing::HideCustomizationUI() {
    // The session's close handler and a direct call can both end up here; only the first one after
    // an opening does the work.
    if (!isOpen) return;
    isOpen = false;
    SaveCurrentOutfit();
    Show(mirrorVCam, false);
    Show(UICanvas, false);
    UIFocus::ClearSelection();
    if (HubHud* hud = HubHud::Current()) hud->ActivatePauseWindowAndBag();
    session.CloseKeepingHero();
    session.GiveBackMap();
    UIFocus::ResetInputModule();
    // The hero is released on its own, 0.2 seconds after the window has gone.
    StartRoutine(FreeHeroLater());
}

engine::Routine DisplayZadClothing::FreeHeroLater() {
    co_await engine::WaitForSeconds{0.2f};
    session.ReleaseHero();
}

// The choices are already in the records when this runs; it adds a missing record and logs what
// the records hold.
void DisplayZadClothing::SaveCurrentOutfit() {
    std::vector<ClothingSystemSaveData>& records = SaveData::current().ClothingSystem;
    // Zad's record is the save's own record 0, changed in place by every choice.
    if (records.empty()) {
        if (ZadClothing* zad = zadClothingSystem.Get()) zad->CheckSavedOutfit();
        // Still empty means there is nothing to log, and front() below needs at least one record.
        if (records.empty()) return;
    }
    if (CompanionClothing* clothes = companionClothingSystem.Get())
        if (records.size() < 2) records.push_back(clothes->cSaveData);
    const ClothingSystemSaveData& zad = records.front();
    std::string kept = "Zad's outfit kept: torso " + std::to_string(zad.indexTorsoSprite) + ", boots " +
                       std::to_string(zad.indexBootsSprite) + ", hat " + std::to_string(zad.hatActive) +
                       ", glasses " + std::to_string(zad.glassesActive);
    if (companionClothingSystem && records.size() >= 2)
        kept += "; the companion's: torso " + std::to_string(records[1].indexTorsoSprite) + ", glasses " +
                std::to_string(records[1].glassesActive);
    engine::Log::Info(kept, &GetObject());
}

const std::vector<OutfitData>& DisplayZadClothing::ListOf(Tab tab) const {
    switch (tab) {
    case Tab::Torso:
        return indexZadTorsos;
    case Tab::Boots:
        return indexZadBoots;
    case Tab::Hats:
        return indexZadHats;
    case Tab::Extras:
        return indexZadExtras;
    case Tab::CompanionTorso:
        // This list is not filtered by picture, so a slot's index is the position in zadOutfits
        // itself.
        return companionClothingInfo ? companionClothingInfo->zadOutfits : NoOutfits;
    }
    return NoOutfits;
}

std::vector<engine::Ref<engine::ui::Image>>& DisplayZadClothing::SpacesOf(Tab tab) {
    switch (tab) {
    case Tab::Boots:
        return bootsSpaces;
    case Tab::Hats:
        return hatSpaces;
    case Tab::Extras:
        return extraSpaces;
    case Tab::CompanionTorso:
        return companionTorsoSpaces;
    default:
        return torsoSpaces;
    }
}

// Starts a tab at its first page. countController is the page shown, counted from 1, and
// countController2 stays two below it, which Page needs for stepping back.
void DisplayZadClothing::Fill(Tab tab) {
    pageCount = 0;
    lastPage = false;
    countController = 1;
    countController2 = -1;
    SetUpPage(tab);
}

// After a page is drawn, pageCount is where the next one starts, so going forward just draws
// again. Going back means returning two pages: with 4 slots on page 3, pageCount is 12 and the
// counters are 3 and 1, so 12 + (1 - 3) * 4 = 4, the start of page 2, and drawing it brings
// pageCount to 8.
void DisplayZadClothing::Page(Tab tab, bool toNextPage) {
    if (toNextPage) {
        if (lastPage) return;
        SetUpPage(tab);
        ++countController;
        ++countController2;
        return;
    }
    if (countController == 1) return;
    lastPage = false;
    const int slots = static_cast<int>(SpacesOf(tab).size());
    // Back from page 2 with 4 slots: 8 - 2 * 4 = 0, the start of page 1.
    if (pageCount == 2 * slots)
        pageCount -= countController * slots;
    else
        pageCount += (countController2 - countController) * slots;
    pageCount = std::max(pageCount, 0);
    countController2 = std::max(countController2 - 1, -1);
    --countController;
    SetUpPage(tab);
}

void DisplayZadClothing::SetUpPage(Tab tab) {
    const std::vector<OutfitData>& list = ListOf(tab);
    std::vector<engine::Ref<engine::ui::Image>>& spaces = SpacesOf(tab);
    // Lets go of the previous page's clicks before new ones are tied to the same buttons, so that
    // an old index is not chosen along with the new one.
    slotClicks.clear();
    slotClicks.resize(spaces.size());
    const int size = static_cast<int>(list.size());
    for (std::size_t slot = 0; slot < spaces.size(); ++slot) {
        engine::ui::Image* image = spaces[slot].Get();
        engine::Object* holder = image ? image->GetObject().Parent() : nullptr;
        // Switched on first, because a page that ran past the end of its list may have hidden this
        // slot.
        if (holder) holder->SetActive(true);
        engine::ui::Button* button = image ? image->GetComponent<engine::ui::Button>() : nullptr;
        if (pageCount >= size) {
            if (holder) holder->SetActive(false);
        } else if (list[static_cast<std::size_t>(pageCount)].isUnlocked) {
            if (image) image->sprite = PictureFor(tab, list[static_cast<std::size_t>(pageCount)]);
            if (button) {
                button->interactable = true;
                // A copy for the click handler, since pageCount has moved on by the time the
                // button is pressed.
                const int index = pageCount;
                slotClicks[slot] = button->onClick.Subscribe([this, tab, index] { Choose(tab, index); });
            }
        } else {
            if (image) image->sprite = interrogationSprite;
            if (button) button->interactable = false;
        }
        // Empty slots count too, which keeps pageCount at whole pages for Page: 10 outfits in 4
        // slots leave it at 12 after page 3, with lastPage set on the way, when it reached 10.
        ++pageCount;
        if (pageCount == size) lastPage = true;
    }
}

void DisplayZadClothing::Choose(Tab tab, int index) {
    switch (tab) {
    case Tab::Boots:
        ChangeBoots(index);
        break;
    case Tab::Hats:
        ChangeTail(index);
        break;
    case Tab::Extras:
        ChangeGlasses(index);
        break;
    // Both torso tabs come here. ChangeTorso picks its list by isZadActive and not by the tab, so
    // the tab shown has to belong to the character at the mirror.
    default:
        ChangeTorso(index);
        break;
    }
}

void DisplayZadClothing::PlayClothesSound() {
    if (AudioManagerController* sound = AudioManagerController::Instance())
        sound->PlaySFX("LV_00_ZAD_CLOTHES_01");
}

void DisplayZadClothing::ChangeTorso(int index) {
    if (isZadActive) {
        ZadClothing* zad = zadClothingSystem.Get();
        // An index outside the list changes nothing, though the sound still plays.
        if (zad && index >= 0 && index < static_cast<int>(indexZadTorsos.size())) {
            zad->currentTorsoSprite = indexZadTorsos[static_cast<std::size_t>(index)].torsoSprite;
            zad->currentTorsoBackSprite = indexZadTorsos[static_cast<std::size_t>(index)].torsoBackSprite;
            if (ClothingSystemSaveData* record = zad->Record()) record->indexTorsoSprite = index;
        }
    } else if (CompanionClothing* clothes = companionClothingSystem.Get()) {
        const std::vector<OutfitData>& outfits = ListOf(Tab::CompanionTorso);
        if (index >= 0 && index < static_cast<int>(outfits.size())) {
            clothes->currentTorsoSprite = outfits[static_cast<std::size_t>(index)].torsoSprite;
            clothes->Record().indexTorsoSprite = index;
        }
    }
    PlayClothesSound();
}

void DisplayZadClothing::ChangeBoots(int index) {
    if (isZadActive)
        if (ZadClothing* zad = zadClothingSystem.Get();
            zad && index >= 0 && index < static_cast<int>(indexZadBoots.size())) {
            const OutfitData& outfit = indexZadBoots[static_cast<std::size_t>(index)];
            zad->currentBootsSprite = outfit.bootSprite;
            // The record takes the outfit's own index here, while the torso's takes the position
            // in its list.
            if (ClothingSystemSaveData* record = zad->Record()) record->indexBootsSprite = outfit.index;
        }
    PlayClothesSound();
}

void DisplayZadClothing::ChangeTail(int index) {
    ZadClothing* zad = zadClothingSystem.Get();
    ClothingSystemSaveData* record = zad ? zad->Record() : nullptr;
    // Position 0 or below means no hat, so the first entry of the hat list is not itself worn.
    // indexTailSprite keeps the last hat chosen.
    if (zad && index <= 0) {
        zad->hatActive = 0;
        zad->ShowHat(false);
        if (record) record->hatActive = 0;
    } else if (zad && index < static_cast<int>(indexZadHats.size())) {
        const OutfitData& outfit = indexZadHats[static_cast<std::size_t>(index)];
        zad->hatActive = 1;
        zad->ShowHat(true);
        zad->currentTailSprite = outfit.hatSprite;
        zad->currentHatBackSprite = outfit.hatBackSprite;
        if (record) {
            record->indexTailSprite = index;
            // The record holds the outfit's index, where the clothing component holds a plain 1.
            record->hatActive = outfit.index;
        }
    }
    PlayClothesSound();
}

void DisplayZadClothing::ChangeGlasses(int index) {
    if (isZadActive) {
        ZadClothing* zad = zadClothingSystem.Get();
        ClothingSystemSaveData* record = zad ? zad->Record() : nullptr;
        // As with hats, 0 or below takes Zad's glasses off; for the companion below, any index
        // puts them on.
        if (zad && index <= 0) {
            zad->glassesActive = 0;
            zad->ShowGlasses(false);
            if (record) record->glassesActive = 0;
        } else if (zad && index < static_cast<int>(indexZadExtras.size())) {
            zad->glassesActive = 1;
            zad->ShowGlasses(true);
            zad->currentExtraSprite = indexZadExtras[static_cast<std::size_t>(index)].extraSprite;
            if (record) {
                record->indexExtraSprite = index;
                record->glassesActive = 1;
            }
        }
    } else if (CompanionClothing* clothes = companionClothingSystem.Get()) {
        clothes->glassesActive = 1;
        clothes->ShowGlasses(true);
        clothes->Record().indexExtraSprite = index;
        clothes->Record().glassesActive = 1;
    }
    PlayClothesSound();
}

void DisplayZadClothing::ChangeZadEyes(int index) {
    ZadClothing* zad = zadClothingSystem.Get();
    // The index counts the pictures of the eyes folder in the order LoadOutfits got them; eyes
    // have no unlock check.
    if (zad && index >= 0 && index < static_cast<int>(zadEyesSprites.size())) {
        zad->currentEyeSprite = zadEyesSprites[static_cast<std::size_t>(index)];
        if (ClothingSystemSaveData* record = zad->Record()) record->indexEyeSprite = index;
    }
    PlayClothesSound();
}

// Plays no sound, unlike a slot's choice, and leaves indexExtraSprite at the last pair worn.
void DisplayZadClothing::DisableGlassesObj() {
    if (isZadActive) {
        if (ZadClothing* zad = zadClothingSystem.Get()) {
            zad->glassesActive = 0;
            zad->ShowGlasses(false);
            if (ClothingSystemSaveData* record = zad->Record()) record->glassesActive = 0;
        }
    } else if (CompanionClothing* clothes = companionClothingSystem.Get()) {
        clothes->glassesActive = 0;
        clothes->ShowGlasses(false);
        clothes->Record().glassesActive = 0;
    }
}

void DisplayZadClothing::DisableHatObj() {
    // Hats exist for Zad alone, so isZadActive is not asked.
    if (ZadClothing* zad = zadClothingSystem.Get()) {
        zad->hatActive = 0;
        zad->ShowHat(false);
        if (ClothingSystemSaveData* record = zad->Record()) record->hatActive = 0;
    }
}

void DisplayZadClothing::ChangeActiveCharacter() {
    isZadActive = !isZadActive;
    engine::Object* zad = playerTransform.Get();
    engine::Object* other = companionTransform.Get();
    engine::Object* mirror = mirrorPosTransform.Get();
    engine::Object* out = outPosTransform.Get();
    // The walk needs both characters and both places; when one is missing nobody moves, but the
    // panels still swap.
    if (zad && other && mirror && out) {
        // isZadActive has already flipped, so it names who comes to the mirror while the other
        // walks out.
        MoveCharacterToPosition(isZadActive ? *zad : *other, *mirror, 1.0f);
        MoveCharacterToPosition(isZadActive ? *other : *zad, *out, 1.0f);
    }
    Show(UICustomizationZad, isZadActive);
    Show(UICustomizationCompanion, !isZadActive);
}

void DisplayZadClothing::MoveCharacterToPosition(engine::Object& walker, engine::Object& target,
                                                 float duration) {
    // Stays off until OnFrame has seen both walks end, so that no second swap starts halfway.
    if (engine::ui::Button* button = butonUISwithc.Get()) button->interactable = false;
    const engine::Vector3 from = walker.transform.Position();
    const engine::Vector3 to = target.transform.Position();
    // Only the hero is turned here: going from x 2 to x 5 faces Right, and an equal x faces Left.
    if (HeroBody* hero = HeroBody::Current(); hero && &hero->GetObject() == &walker)
        if (Movement* mover = hero->Movement())
            mover->ExternalChangeDirection(to.x > from.x ? Enums::Direction::Right : Enums::Direction::Left);
    SetWalking(true);
    if (NPCFollower* follower = companion.Get()) follower->isActive = false;
    // OnFrame divides by the duration, so it is kept at 0.01 seconds or more.
    walks.push_back({engine::Ref<engine::Object>(&walker), from, to, std::max(duration, 0.01f), 0.0f, false});
}

void DisplayZadClothing::SetWalking(bool walking) {
    if (engine::Object* zad = playerTransform.Get())
        if (engine::Animator* animator = zad->GetComponent<engine::Animator>())
            animator->SetBool("walking", walking);
    if (NPCFollower* follower = companion.Get())
        if (engine::Animator* puppet = follower->GetCurrentPuppet()) puppet->SetBool("walking", walking);
}

void DisplayZadClothing::OnFrame() {
    if (walks.empty()) return;
    bool done = true;
    for (Walk& walk : walks) {
        engine::Object* walker = walk.walker.Get();
        // A walker that no longer exists counts as arrived, so the other one's walk can still
        // finish.
        if (!walker || walk.arrived) continue;
        // Arrival is marked one frame after the last step. With a duration of 1 and frames of 0.4
        // seconds, t runs 0.4, 0.8, 1.2; the third step is held at 1, exactly on the target, and
        // the fourth frame ends the walk.
        if (walk.t >= 1.0f) {
            walk.arrived = true;
            continue;
        }
        done = false;
        walk.t += engine::Time::DeltaTime() / walk.duration;
        const float t = std::min(walk.t, 1.0f);
        walker->transform.SetPosition(walk.from + (walk.to - walk.from) * t);
    }
    if (!done) return;
    // From here on, what MoveCharacterToPosition changed is set back once for both walkers.
    walks.clear();
    SetWalking(false);
    if (NPCFollower* follower = companion.Get()) follower->isActive = true;
    if (engine::ui::Button* button = butonUISwithc.Get()) button->interactable = true;
}

void DisplayZadClothing::OnDestroy() {
    // The click handlers capture this, so they are dropped before the screen goes away.
    slotClicks.clear();
    session.Close();
}

/*
 * Runs one spell of tree chopping from the first press to the hero's release. StartChopping holds
 * the hero, shuts off the pause window and bag, enters the zone and starts WorkLoop, which
 * triggers the swings. The handlers registered in OnCreate then give the wood and play the sound.
 * A spell ends in FinishStop, and holdingHero tells whether there is still anything to put back.
 */
#include "player/CutingTreesSkill.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Text.h"
#include "foundation/audio/AudioManagerController.h"
#include "foundation/core/GameController.h"
#include "foundation/core/GameData.h"
#include "foundation/save/SaveData.h"
#include "foundation/ui/UIFocus.h"
#include "items/ItemData.h"
#include "items/ItemsInventory.h"
#include "player/GatheringZoneController.h"
#include "player/InputController.h"
#include "player/Movement.h"
#include "player/PlayerController.h"
#include "player/VisualToolsBehavior.h"
#include <string>

namespace {

// Prefers the controller stored in the hero's GameData and falls back to the game controller's.
// The result can be null, so the caller tests it.
InputController* InputHub(const PlayerController* hero) {
    if (hero && hero->gameData)
        if (InputController* input = hero->gameData->InputController()) return input;
    const GameController* hub = GameController::Instance();
    return hub ? hub->GetInputController() : nullptr;
}

} // namespace

// WorkLoop only sets animator triggers and gives no wood itself; wood and sound depend on these
// two names being called.
void CutingTreesSkill::OnCreate() {
    RegisterHandler("RegisterUseAxe", [this] { RegisterUseAxe(); });
    RegisterHandler(ChopSound, [this] { HitSound(); });
}

void CutingTreesSkill::OnDeactivate() {
    // Switched off or gone mid-work: the hero and the menus are given back at once.
    if (holdingHero) FinishStop(false);
}

void CutingTreesSkill::OnDestroy() {
    // After a stop in OnDeactivate holdingHero is already false, so nothing is given back twice.
    if (holdingHero) FinishStop(false);
}

// A PlayerController on the skill's own object wins over the single instance. Either may be
// missing, so callers handle null.
PlayerController* CutingTreesSkill::Hero() const {
    if (PlayerController* own = GetComponent<PlayerController>()) return own;
    return PlayerController::Instance();
}

// Leaves the new axe hidden; StartChopping is what shows it.
void CutingTreesSkill::SetAxe() {
    if (AxeTemplate.empty()) return; // a hero built without the tool's look
    DeleteAxe();                     // never two axes in one hand
    PlayerController* hero = Hero();
    engine::Object* axe = GetRuntime().Instantiate(AxeTemplate);
    if (!axe) return;
    AxeObject = engine::Ref<engine::Object>(axe);
    tmpAxe = engine::Ref<VisualToolsBehavior>(axe->GetComponent<VisualToolsBehavior>());
    // Parented first, so the position and rotation set next are measured from the hand. Without a
    // hero the skill's own object carries the axe.
    axe->transform.SetParent(hero ? &hero->RightHand() : &GetTransform(), false);
    axe->transform.SetLocalPosition(HandPosition);
    axe->transform.SetLocalEulerAngles(HandRotation);
    axe->SetActive(false);
}

void CutingTreesSkill::DeleteAxe() {
    if (engine::Object* axe = AxeObject.Get()) GetRuntime().Destroy(*axe);
    // Both refs are cleared even when the axe is already gone, so the next StartChopping builds a
    // new one.
    AxeObject.Reset();
    tmpAxe.Reset();
}

void CutingTreesSkill::StartChopping(const ItemData& item) {
    Request("StartChopping");
    totalCount = 0;
    GatheringZoneController* zone = GatherZone.Get();
    if (!zone) return;
    if (holdingHero) return; // already working: a second press would hold the hero twice
    PlayerController* hero = Hero();
    if (InputController* input = InputHub(hero))
        closePuzzle = input->ActionClosePuzzle.Subscribe([this] { StopChopping(); });
    // Kept apart from GatherZone, so the work stays with the tree it began at if that field
    // changes meanwhile.
    interactingGatheringZone = GatherZone;
    // From here on the hero must be given back through FinishStop, which the stop paths call only
    // while this is set.
    holdingHero = true;
    if (hero) hero->StopPlayerActions(HeroKey);
    if (GameController* hub = GameController::Instance()) hub->DeactivatePauseWindowAndBag();
    zone->EnterGatheringZone();
    if (!AxeObject) {
        engine::Log::Info("called", &GetObject());
        SetAxe();
        if (engine::Object* axe = AxeObject.Get()) axe->SetActive(true);
    } else {
        AxeObject->SetActive(true);
        if (VisualToolsBehavior* visual = tmpAxe.Get()) visual->SetValues(item);
    }
    // Set before the routine starts, because WorkLoop tests it before its first wait and would end
    // at once.
    isChopping = true;
    StartRoutine(WorkLoop());
    if (zone->canShowTutorial) {
        zone->canShowTutorial = false;
        SaveData::current().tutorialChopTreeShowed = 1;
    }
}

// Turns the hero to the tree, then triggers a swing after each GatherTime: with 1.5 seconds, at
// about 1.5, 3.0 and 4.5. A zone at x 5 and a hero at x 3 gives Right; equal x gives Left.
engine::Routine CutingTreesSkill::WorkLoop() {
    PlayerController* hero = Hero();
    if (GatheringZoneController* zone = interactingGatheringZone.Get(); zone && hero)
        if (Movement* mover = hero->Movement())
            mover->ExternalChangeDirection(zone->GetTransform().Position().x >
                                                   hero->GetTransform().Position().x
                                               ? Enums::Direction::Right
                                               : Enums::Direction::Left);
    engine::Animator* animator = hero ? hero->animator.Get() : nullptr;
    if (animator) animator->SetTrigger("chopingTriggered");
    while (isChopping && interactingGatheringZone) {
        co_await engine::WaitForSeconds{interactingGatheringZone->GatherTime};
        // Tested again because the work may have ended or the zone gone during the wait, and the
        // loop would otherwise trigger one more swing.
        if (!isChopping || !interactingGatheringZone) break;
        if (animator) animator->SetTrigger("chopping");
    }
    // The zone went away under the hero (its scene unloaded): nobody will press stop for him.
    if (holdingHero && !interactingGatheringZone) FinishStop(true);
}

void CutingTreesSkill::StopChopping() {
    if (!holdingHero) return; // not working: nothing of ours to put back
    // Ends WorkLoop so that no swing begins during the closing pause. It also drops a StopSequence
    // still waiting, so a second call restarts the pause and FinishStop runs once.
    StopAllRoutines();
    // On an inactive object the stop is completed here and not left to a routine.
    if (!GetObject().ActiveInHierarchy()) {
        FinishStop(true);
        return;
    }
    StartRoutine(StopSequence());
}

engine::Routine CutingTreesSkill::StopSequence() {
    co_await engine::WaitForSeconds{StopSeconds};
    FinishStop(true);
}

// Puts back everything StartChopping took. restorePose is false when the object is being switched
// off or destroyed, and the animator is then left alone.
void CutingTreesSkill::FinishStop(bool restorePose) {
    DeleteAxe();
    // Must come before interactingGatheringZone is reset below, as that field is the link to the
    // zone being left.
    if (GatheringZoneController* zone = interactingGatheringZone.Get()) zone->ExitGatheringZone();
    if (GameController* hub = GameController::Instance()) hub->ActivatePauseWindowAndBag();
    UIFocus::ClearSelection();
    PlayerController* hero = Hero();
    if (engine::Animator* animator = hero ? hero->animator.Get() : nullptr; animator && restorePose) {
        animator->Rebind();
        // A step of zero seconds applies the rebound pose now without moving the animation on.
        animator->Update(0.0f);
    }
    closePuzzle.Release();
    holdingHero = false;
    isChopping = false;
    interactingGatheringZone.Reset();
    // Gives back this skill's key only; the hero stays frozen while another key is held.
    if (hero) hero->ResumePlayerActions(HeroKey);
}

// A zone without a case of its own ends at the last return and yields no wood, so a new map zone
// needs an entry here.
std::shared_ptr<ItemData> CutingTreesSkill::WoodFor(Enums::MapZones zone) const {
    switch (zone) {
    case Enums::MapZones::Village:
    case Enums::MapZones::Stage:
    case Enums::MapZones::Lake:
    case Enums::MapZones::Forest:
    case Enums::MapZones::Mountains:
        return Wood;
    case Enums::MapZones::Beach:
    case Enums::MapZones::Desert:
        return WoodType3;
    case Enums::MapZones::Swamp:
    case Enums::MapZones::Jungle:
        return WoodType2;
    case Enums::MapZones::TowerExterior:
        break;
    }
    return nullptr;
}

void CutingTreesSkill::RegisterUseAxe() {
    // Held on our own: the hit may end the work (the last phase stops the tool) and clear the field.
    const engine::Ref<GatheringZoneController> worked = interactingGatheringZone;
    GatheringZoneController* zone = worked.Get();
    if (!zone) return;
    zone->HitGatheringZone();
    zone->ShakeFoliageTween();
    // Fetched again because the hit may have removed the zone, and the pointer taken earlier would
    // then dangle.
    zone = worked.Get();
    if (!zone) return;
    // Trees of TowerExterior skip the wood and the bag, but their swings are still counted.
    if (zone->treeZone != Enums::MapZones::TowerExterior) {
        std::shared_ptr<ItemData> wood = WoodFor(zone->treeZone);
        PlayerController* hero = Hero();
        ItemsInventory* bag = hero ? hero->GetInventory() : nullptr;
        if (!wood || !bag) {
            engine::Log::Warning(
                "CutingTreesSkill has no wood item or bag for this tree; the swing gives nothing.",
                &GetObject());
        } else if (!bag->AddItem(wood, zone->QuantityToGive, false, false)) {
            // With a full bag the swing is not counted: a total of 3 stays 3 and the zone's text
            // is left as it is.
            engine::Log::Info("Backpack is full, you can not take chest item", &GetObject());
            return;
        }
    }
    // Counts swings, not pieces of wood: three hits with a QuantityToGive of 2 show "3".
    totalCount += 1;
    if (engine::ui::Text* text = zone->QuantityText()) text->text = std::to_string(totalCount);
}

void CutingTreesSkill::HitSound() {
    if (AudioManagerController* audio = AudioManagerController::Instance())
        audio->PlayCustomSFX(hitSound, 0.5f, 1.0f);
}

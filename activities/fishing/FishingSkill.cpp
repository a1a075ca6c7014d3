/*
 * Drives the hero's side of a cast as a chain of animation events, rig events and input.
 * StartFishing holds the hero's controls, puts the rod in the right hand and fires the clip, whose
 * ThrowHook event launches the hook. HookReady then opens the pull input, StartPulling hauls the
 * hook in, and HookPulled fires the closing clip, which ends in FishingFinished. Subscriptions are
 * taken and released step by step, so each input or event counts only in its own phase.
 */
#include "activities/fishing/FishingSkill.h"
#include "activities/fishing/FishingRod.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "foundation/core/GameData.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HeroControl.h"
#include "foundation/faces/HeroHint.h"
#include "foundation/faces/HubHud.h"
#include "foundation/faces/HubWindows.h"
#include "items/bag/InventoryItem.h"
#include "items/bag/ItemsInventory.h"
#include "items/catalogue/ItemData.h"
#include "items/pickups/DropedItemsController.h"
#include "items/pickups/ItemSource.h"
#include "player/InputController.h"
#include "player/movement/Movement.h"

void FishingSkill::OnCreate() {
    fishingTriggerHash = engine::Animator::StringToHash(FishingTrigger);
    fishCatchedHash = engine::Animator::StringToHash(FishCatchedTrigger);
    hookPulledHash = engine::Animator::StringToHash(HookPulledTrigger);
    // These names are the link to the clips' animation events; a renamed handler must keep its
    // string in step with them.
    RegisterHandler("ThrowHook", [this] { ThrowHook(); });
    RegisterHandler("FishingFinished", [this] { FishingFinished(); });
    RegisterHandler("RemovedCatchedObject", [this] { RemovedCatchedObject(); });
}

void FishingSkill::OnActivate() {
    if (gameData)
        inputListener = gameData->AddInputControllerListener([this] { OnInputControllerAssigned(); });
}

void FishingSkill::OnDeactivate() {
    inputListener.Release();
    pullInput.Release();
}

void FishingSkill::OnInputControllerAssigned() {
    // Without game data the Ref becomes empty, and OnHookReady then opens no pull input.
    inputController = engine::Ref<InputController>(gameData ? gameData->InputController() : nullptr);
}

void FishingSkill::SetTrigger(int hash) {
    if (engine::Animator* clips = animator.Get()) clips->SetTrigger(hash);
}

void FishingSkill::EnableSkill(FishingRod* rod) {
    fishingRod = engine::Ref<FishingRod>(rod);
    skillEnabled = true;
    if (rod) rod->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
}

void FishingSkill::DisableSkill() {
    fishingRod = {};
    skillEnabled = false;
    // Stops a later press from pulling on a rod the skill no longer has.
    pullInput.Release();
}

void FishingSkill::StartFishing() {
    Request("StartFishing");
    FishingRod* rod = fishingRod.Get();
    if (rod) rod->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    HeroBody* hero = HeroBody::On(GetObject());
    if (hero && hero->Movement()) hero->Movement()->ExternalChangeDirection(Enums::Direction::Right);
    // The scale and direction above are set again on each use; everything below happens once per
    // cast.
    if (isFishing) return;
    SetTrigger(fishingTriggerHash);
    // Stays in force until FishingFinished releases it.
    hold.Hold(HeroControl::On(GetObject()));
    engine::Log::Info("Se pausaron sus acciones", &GetObject());
    if (rod) {
        rod->EnableRod();
        if (hero) {
            rod->GetTransform().SetParent(&hero->RightHand(), false);
            rod->GetTransform().SetLocalPosition({});
            rod->GetTransform().SetLocalRotation(engine::Quaternion::Identity());
        }
    }
    if (HubHud* hud = HubHud::Current()) hud->DeactivatePrincipalUI();
    isFishing = true;
    // Without a rod the clip still plays and isFishing stays set until FishingFinished clears it.
    if (!rod) return;
    fishCatched = rod->FishCatched.Subscribe([this] { OnFishCatched(); });
    // Resets the hook to its start position, where it hangs until the clip's ThrowHook event.
    rod->EnablePhisycsSimulation(true);
    hookReady = rod->HookReady.Subscribe([this] { OnHookReady(); });
}

void FishingSkill::ThrowHook() {
    if (FishingRod* rod = fishingRod.Get()) rod->ThrowHook();
}

// Presses made before the hook lands do nothing, because the input is subscribed only here.
// Releasing hookReady makes this a single step per cast.
void FishingSkill::OnHookReady() {
    if (InputController* input = inputController.Get())
        pullInput = input->ActionPerformed.Subscribe([this] { StartPulling(); });
    hookReady.Release();
}

void FishingSkill::OnFishCatched() {
    SetTrigger(fishCatchedHash);
}

void FishingSkill::StartPulling() {
    FishingRod* rod = fishingRod.Get();
    if (!rod) return;
    // Released first, so a second press cannot start a second haul.
    pullInput.Release();
    // If the pull comes while the hook is still flying, its landing would otherwise open the input
    // again.
    hookReady.Release();
    // The routine behind this waits 0.4 seconds before it raises HookPulled, so subscribing
    // afterwards does not miss it.
    rod->PullHook();
    // Subscribed only now, so the area's own handler of the same event runs first.
    hookPulled = rod->HookPulled.Subscribe([this] { OnHookPulled(); });
}

void FishingSkill::OnHookPulled() {
    hookPulled.Release();
    SetTrigger(hookPulledHash);
}

// The hold, the flag and the HUD are restored before the rod is looked at, so the hero gets
// control back even when the rig is gone.
void FishingSkill::FishingFinished() {
    isFishing = false;
    hold.Release();
    fishCatched.Release();
    if (HubHud* hud = HubHud::Current()) hud->ActivatePrincipalUI();
    FishingRod* rod = fishingRod.Get();
    if (!rod) return;
    engine::Object* caught = rod->CatchedObject();
    ItemSource* source = caught ? caught->GetComponent<ItemSource>() : nullptr;
    if (source) {
        HeroBody* hero = HeroBody::On(GetObject());
        ItemsInventory* bag = hero ? hero->GetInventory() : nullptr;
        // A shared pointer of its own, so the item does not depend on the caught object, which
        // DisableRod destroys below.
        const std::shared_ptr<ItemData> stored = source->item ? source->item->item : nullptr;
        // CatchStored is raised only once the bag has accepted the item; a refused catch is lost
        // with its object.
        if (bag && stored && bag->AddItem(stored, 1, false, false)) {
            engine::Log::Info("FishingSkill: " + stored->name + " goes into the bag", &GetObject());
            rod->CatchStored.Invoke(stored);
        } else {
            engine::Log::Info("Backpack is full, you can not take chest item", &GetObject());
        }
        // The drop list entry goes whether or not the bag took the item, since the object it
        // refers to is about to be destroyed.
        if (source->IsRegistered())
            if (HubWindows* windows = HubWindows::Current())
                if (DropedItemsController* table = windows->GetDropedItemsController())
                    table->RemoveAnObjectToTheList(source->indexInListOfDrop);
        if (HeroHint* hint = HeroHint::On(GetObject())) hint->ShowDialogUseItem();
    }
    // Has to stay last: it destroys the catch that source points into.
    rod->DisableRod();
}

void FishingSkill::RemovedCatchedObject() {
    if (FishingRod* rod = fishingRod.Get()) rod->RemoveCatchedObject();
}

/*
 * Runs one lost-book spot through three states: hidden, revealed and done. The state lives both in
 * the two flags and in the save record with the same bookID, so each change writes both.
 * RevealSpot makes the spot diggable, entering it lends the shovel and names this spot to the
 * shovel skill, and HoleFinished gives the book and closes the spot.
 */
#include "activities/digging/BookHunting.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HeroHint.h"
#include "foundation/faces/HubHud.h"
#include "foundation/faces/HubWorld.h"
#include "foundation/save/SaveData.h"
#include "items/bag/ItemsInventory.h"
#include "player/InputController.h"
#include "player/tools/ShovelSkill.h"

void BookHunting::OnStart() {
    std::vector<HanzoBookHuntSaveData>& records = SaveData::current().HanzoBooksData;
    bool known = false;
    for (const HanzoBookHuntSaveData& record : records)
        if (record.bookID == bookID) {
            known = true;
            // The flags are only ever raised here, so if several records share the id, one that
            // says taken is enough.
            if (record.bookTaken != 0) alreadyDone = true;
            if (record.bookDiscovered != 0) alreadyDiscovered = true;
        }
    if (!known) records.push_back({bookID, 0, 0, 0});
    // Done is tested first, because a taken book is also recorded as discovered and would
    // otherwise show its mark again.
    if (alreadyDone)
        ShowDone();
    else if (alreadyDiscovered)
        ShowOnGround();
    else
        Hide();
}

void BookHunting::ShowOnGround() {
    engine::SpriteRenderer* look = mark.Get();
    if (!look) return;
    // Undoes everything Hide set, since the same renderer serves both looks.
    look->SetEnabled(true);
    look->maskInteraction = engine::SpriteMaskInteraction::None;
    look->sortingLayerName = "Ground";
    look->sortingOrder = 10;
}

void BookHunting::Hide() {
    engine::SpriteRenderer* look = mark.Get();
    if (!look) return;
    look->maskInteraction = engine::SpriteMaskInteraction::VisibleInsideMask;
    look->sortingLayerName = "Masked";
    look->sortingOrder = 5;
    // Nothing here draws through a mask, so the hidden mark is not drawn at all until revealed.
    look->SetEnabled(false);
}

void BookHunting::ShowDone() {
    // With its area off, a finished spot no longer lends the shovel.
    if (engine::Collider2D* area = GetComponent<engine::Collider2D>()) area->SetEnabled(false);
    if (engine::SpriteRenderer* look = mark.Get()) look->SetEnabled(false);
}

void BookHunting::HoleFinished() {
    HeroBody* hero = HeroBody::Current();
    ItemsInventory* bag = hero ? hero->GetInventory() : nullptr;
    if (!bag || !bookItem) {
        engine::Log::Warning("BookHunting has no book or no bag to give it to.", &GetObject());
        return;
    }
    // A refused book leaves the flags, the record and the shovel as they were, so the spot still
    // counts as not taken.
    if (!bag->AddItem(bookItem, 1, false, true)) return;
    alreadyDone = true;
    ShowDone();
    for (HanzoBookHuntSaveData& record : SaveData::current().HanzoBooksData)
        if (record.bookID == bookID) {
            // Discovered is written along with taken, so the record never says taken but
            // undiscovered.
            record.bookDiscovered = 1;
            record.bookTaken = 1;
        }
    engine::Log::Info("Zad dug up lost book " + std::to_string(bookID));
    hero->DisableShovel();
}

void BookHunting::OnTriggerEnter2D(engine::Collider2D& other) {
    // A hidden spot cannot be dug: the glass shows it first.
    if (alreadyDone || !alreadyDiscovered || !other.GetObject().CompareTag("Player")) return;
    HeroBody* hero = HeroBody::Current();
    if (!hero) return;
    hero->EnableShovel();
    // The skill is told which spot the hero stands on; the exit clears it again, so a later dig
    // elsewhere is not tied to this book.
    if (ShovelSkill* shovel = hero->ShovelSkill()) shovel->SetBookHuntingSpot(this);
    const engine::Vector3 position = GetTransform().Position();
    hero->SetPosTreasureArea({position.x, position.y});
    hero->SetInTreasureArea(true);
    if (HeroHint* hint = HeroHint::Current()) hint->ShowDialogShovel();
    engine::Log::Info("Zad may dig lost book " + std::to_string(bookID) + " here", &GetObject());
}

void BookHunting::OnTriggerExit2D(engine::Collider2D& other) {
    // A spot not yet discovered lent nothing, so there is nothing to take back. alreadyDone is not
    // tested: an exit reported after the book was taken still clears the hero's treasure area.
    if (!alreadyDiscovered || !other.GetObject().CompareTag("Player")) return;
    HeroBody* hero = HeroBody::Current();
    if (!hero) return;
    hero->DisableShovel();
    if (ShovelSkill* shovel = hero->ShovelSkill()) shovel->SetBookHuntingSpot(nullptr);
    hero->SetPosTreasureArea({});
    hero->SetInTreasureArea(false);
    if (HeroHint* hint = HeroHint::Current()) hint->HideDialog();
}

void BookHunting::RevealSpot() {
    // The flag is set only once the routine runs, so a reveal already in progress is tested as
    // well.
    if (alreadyDiscovered || revealing.IsRunning()) return;
    revealing = StartRoutine(Reveal());
}

engine::Routine BookHunting::Reveal() {
    hold.Hold();
    if (HubHud* hud = HubHud::Current()) hud->DeactivatePauseWindowAndBag();
    if (HubWorld* hub = HubWorld::Current())
        if (InputController* input = hub->GetInputController()) input->CloseGlass();
    // Recorded before the wait, so a reveal cut short by deactivation still counts.
    for (HanzoBookHuntSaveData& record : SaveData::current().HanzoBooksData)
        if (record.bookID == bookID) record.bookDiscovered = 1;
    ShowOnGround();
    alreadyDiscovered = true;
    engine::Log::Info("Lost book spot " + std::to_string(bookID) + " revealed", &GetObject());
    co_await engine::WaitForSeconds{revealHoldSeconds};
    // The HUD is looked up again, as the one found before the wait may be gone two seconds later.
    if (HubHud* hud = HubHud::Current()) hud->ActivatePauseWindowAndBag();
    hold.Release();
}

void BookHunting::OnDeactivate() {
    // A routine stopped midway never reaches its own Release, so the hold is let go here;
    // otherwise the hero would stay held.
    revealing.Stop();
    hold.Release();
}

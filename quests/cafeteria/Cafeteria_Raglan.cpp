/*
 * Runs a chain of item requests held in itemsToAskFor, with phaseCafeteria as the index of the
 * open one. On start it skips the requests the save marks as met, then shows the open one or goes
 * straight to the finished state. Each interaction tries to hand over the hero's selected stack;
 * success takes the items, saves the request as met, advances the index and plays the thanks. When
 * the index reaches the end of the list, the interaction subscription is replaced so that talking
 * goes to npcController.
 */
#include "quests/cafeteria/Cafeteria_Raglan.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "foundation/core/GameData.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/save/SaveData.h"
#include "foundation/tween/TweenUtilities.h"
#include "items/bag/InventoryItem.h"
#include "items/bag/ItemsInventory.h"
#include "items/catalogue/ItemData.h"
#include "npc/older/NPCController.h"
#include "player/interaction/InteractionSource.h"
#include <algorithm>

namespace {

// Prefers the hero on the game data's player and falls back to the current hero, so null data or a
// player without a HeroBody is no dead end. The result can still be null.
HeroBody* HeroOf(const std::shared_ptr<GameData>& data) {
    if (data)
        if (HeroBody* hero = HeroBody::Of(data->Player())) return hero;
    return HeroBody::Current();
}

} // namespace

// The phase is the zero-based index, so the first request of an object named Owner is
// "Cafeteria.Owner.0". Renaming the object or reordering the requests changes which saved records
// match.
std::string Cafeteria_Raglan::PhaseRecordId(int phase) const {
    return "Cafeteria." + GetObject().name + "." + std::to_string(phase);
}

void Cafeteria_Raglan::OnStart() {
    if (InteractionSource* source = interactionSource.Get()) {
        // The callback goes through a Ref and looks the component up on each call instead of
        // capturing this.
        const engine::Ref<Cafeteria_Raglan> self(this);
        interaction = source->InteractionReceived.Subscribe([self] {
            if (Cafeteria_Raglan* owner = self.Get()) owner->TryGiveItems();
        });
    }
    // Has to run before Completed is tested below, because it moves the index that test reads.
    ReadSavedPhase();
    // Taken before a routine can put the closed-eyes sprite on the head; Thanks and FadeImage both
    // restore this one.
    if (const engine::SpriteRenderer* look = head.Get()) normalHeadSprite = look->sprite;
    if (Completed())
        CompleteQuest();
    else
        AssignSpritesDialog();
}

void Cafeteria_Raglan::OnDestroy() {
    interaction.Release();
}

void Cafeteria_Raglan::ReadSavedPhase() {
    // A negative index would turn into a huge std::size_t where itemsToAskFor is indexed.
    phaseCafeteria = std::max(phaseCafeteria, 0);
    const std::vector<NpcQuestSaveData>& records = SaveData::current().NPCQuestData;
    auto met = [&](int phase) {
        const std::string id = PhaseRecordId(phase);
        return std::any_of(records.begin(), records.end(),
                           [&](const NpcQuestSaveData& r) { return r.IDKey == id && r.IsItDone == 1; });
    };
    // Stops at the first request without a done record: with 0 and 2 saved, the index stays at 1.
    // Completed is tested first and ends the loop at the end of the list.
    while (!Completed() && met(phaseCafeteria))
        ++phaseCafeteria;
}

// Reuses the first record with this id, so saving the same request twice adds no duplicate.
void Cafeteria_Raglan::SavePhaseMet(int phase) {
    std::vector<NpcQuestSaveData>& records = SaveData::current().NPCQuestData;
    const std::string id = PhaseRecordId(phase);
    for (NpcQuestSaveData& record : records)
        if (record.IDKey == id) {
            record.IsItDone = 1;
            return;
        }
    records.push_back({id, 1});
}

void Cafeteria_Raglan::AssignSpritesDialog() {
    if (Completed()) return;
    const PhaseCafeteria& request = itemsToAskFor[static_cast<std::size_t>(phaseCafeteria)];
    if (engine::SpriteRenderer* fruit = fruitSpriteRenderer.Get())
        fruit->sprite = request.itemData ? request.itemData->sprite : nullptr;
    if (engine::ui::Text* number = textQuantityItem.Get()) {
        number->GetObject().SetActive(request.numberItemsRequired > 0);
        number->text = std::to_string(request.numberItemsRequired);
    }
    if (engine::SpriteRenderer* number = quantitySprite.Get()) {
        const int count = request.numberItemsRequired;
        // The count itself is the index into digitSprites: with ten sprites, 1 to 9 are drawn,
        // while 0 and 10 hide the object.
        const bool drawn = count > 0 && count < static_cast<int>(digitSprites.size());
        number->GetObject().SetActive(drawn);
        if (drawn) number->sprite = digitSprites[static_cast<std::size_t>(count)];
    }
}

void Cafeteria_Raglan::TryGiveItems() {
    if (Completed()) return;
    HeroBody* hero = HeroOf(gameData);
    const std::shared_ptr<InventoryItem> selected = hero ? hero->GetCurrentSelectedItem() : nullptr;
    const PhaseCafeteria& request = itemsToAskFor[static_cast<std::size_t>(phaseCafeteria)];
    // This compares pointers, so the selected stack must refer to the very ItemData object the
    // request names. Nothing selected or another item ends the attempt with no response.
    if (!selected || !request.itemData || selected->item != request.itemData) return;
    if (selected->quantity < request.numberItemsRequired) {
        if (TweenUtilities* tween = numberTween.Get()) tween->TweenSingle(0);
        return;
    }
    // Through the bag, so the save's copy and the bag's grid follow.
    const int taken = std::max(request.numberItemsRequired, 0);
    // A request for 0 or fewer still needs its item selected, but takes nothing from the bag.
    if (taken > 0) {
        ItemsInventory* bag = hero->GetInventory();
        // The request advances only after the bag has given the items; a refusal leaves it open
        // and unsaved.
        if (!bag || !bag->ConsumeItem(request.itemData, taken, false)) {
            engine::Log::Warning("The cafeteria could not take " + std::to_string(taken) + " " +
                                     request.itemData->name + " from the bag",
                                 &GetObject());
            return;
        }
        // The local shared_ptr keeps the stack readable here even if the bag has dropped its
        // entry.
        if (selected->quantity <= 0) hero->SetCurrentSelectedItem(nullptr);
    }
    engine::Log::Info("The cafeteria got " + std::to_string(taken) + " " + request.itemData->name +
                          " (request " + std::to_string(phaseCafeteria + 1) + " of " +
                          std::to_string(itemsToAskFor.size()) + ")",
                      &GetObject());
    thanksRoutine = StartRoutine(Thanks());
    // Must come before the increment, since the record is named after the request just met.
    SavePhaseMet(phaseCafeteria);
    ++phaseCafeteria;
    if (Completed()) {
        // After the last request this runs besides Thanks; each routine swaps the head sprite and
        // balloon and puts them back at its own time.
        fadeRoutine = StartRoutine(FadeImage());
        CompleteQuest();
    } else {
        AssignSpritesDialog();
    }
}

engine::Routine Cafeteria_Raglan::Thanks() {
    if (engine::SpriteRenderer* look = head.Get()) look->sprite = closedEyesHead;
    if (engine::Animator* animator = anim.Get()) animator->SetTrigger("thanks");
    if (engine::Object* balloon = balloonObj.Get()) balloon->SetActive(false);
    if (engine::ParticleSystem* particles = thanksParticle.Get()) particles->Play();
    co_await engine::WaitForSeconds{1.2f};
    // Refs are looked up again after the wait, because the objects may have gone in the meantime.
    if (engine::SpriteRenderer* look = head.Get()) look->sprite = normalHeadSprite;
    if (engine::Object* balloon = balloonObj.Get()) balloon->SetActive(true);
}

engine::Routine Cafeteria_Raglan::FadeImage() {
    engine::ui::CanvasGroup* black = canvasBlack.Get();
    if (engine::SpriteRenderer* look = head.Get()) look->sprite = closedEyesHead;
    if (engine::Object* balloon = balloonObj.Get()) balloon->SetActive(false);
    if (engine::ParticleSystem* particles = thanksParticle.Get()) particles->Play();
    if (black) {
        black->GetObject().SetActive(true);
        black->SetAlpha(0.0f);
    }
    // The accumulated timer is used directly as the alpha, so at the default duration of 1 the
    // canvas goes from 0 to 1.
    for (float timer = 0.0f; timer <= transitionDuration;) {
        if ((black = canvasBlack.Get())) black->SetAlpha(timer);
        timer += co_await engine::NextFrame{};
    }
    // The head and balloon are restored between the two loops, while the black canvas is at its
    // strongest.
    if (engine::SpriteRenderer* look = head.Get()) look->sprite = normalHeadSprite;
    if (engine::Object* balloon = balloonObj.Get()) balloon->SetActive(true);
    for (float alpha = transitionDuration; alpha >= 0.0f;) {
        if ((black = canvasBlack.Get())) black->SetAlpha(alpha);
        alpha -= co_await engine::NextFrame{};
    }
    if ((black = canvasBlack.Get())) black->GetObject().SetActive(false);
}

// Reached from OnStart on a finished save as well as from the last hand-over, so everything the
// finished state shows has to be set here.
void Cafeteria_Raglan::CompleteQuest() {
    if (engine::SpriteRenderer* fruit = fruitSpriteRenderer.Get()) fruit->sprite = nullptr;
    if (engine::ui::Text* number = textQuantityItem.Get()) number->GetObject().SetActive(false);
    if (engine::SpriteRenderer* number = quantitySprite.Get()) number->GetObject().SetActive(false);
    if (engine::SpriteRenderer* balloon = dialogBalloon.Get()) balloon->sprite = dialogBalloonWithSymbol;
    interaction.Release();
    if (InteractionSource* source = interactionSource.Get()) {
        const engine::Ref<NPCController> owner = npcController;
        interaction = source->InteractionReceived.Subscribe([owner] {
            if (NPCController* villager = owner.Get()) villager->CheckInteraction();
        });
    }
}

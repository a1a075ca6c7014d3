#include "world/props/InteractuableTree.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider2D.h"
#include "foundation/audio/AudioManagerController.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HeroHint.h"
#include "foundation/faces/HubWindows.h"
#include "foundation/save/SaveData.h"
#include "foundation/tween/TweenUtilities.h"
#include "items/bag/InventoryItem.h"
#include "items/catalogue/ItemData.h"
#include "items/pickups/DropedItemsController.h"
#include "items/pickups/ItemSource.h"
#include "player/interaction/PlayerInteraction.h"
#include "player/movement/Movement.h"
#include "screens/prompts/ButtonImageData.h"
#include <string>

namespace {

void PlaySound(const char* id) {
    if (AudioManagerController* audio = AudioManagerController::Instance()) audio->PlaySFX(id);
}

PlayerInteraction* HeroInteraction(HeroBody* hero) {
    if (!hero) return nullptr;
    if (PlayerInteraction* interaction = hero->Interaction()) return interaction;
    return hero->GetObject().GetComponent<PlayerInteraction>();
}

} // namespace

void InteractuableTree::OnActivate() {
    for (const engine::Ref<TweenUtilities>& group : tweens)
        if (TweenUtilities* tween = group.Get()) tween->TweenSingle(0);
}

void InteractuableTree::OnStart() {
    itemsDropped.assign(posToSpawnItems.size(), engine::Ref<engine::Object>());
    if (!unlockCompanion) return;
    for (const CompanionSaveData& record : SaveData::current().CompanionSaveData) {
        if (record.id != companionID) continue;
        if (record.unlocked != 0) {
            // Freed before: one shake greets the hero, and later shakes drop as any tree.
            SetFirstGroupLoops(1);
            if (!tweens.empty())
                if (TweenUtilities* first = tweens.front().Get()) first->KillAll();
            ShakeTreeOnlyTween();
            return;
        }
        SetFirstGroupLoops(4);
    }
}

void InteractuableTree::SetFirstGroupLoops(int loops) {
    TweenUtilities* first = tweens.empty() ? nullptr : tweens.front().Get();
    if (!first || first->tweens.size() < 2) {
        engine::Log::Warning("InteractuableTree on " + GetObject().name +
                                 " has no second entry in its first shake group; its loops stay as they are.",
                             &GetObject());
        return;
    }
    first->tweens[1].loops = loops;
}

engine::Routine InteractuableTree::ShakeAnimation() {
    for (std::size_t i = 0; i < tweens.size(); ++i) {
        if (TweenUtilities* group = tweens[i].Get()) group->TweenAll();
        co_await engine::WaitForSeconds{timeBetweenTweens};
    }
}

void InteractuableTree::StartShake() {
    if (!GetObject().ActiveInHierarchy()) return;
    shakeRoutine = StartRoutine(ShakeAnimation());
}

void InteractuableTree::ShakeTreeOnlyTween() {
    shakeRoutine.Stop();
    StartShake();
}

int InteractuableTree::PickCandidate(const std::vector<float>& chances, float r) {
    float sum = 0.0f;
    for (std::size_t i = 0; i < chances.size(); ++i) {
        sum += chances[i];
        if (r <= sum) return static_cast<int>(i);
    }
    return -1;
}

int InteractuableTree::RouletteGift() {
    return PickCandidate(percentageToSpawn, engine::Random::Value());
}

void InteractuableTree::ShakeTree() {
    if (!canShake || !canShakeTree) return;
    HeroBody* hero = HeroBody::Current();
    if (Movement* mover = hero ? hero->Movement() : nullptr)
        mover->ExternalChangeDirection(hero->GetTransform().Position().x > GetTransform().Position().x
                                           ? Enums::Direction::Left
                                           : Enums::Direction::Right);
    if (unlockCompanion) {
        ShakeCompanionTree();
        return;
    }
    PlaySound(ShakeSound);
    StartShake(); // a shake already running goes on beside it
    Drop();
}

void InteractuableTree::ShakeCompanionTree() {
    SetFirstGroupLoops(4);
    std::vector<CompanionSaveData>& records = SaveData::current().CompanionSaveData;
    bool found = false;
    for (CompanionSaveData& record : records) {
        if (record.id != companionID) continue;
        if (record.unlocked != 0) {
            unlockCompanion = false;
            ShakeTree();
            return;
        }
        record.unlocked = 1;
        record.isFollowing = 0;
        found = true;
        break;
    }
    if (!found) records.push_back(CompanionSaveData{companionID, 1, 0});
    PlaySound(ShakeSound);
    StartShake();
    eventWhenCompanionUnlocked.Invoke();
}

void InteractuableTree::Drop() {
    const int winner = RouletteGift();
    if (winner == -1) {
        engine::Log::Info("Sailio -1 entonces no hay item", &GetObject());
        return;
    }
    if (winner >= static_cast<int>(itemToSpawn.size())) {
        engine::Log::Warning("InteractuableTree on " + GetObject().name + " drew candidate " +
                                 std::to_string(winner) + " but has " + std::to_string(itemToSpawn.size()) +
                                 " items to spawn; nothing drops.",
                             &GetObject());
        return;
    }
    std::size_t slot = itemsDropped.size();
    for (std::size_t i = 0; i < itemsDropped.size(); ++i)
        if (!itemsDropped[i]) {
            slot = i;
            break;
        }
    if (slot == itemsDropped.size()) return; // every spot under the tree is taken
    const engine::Vector3 spawnAt = GetTransform().Position() + posToSpawnItems[slot];
    engine::Object* copy = GetRuntime().Instantiate(itemToSpawn[static_cast<std::size_t>(winner)], spawnAt);
    if (!copy) return;
    itemsDropped[slot] = engine::Ref<engine::Object>(copy);

    if (ItemSource* source = copy->GetComponent<ItemSource>()) {
        StartRoutine(RemoveItemFromList(engine::Ref<ItemSource>(source)));
        const engine::Ref<InteractuableTree> self(this);
        const int index = static_cast<int>(slot);
        source->ItemCollected.AddListener([self, index] {
            if (InteractuableTree* tree = self.Get()) tree->ItemCollected(index);
        });
    } else {
        engine::Log::Warning("The drop " + copy->name + " has no ItemSource; it cannot be picked up.", copy);
    }
    TweenUtilities* fall = copy->GetComponent<TweenUtilities>();
    if (fall && !fall->tweens.empty()) {
        fall->tweens[0].initialValue = spawnAt + engine::Vector3(0.0f, 1.0f, 0.0f);
        fall->tweens[0].endValue = spawnAt;
        fall->TweenSingle(0);
    } else {
        engine::Log::Warning("The drop " + copy->name + " has no fall tween; it appears in place.", copy);
    }

    PlaySound(FallSound);
    SaveData& save = SaveData::current();
    if (canShowTreeShakeTutorial && save.tutorialShakeTreeShowed == 0) {
        if (HeroHint* hero = HeroHint::Current()) hero->HideDialog();
        save.tutorialShakeTreeShowed = 1;
    }
}

engine::Routine InteractuableTree::RemoveItemFromList(engine::Ref<ItemSource> source) {
    co_await engine::WaitForSeconds{DropTableDelay};
    const ItemSource* item = source.Get();
    if (!item) co_return;
    HubWindows* hub = HubWindows::Current();
    if (DropedItemsController* table = hub ? hub->GetDropedItemsController() : nullptr)
        table->RemoveAnObjectToTheList(item->indexInListOfDrop);
}

void InteractuableTree::ItemCollected(int slot) {
    if (slot < 0 || slot >= static_cast<int>(itemsDropped.size())) return;
    itemsDropped[static_cast<std::size_t>(slot)].Reset();
}

void InteractuableTree::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!canShake || !other.GetObject().CompareTag("Player")) return;
    const bool hintPending = SaveData::current().tutorialShakeTreeShowed == 0;
    canShowTreeShakeTutorial = hintPending;
    HeroBody* hero = HeroBody::Current();
    const std::shared_ptr<InventoryItem> current = hero ? hero->GetCurrentSelectedItem() : nullptr;
    const ItemData* selected = current ? current->Item() : nullptr;
    if (hintPending && selected && selected->id != AxeId && GetObject().ActiveInHierarchy())
        StartRoutine(ShowButtonRoutine());
    if (PlayerInteraction* interaction = HeroInteraction(hero)) interaction->isNearTree = true;
    canShakeTree = true;
}

engine::Routine InteractuableTree::ShowButtonRoutine() {
    if (SaveData::current().tutorialShakeTreeShowed == 0)
        if (HeroHint* hero = HeroHint::Current())
            hero->ShowDialog(ButtonImageData::GetSpriteAccordingToPlatform(Enums::ButtonType::Interaction),
                             true);
    co_await engine::WaitForSeconds{HintSeconds};
    if (HeroHint* hero = HeroHint::Current()) hero->HideDialog();
}

void InteractuableTree::OnTriggerExit2D(engine::Collider2D& other) {
    if (!other.GetObject().CompareTag("Player")) return;
    if (HeroHint* hint = HeroHint::Current()) hint->HideDialog();
    if (PlayerInteraction* interaction = HeroInteraction(HeroBody::Current()))
        interaction->isNearTree = false;
    canShakeTree = false;
}

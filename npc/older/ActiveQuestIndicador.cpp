/*
 * Drives the head bubble by swapping sprites and switching objects on and off. TurnButtleOn and
 * Restart bring back the resting look from the villager's current quest, emotions borrow the same
 * main icon, and ShowQuestInfo stacks copied objects for further items. Those copies sit in
 * `aditionalRewards` in a fixed order, which MarkHeldRows needs to find each row's check mark and
 * Restart uses to destroy them. The villager name stored on the hero acts as a claim: TurnButtleOn
 * shows the bubble only when that name matches its own villager.
 */
#include "npc/older/ActiveQuestIndicador.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HubWindows.h"
#include "foundation/faces/HubWorld.h"
#include "foundation/tween/TweenUtilities.h"
#include "foundation/util/ShowObject.h"
#include "items/bag/InventoryItem.h"
#include "items/bag/ItemsInventory.h"
#include "items/catalogue/ItemData.h"
#include "npc/older/NPCController.h"
#include "quests/give/NPCInteractionWindow.h"
#include <algorithm>
#include <string>

namespace {

// A single item carries no number: 1 gives an empty text, 2 gives "2".
std::string AmountText(int quantity) {
    return quantity >= 2 ? std::to_string(quantity) : std::string();
}

// A copy of a row's object beside it, raised by one row: its look, and the check mark below it.
engine::Object& CopyRow(engine::Object& source, const std::string& name) {
    // A source without a parent takes the copy as its own child.
    engine::Object* parent = source.Parent();
    engine::Object& copy = parent ? parent->CreateChild(name) : source.CreateChild(name);
    const engine::Vector3 at = source.transform.LocalPosition();
    copy.transform.SetLocalPosition({at.x, at.y + ActiveQuestIndicador::RowHeight, at.z});
    copy.transform.SetLocalScale(source.transform.LocalScale());
    if (const engine::SpriteRenderer* look = source.GetComponent<engine::SpriteRenderer>()) {
        engine::SpriteRenderer& copied = copy.AddComponent<engine::SpriteRenderer>();
        copied.sprite = look->sprite;
        copied.sortingLayerName = look->sortingLayerName;
        copied.sortingOrder = look->sortingOrder;
    }
    return copy;
}

} // namespace

void ActiveQuestIndicador::OnStart() {
    if (!_parentNpc)
        _parentNpc = engine::Ref<NPCController>(GetObject().GetComponentInParent<NPCController>());
    // The link runs both ways: the villager gets a reference back to this bubble, through which
    // its own code can reach it.
    if (NPCController* villager = _parentNpc.Get())
        villager->EmotionsBubble = engine::Ref<ActiveQuestIndicador>(this);
    if (!background)
        background = engine::Ref<engine::SpriteRenderer>(Bubble().GetComponent<engine::SpriteRenderer>());
    SetBackgroundSize(RestSize);
}

engine::Object& ActiveQuestIndicador::Bubble() const {
    if (engine::Object* set = bubble.Get()) return *set;
    return GetObject();
}

// The search is repeated here while the reference is unset, so calls made before OnStart can find
// the villager too.
NPCController* ActiveQuestIndicador::Villager() {
    if (!_parentNpc)
        _parentNpc = engine::Ref<NPCController>(GetObject().GetComponentInParent<NPCController>());
    return _parentNpc.Get();
}

std::string ActiveQuestIndicador::VillagerName() {
    if (const NPCController* villager = Villager()) return villager->GetObject().name;
    return std::string();
}

// The size is also kept in the field, so ShowQuestInfo can go on adding rows to it even without a
// background renderer.
void ActiveQuestIndicador::SetBackgroundSize(engine::Vector2 size) {
    backgroundSize = size;
    if (engine::SpriteRenderer* look = background.Get()) look->size = size;
}

void ActiveQuestIndicador::ShowAmount(int quantity) {
    if (engine::ui::Text* amount = textQnt.Get()) amount->text = AmountText(quantity);
}

std::shared_ptr<engine::Sprite> ActiveQuestIndicador::EmotionSprite(Enums::NpcEmotions emotion) const {
    using E = Enums::NpcEmotions;
    switch (emotion) {
    case E::Happy:
        return happyExpretion;
    case E::Alert:
        return alertExpretion;
    case E::Book:
        return bookExpretion;
    case E::Coins:
        return coinsExpretion;
    case E::Bank:
        return bankExpretion;
    case E::Question:
        return questionExpretion;
    case E::Read:
        return readExpretion;
    case E::Sad:
        return sadExpretion;
    case E::Scare:
        return scareExpretion;
    case E::Serious:
        return serioursExpretion;
    case E::Thinking:
        return thinkingExpretion;
    }
    return nullptr;
}

std::shared_ptr<engine::Sprite> ActiveQuestIndicador::MarkerSprite(Enums::TypeOfQuestImage marker) const {
    switch (marker) {
    case Enums::TypeOfQuestImage::GoldenStar:
        return starExpretion;
    case Enums::TypeOfQuestImage::SilverStar:
        return starSilverExpretion;
    case Enums::TypeOfQuestImage::Regular:
        break;
    }
    // Regular markers end here, and so does any value outside the list.
    return alertExpretion;
}

// Without a quest only the icon changes, and the heart object keeps the state it had. With one,
// the heart shows only for a reward of at least one heart.
void ActiveQuestIndicador::ShowMarkerOf(const std::shared_ptr<QuestSaveData>& quest) {
    engine::SpriteRenderer* icon = picture.Get();
    if (!quest) {
        if (icon) icon->sprite = thinkingExpretion;
        return;
    }
    if (icon) icon->sprite = MarkerSprite(quest->typeOfQuest);
    Show(heartImage, quest->rewards.qntOfHearts > 0);
}

// Only an empty claim is taken, so with two villagers close together the first one keeps the hero
// until the claim is reset.
void ActiveQuestIndicador::SetPlayerNPCNameToInteract() {
    if (HeroBody* hero = HeroBody::Current())
        if (hero->GetNpcNameToInteract().empty()) hero->GetNpcNameToInteract() = VillagerName();
}

// Clears the claim whichever villager holds it.
void ActiveQuestIndicador::ResetPlayerNPCNameToInteract() {
    if (HeroBody* hero = HeroBody::Current()) hero->GetNpcNameToInteract().clear();
}

// An empty claim hides nothing; only another villager's name does.
void ActiveQuestIndicador::CheckNPCNameToInteract() {
    HeroBody* hero = HeroBody::Current();
    if (hero && !hero->GetNpcNameToInteract().empty() && hero->GetNpcNameToInteract() != VillagerName())
        Bubble().SetActive(false);
}

void ActiveQuestIndicador::TurnButtleOn() {
    HeroBody* hero = HeroBody::Current();
    // The claim must already be in place, so SetPlayerNPCNameToInteract has to come first.
    // Otherwise the bubble keeps its present state.
    if (!hero || hero->GetNpcNameToInteract() != VillagerName()) return;
    SetBackgroundSize(RestSize);
    NPCController* villager = Villager();
    if (villager) villager->ShowingQuestInfo = false;
    Show(amountObject, false);
    Bubble().SetActive(true);
    HubWorld* hub = HubWorld::Current();
    if (hub && hub->GetIsAlwaysNightMode()) {
        if (engine::SpriteRenderer* icon = picture.Get()) icon->sprite = thinkingExpretion;
        // ShowMarkerOf, which would set the heart, is skipped at night, so the heart is hidden
        // here.
        Show(heartImage, false);
        return;
    }
    ShowMarkerOf(villager ? villager->CurrentQuest() : nullptr);
}

// Resets the content only: the bubble root is neither shown nor hidden.
void ActiveQuestIndicador::Restart() {
    SetBackgroundSize(RestSize);
    Show(checkMark, false);
    NPCController* villager = Villager();
    ShowMarkerOf(villager ? villager->CurrentQuest() : nullptr);
    if (engine::ui::Text* amount = textQnt.Get()) amount->text.clear();
    // The copies are scene objects of their own, so emptying the list alone would leave them on
    // screen. One that is already gone is skipped.
    for (const engine::Ref<engine::Object>& copy : aditionalRewards)
        if (engine::Object* object = copy.Get()) object->GetRuntime().Destroy(*object);
    aditionalRewards.clear();
}

void ActiveQuestIndicador::DisplayEmotion(Enums::NpcEmotions emotion, float showTime, int money) {
    // A value from a newer or damaged content file: the bubble keeps what it shows.
    if (emotion < Enums::NpcEmotions::Happy || emotion > Enums::NpcEmotions::Thinking) {
        engine::Log::Warning("ActiveQuestIndicador: no emotion " + std::to_string(static_cast<int>(emotion)) +
                                 ", nothing shown",
                             &GetObject());
        return;
    }
    const std::shared_ptr<engine::Sprite> icon = EmotionSprite(emotion);
    Show(heartImage, false);
    Show(amountObject, false);
    if (emotion == Enums::NpcEmotions::Coins || emotion == Enums::NpcEmotions::Bank) {
        if (engine::SpriteRenderer* shown = picture.Get()) shown->sprite = icon;
        // The amount was hidden above, so zero leaves the bare icon. Unlike a row's amount, a 1 is
        // written out here.
        if (money != 0) {
            Show(amountObject, true);
            if (engine::ui::Text* amount = textQnt.Get()) amount->text = std::to_string(money);
        }
        return;
    }
    if (engine::SpriteRenderer* shown = picture.Get()) shown->sprite = icon;
    Bubble().SetActive(true);
    // Raised before the routine starts, since the routine itself lowers it when the time is up.
    // OnDeactivate reads it to know whether an emotion has to be ended.
    timedEmotionShown = true;
    emotionRoutine = StartRoutine(TimedEmotion(showTime));
}

engine::Routine ActiveQuestIndicador::TimedEmotion(float seconds) {
    co_await engine::WaitForSeconds{seconds};
    timedEmotionShown = false;
    Bubble().SetActive(false);
    Show(amountObject, false);
}

void ActiveQuestIndicador::OnDeactivate() {
    // Hidden with its holder, the emotion's timer dies with it; the emotion is over then, or it
    // would come back with the holder and stay for good.
    if (!timedEmotionShown) return;
    timedEmotionShown = false;
    emotionRoutine.Stop();
    Bubble().SetActive(false);
    Show(amountObject, false);
}

// Two things must hold: the interaction window lists the item as handed over, and the hero's stack
// still covers the amount. With 3 asked and 2 in the bag the answer is false, as it is when the
// window, item, hero, bag or stack is missing.
bool ActiveQuestIndicador::Delivered(const QuestInfo::ItemsRequirements& entry) {
    HubWindows* hub = HubWindows::Current();
    const NPCInteractionWindow* window = hub ? hub->GetNpcInteractionWindow() : nullptr;
    if (!window || !entry.item || !window->GetDeliveredItemFromItemData(entry.item.get())) return false;
    HeroBody* hero = HeroBody::Current();
    const ItemsInventory* bag = hero ? hero->GetInventory() : nullptr;
    const ItemsInventory::Entry stack = bag ? bag->GetItemByItemData(entry.item.get()) : nullptr;
    return stack && stack->quantity >= entry.qnt;
}

// The first item uses the bubble's own icon, amount and check mark. Each further item gets copies
// made from the row before it.
void ActiveQuestIndicador::ShowQuestInfo(const std::vector<QuestInfo::ItemsRequirements>& items,
                                         bool showRotated) {
    Show(heartImage, false);
    engine::Object& root = Bubble();
    if (showRotated) {
        root.transform.SetLocalPosition(MirroredPosition);
        root.transform.SetLocalScale({-1.0f, 1.0f, 1.0f});
        const auto& children = root.transform.Children();
        // The root's negative x scale mirrors its children too. Flipping the first child again
        // cancels that, as -1 times -1 is 1, so its content is not drawn reversed.
        if (!children.empty()) children.front()->GetObject().transform.SetLocalScale({-1.0f, 1.0f, 1.0f});
        SetTweenPositions(MirroredTweenFrom, MirroredPosition);
    }
    if (items.size() > 1) aditionalRewards.clear();
    // Mirroring comes before this test, so an empty list still turns the bubble over.
    if (items.empty()) return;
    const QuestInfo::ItemsRequirements& first = items.front();
    ShowAmount(first.qnt);
    if (engine::SpriteRenderer* icon = picture.Get())
        icon->sprite = first.item ? first.item->sprite : nullptr;
    Show(checkMark, false);
    // Only a list of several items gets delivery marks here; a single item stays unmarked whatever
    // has been handed over.
    if (items.size() > 1 && Delivered(first)) {
        engine::Log::Info("Si se tiene que poner palomita");
        Show(checkMark, true);
    }
    engine::Object* iconSource = picture.Get() ? &picture.Get()->GetObject() : nullptr;
    engine::Object* amountSource = amountObject.Get();
    // Without a main icon there is nothing to copy, so no further rows are made.
    for (size_t row = 1; row < items.size() && iconSource; ++row) {
        const QuestInfo::ItemsRequirements& entry = items[row];
        const std::string suffix = std::to_string(row);
        engine::Object& amountCopy = amountSource ? CopyRow(*amountSource, "AmountRow" + suffix)
                                                  : CopyRow(*iconSource, "AmountRow" + suffix);
        if (engine::SpriteRenderer* look =
                amountSource ? nullptr : amountCopy.GetComponent<engine::SpriteRenderer>())
            look->SetEnabled(false); // no amount object to copy: an empty place keeps the rows paired
        engine::Object& iconCopy = CopyRow(*iconSource, "IconRow" + suffix);
        if (engine::SpriteRenderer* look = iconCopy.GetComponent<engine::SpriteRenderer>())
            look->sprite = entry.item ? entry.item->sprite : nullptr;
        if (const engine::Object* mark = checkMark.Get()) {
            // MarkHeldRows looks this child up by its name, so both places must use the same text.
            engine::Object& markCopy = iconCopy.CreateChild("CheckMark");
            markCopy.transform.SetLocalPosition(mark->transform.LocalPosition());
            if (const engine::SpriteRenderer* look = mark->GetComponent<engine::SpriteRenderer>()) {
                engine::SpriteRenderer& copied = markCopy.AddComponent<engine::SpriteRenderer>();
                copied.sprite = look->sprite;
                copied.sortingLayerName = look->sortingLayerName;
                copied.sortingOrder = look->sortingOrder;
            }
            markCopy.SetActive(Delivered(entry));
        }
        // From the resting height of 0.9, two extra rows give 0.9 + 0.6 + 0.6 = 2.1. The width
        // stays the same.
        SetBackgroundSize({backgroundSize.x, backgroundSize.y + RowHeight});
        // Amount first, then icon: extra row 1 fills places 0 and 1, row 2 places 2 and 3.
        // MarkHeldRows computes its index from this order.
        aditionalRewards.emplace_back(&amountCopy);
        aditionalRewards.emplace_back(&iconCopy);
        // The next row is copied from this one, so the offsets add up: row 1 sits 0.6 above the
        // main icon and row 2 sits 1.2 above it.
        iconSource = &iconCopy;
        // Stays null when there is no amount object, so each later row also gets an empty place.
        amountSource = amountSource ? &amountCopy : nullptr;
    }
}

// Looks only at the bag, not at what was handed over, so it can mark rows that Delivered would
// refuse. It needs the rows of the same list to be drawn already.
int ActiveQuestIndicador::MarkHeldRows(const std::vector<QuestInfo::ItemsRequirements>& items) {
    HeroBody* hero = HeroBody::Current();
    const ItemsInventory* bag = hero ? hero->GetInventory() : nullptr;
    auto held = [bag](const QuestInfo::ItemsRequirements& entry) {
        const ItemsInventory::Entry stack =
            bag && entry.item ? bag->GetItemByItemData(entry.item.get()) : nullptr;
        // At least one piece must be held even when the entry asks for 0, so an absent item is
        // never marked.
        return stack && stack->quantity >= std::max(1, entry.qnt);
    };
    int marked = 0;
    for (size_t row = 0; row < items.size(); ++row) {
        engine::Object* mark = checkMark.Get();
        if (row > 0) {
            // The icon copy of the row follows its amount copy.
            const size_t at = row * 2 - 1;
            // Row 1 reads place 1 and row 2 place 3. A row that was never drawn falls outside the
            // list and yields no icon.
            engine::Object* icon = at < aditionalRewards.size() ? aditionalRewards[at].Get() : nullptr;
            engine::Transform* found = icon ? icon->transform.Find("CheckMark") : nullptr;
            mark = found ? &found->GetObject() : nullptr;
        }
        // A row without a mark object is not counted, even if its item is held, so the result is
        // the number of marks shown.
        if (!mark) continue;
        const bool full = held(items[row]);
        mark->SetActive(full);
        if (full) ++marked;
    }
    return marked;
}

// Changes only where tween 0 starts and ends; nothing moves until the tween is played. The empty
// test must come first, because there is no front element to write to otherwise.
void ActiveQuestIndicador::SetTweenPositions(engine::Vector3 from, engine::Vector3 to) {
    TweenUtilities* tween = tweenItem.Get();
    if (!tween || tween->tweens.empty()) return;
    tween->tweens.front().initialValue = from;
    tween->tweens.front().endValue = to;
}

void ActiveQuestIndicador::PlayTween() {
    if (TweenUtilities* tween = tweenItem.Get(); tween && !tween->tweens.empty()) tween->TweenSingle(0);
}

// A null sprite empties the picture, yet the container is still shown.
void ActiveQuestIndicador::DisplayDialogue(std::shared_ptr<engine::Sprite> sprite) {
    if (engine::SpriteRenderer* image = dialogueImage.Get()) image->sprite = std::move(sprite);
    Show(dialogueContainer, true);
}

void ActiveQuestIndicador::HideDialog() {
    Show(dialogueContainer, false);
    // Tween 0 now runs from x -0.8 to -0.88, the opposite side from the mirrored place. The bubble
    // itself is not moved here.
    SetTweenPositions(AfterDialogTweenFrom, AfterDialogTweenTo);
    if (engine::SpriteRenderer* image = dialogueImage.Get()) image->sprite.reset();
}

// Starts no timer, unlike a timed emotion, and leaves the heart and amount as they are.
void ActiveQuestIndicador::ShowCustomDialog(std::shared_ptr<engine::Sprite> sprite) {
    if (engine::SpriteRenderer* icon = picture.Get()) icon->sprite = std::move(sprite);
    Bubble().SetActive(true);
}

void ActiveQuestIndicador::PlayHappyParticule() {
    if (engine::ParticleSystem* particles = happyParticule.Get()) particles->Play();
}

void ActiveQuestIndicador::ShowPortrait(std::shared_ptr<engine::Sprite> sprite) {
    engine::Object& root = Bubble();
    root.SetActive(true);
    const auto& children = root.transform.Children();
    // The size test lets a bubble with one child or none pass through without reading beyond the
    // list.
    for (size_t i = 0; i < children.size() && i < 2; ++i)
        children[i]->GetObject().SetActive(true);
    if (engine::SpriteRenderer* icon = picture.Get()) icon->sprite = std::move(sprite);
}

// The root stays active; only its first two children are switched off, so ShowPortrait has to
// switch them on again.
void ActiveQuestIndicador::HidePortrait() {
    const auto& children = Bubble().transform.Children();
    for (size_t i = 0; i < children.size() && i < 2; ++i)
        children[i]->GetObject().SetActive(false);
}

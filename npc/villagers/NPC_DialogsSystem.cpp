/*
 * Shows a villager's speech bubbles and plays its conversations, with the chosen ideology kept in
 * the save under the villager's name. Each display call hides the other kinds of bubble, turns the
 * bubbles towards the hero and then switches on its own parts, so that one kind is visible at a
 * time. SetUp has to come first, since it stores the name by which the save record is found.
 * Outside the night chapters, StartConversation reads that record into currentIdeology, picks a
 * conversation and sends each line both to the bubble and to the hub's dialogue box.
 */
#include "npc/villagers/NPC_DialogsSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HubDialogue.h"
#include "foundation/save/SaveData.h"
#include "foundation/util/ShowObject.h"
#include "npc/villagers/NPC_Animation.h"
#include <cstddef>
#include <string>

namespace {

// Null stands both for an index outside the list and for an unset entry, so callers need one check
// and a list may be shorter than the slots asked for.
template <class T> T* At(const std::vector<engine::Ref<T>>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<std::size_t>(index)].Get();
}

void Show(engine::Component* part, bool shown) {
    if (part) part->SetEnabled(shown);
}

void ShowBubble(const engine::Ref<engine::SpriteRenderer>& globe,
                const engine::Ref<engine::SpriteRenderer>& picture, bool shown) {
    Show(globe.Get(), shown);
    Show(picture.Get(), shown);
}

void Unturned(engine::Component* part) {
    if (part) part->GetTransform().SetEulerAngles({0.0f, 0.0f, 0.0f});
}

bool NightChapter() {
    const int chapter = SaveData::current().currentChapter;
    return chapter == 4 || chapter == 5;
}

} // namespace

// The half turn about y mirrors everything under the bubble object, so the parts that must stay
// readable are straightened after it; straightened first, they would be carried round with their
// parent. Without a hero or a bubble object the side is kept and the parts are still straightened.
void NPC_DialogsSystem::FaceTheHero() {
    HeroBody* hero = HeroBody::Current();
    engine::Object* bubbles = mainDialogTransform.Get();
    if (hero && bubbles) {
        const float heroX = hero->GetTransform().Position().x;
        const float ownX = GetTransform().Position().x;
        // Straight above or below, the bubbles keep the side of their last showing.
        if (heroX < ownX)
            bubbles->transform.SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
        else if (heroX > ownX)
            bubbles->transform.SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    }
    // Pictures and digits are never shown mirrored.
    Unturned(ConversationGraphicRenderer.Get());
    Unturned(quickGraphicRenderer.Get());
    for (const auto& slot : questGraphicRenderers)
        Unturned(slot.Get());
    for (const auto& mark : checkMarkObjects)
        if (engine::Object* object = mark.Get()) object->transform.SetEulerAngles({0.0f, 0.0f, 0.0f});
    for (const auto& amount : qntTextMeshes)
        Unturned(amount.Get());
}

void NPC_DialogsSystem::DisplayConversationBubble(std::shared_ptr<engine::Sprite> sprite) {
    HideQuestBubble();
    HideQuickBubble();
    dialogType = TypeOfDialog::Conversation;
    FaceTheHero();
    // A missing globe is only reported: ShowBubble skips it, and the picture is still shown if
    // there is one.
    if (!conversationGlobeRenderer)
        engine::Log::Warning("NPC_DialogsSystem of " + GetObject().name +
                                 " has no conversationGlobeRenderer; its line shows no bubble.",
                             &GetObject());
    ShowBubble(conversationGlobeRenderer, ConversationGraphicRenderer, true);
    if (engine::SpriteRenderer* picture = ConversationGraphicRenderer.Get())
        picture->sprite = std::move(sprite);
}

// The bubble has no timer, so the caller has to hide it, as StartConversation does after its wait.
// With the default emotion just the picture appears and nothing is animated.
void NPC_DialogsSystem::DisplayQuickBubble(std::shared_ptr<engine::Sprite> sprite,
                                           EmotionGraphics::EmotionType emotion) {
    HideQuestBubble();
    HideConversationBubble();
    dialogType = TypeOfDialog::Quick;
    FaceTheHero();
    DoEmotionAnimation(emotion);
    ShowBubble(quickGlobeRenderer, quickGraphicRenderer, true);
    if (engine::SpriteRenderer* picture = quickGraphicRenderer.Get()) picture->sprite = std::move(sprite);
}

void NPC_DialogsSystem::DisplayQuestBubble(int count,
                                           const std::vector<std::shared_ptr<engine::Sprite>>& sprites,
                                           const std::vector<int>& amounts) {
    HideQuickBubble();
    HideConversationBubble();
    // An earlier call may have left more slots or check marks on than this one needs, so the quest
    // parts are cleared too. Completed items therefore have to be marked again after each display.
    HideQuestBubble();
    dialogType = TypeOfDialog::Quest;
    FaceTheHero();
    Show(bubbleParentObject, true);
    if (count < 1 || count > 3) return;
    // Shapes are stored at the item count less one, so two items use index 1. If the list is too
    // short for the count, an empty reference is passed and the slots below are still filled.
    Show(questGlobeObjects.size() >= static_cast<std::size_t>(count)
             ? questGlobeObjects[static_cast<std::size_t>(count - 1)]
             : engine::Ref<engine::Object>(),
         true);
    for (int slot = 0; slot < count; ++slot) {
        const std::size_t i = static_cast<std::size_t>(slot);
        if (engine::SpriteRenderer* picture = At(questGraphicRenderers, slot)) {
            picture->sprite = i < sprites.size() ? sprites[i] : nullptr;
            picture->SetEnabled(true);
        }
        // A missing amount counts as 1, and digits appear from 2 upwards. With a count of 2 and
        // amounts {3}, the first slot shows "3" and the second shows its picture without a number.
        const int amount = i < amounts.size() ? amounts[i] : 1;
        if (engine::ui::Text* digits = At(qntTextMeshes, slot)) {
            digits->text = std::to_string(amount);
            digits->SetEnabled(amount > 1);
        }
    }
}

// Positions start at 1, so position 2 lights the mark at index 1. The mark lasts until
// HideQuestBubble, which each of the display methods calls.
void NPC_DialogsSystem::MarkQuesItemAsCompleted(int position) {
    if (position < 1 || position > 3) return;
    if (engine::Object* mark = At(checkMarkObjects, position - 1)) mark->SetActive(true);
}

void NPC_DialogsSystem::HideQuestBubble() {
    Show(bubbleParentObject, false);
    for (const auto& shape : questGlobeObjects)
        Show(shape, false);
    for (const auto& slot : questGraphicRenderers)
        Show(slot.Get(), false);
    for (const auto& mark : checkMarkObjects)
        Show(mark, false);
    for (const auto& amount : qntTextMeshes)
        Show(amount.Get(), false);
}

void NPC_DialogsSystem::HideQuickBubble() {
    ShowBubble(quickGlobeRenderer, quickGraphicRenderer, false);
}

void NPC_DialogsSystem::HideConversationBubble() {
    ShowBubble(conversationGlobeRenderer, ConversationGraphicRenderer, false);
}

// The animation and the particles are checked separately, so a happy villager without an animation
// part still gets its particles.
void NPC_DialogsSystem::DoEmotionAnimation(EmotionGraphics::EmotionType emotion) {
    NPC_Animation* anim = animations.Get();
    using Type = EmotionGraphics::EmotionType;
    switch (emotion) {
    case Type::None:
        return;
    case Type::Happy:
        if (anim) anim->ShowEmotion(NPC_Animation::Emotions::Happy);
        if (engine::ParticleSystem* particles = happyParticles.Get()) particles->Play();
        return;
    case Type::Sad:
        if (anim) anim->ShowEmotion(NPC_Animation::Emotions::Sad);
        return;
    case Type::Scared:
        if (anim) anim->ShowEmotion(NPC_Animation::Emotions::Scared);
        return;
    case Type::Thanks:
        if (anim) anim->ShowEmotion(NPC_Animation::Emotions::Thanks);
        return;
    }
}

void NPC_DialogsSystem::SetUp(const std::string& name) {
    npcName = name;
    // The first read creates a missing record and the second finds it; it never takes more.
    for (int reads = 0; reads < 2 && !hasFoundSaveData; ++reads)
        ReadSaveData();
}

// The result points into the shared ideology set, so a caller copies what it wants to keep, as
// ReadSaveData does.
const IdeologySet::Ideology* NPC_DialogsSystem::IdeologyAt(int index) const {
    if (!HasIdeologies() || index < 0 || index >= static_cast<int>(ideologySet->Ideologys.size()))
        return nullptr;
    return &ideologySet->Ideologys[static_cast<std::size_t>(index)];
}

// One call either loads the villager's record or adds one. After adding a record with a first
// ideology it leaves hasFoundSaveData false, and the caller must read again to fill
// currentIdeology.
void NPC_DialogsSystem::ReadSaveData() {
    std::vector<NpcDialogSave>& records = SaveData::current().NPCDialogSaveData;
    for (const NpcDialogSave& record : records)
        if (record.npcName == npcName) {
            currentIdeologyID = record.idelogyID;
            // An ID that is not in the set gives index 0, so the villager speaks from the first
            // ideology while currentIdeologyID and the record keep the unknown ID. Asking
            // HasIdeologies first gives an empty ideology for an empty set without logging an
            // error.
            const IdeologySet::Ideology* ideology =
                HasIdeologies() ? IdeologyAt(GetIdeologyIndex(currentIdeologyID)) : nullptr;
            currentIdeology = ideology ? *ideology : IdeologySet::Ideology{};
            hasFoundSaveData = true;
            return;
        }
    if (!HasIdeologies()) {
        // Nothing to take a first ideology from: the record holds none, and the villager says nothing.
        records.push_back({npcName, ""});
        currentIdeologyID.clear();
        currentIdeology = {};
        hasFoundSaveData = true;
        engine::Log::Warning("NPC_DialogsSystem of " + npcName +
                                 " has no ideologies; it was given an empty record and will not talk.",
                             &GetObject());
        return;
    }
    records.push_back({npcName, ideologySet->Ideologys.front().IdeologyID});
    hasFoundSaveData = false;
}

// Updates existing records and adds none, so nothing is stored while the villager has no record.
void NPC_DialogsSystem::WritteSaveData() {
    for (NpcDialogSave& record : SaveData::current().NPCDialogSaveData)
        if (record.npcName == npcName) record.idelogyID = currentIdeologyID;
}

// Index 0 also stands for a missing set or an unknown ID, so the result alone does not prove a
// match or even that an entry exists; IdeologyAt checks the range.
int NPC_DialogsSystem::GetIdeologyIndex(const std::string& id) const {
    if (!ideologySet) {
        engine::Log::Error("No Ideology Set Found", &GetObject());
        return 0;
    }
    for (std::size_t i = 0; i < ideologySet->Ideologys.size(); ++i)
        if (ideologySet->Ideologys[i].IdeologyID == id) return static_cast<int>(i);
    engine::Log::Error("No Ideology ID Found", &GetObject());
    return 0;
}

// Changes the ID and the record but not currentIdeology, whose conversations stay until the next
// ReadSaveData; StartConversation does that read before it speaks. An unknown ID leaves the
// current one in place, and that is written back.
void NPC_DialogsSystem::ChangeIdeology(const std::string& id) {
    if (ideologySet)
        for (const IdeologySet::Ideology& ideology : ideologySet->Ideologys)
            if (ideology.IdeologyID == id) {
                currentIdeologyID = id;
                break;
            }
    WritteSaveData();
}

engine::Routine NPC_DialogsSystem::StartConversation() {
    if (NightChapter()) {
        // No emotion is passed, so the scared picture appears without the scared animation.
        DisplayQuickBubble(emotionGraphics ? emotionGraphics->GetGraphic(EmotionGraphics::EmotionType::Scared)
                                           : nullptr);
        co_await engine::WaitForSeconds{ScaredSeconds};
        HideQuickBubble();
        co_return;
    }
    // Read again, so that what other code wrote into the record counts; a record lost with a slot
    // change is made again and read.
    ReadSaveData();
    if (!hasFoundSaveData) ReadSaveData();
    const std::vector<IdeologySet::Conversation>& conversations = currentIdeology.Conversations;
    if (conversations.empty()) {
        engine::Log::Warning("NPC_DialogsSystem of " + npcName + " has no conversation for ideology \"" +
                                 currentIdeologyID + "\"; it says nothing.",
                             &GetObject());
        co_return;
    }
    const int pick = engine::Random::Range(0, static_cast<int>(conversations.size()));
    // Taken as a copy because the routine is suspended between lines, and a ReadSaveData in that
    // time replaces currentIdeology, which would leave a reference dangling.
    const IdeologySet::Conversation conversation = conversations[static_cast<std::size_t>(pick)];
    for (const IdeologySet::Dialog& line : conversation.Dialogs) {
        DisplayConversationBubble(line.bubbleSprite);
        engine::Log::Info(npcName + " says " + line.dialogKey, &GetObject());
        if (HubDialogue* hub = HubDialogue::Current())
            hub->OpenNPCDialog(line.headSprite, line.name, line.dialogKey);
        co_await engine::WaitForSeconds{ArrowDelay};
        // The hub is looked up again after each wait, since it may have changed meanwhile. Without
        // one there is no input to wait for, so each bubble stays for 0.2 seconds and the next
        // line follows 0.4 seconds later.
        if (HubDialogue* hub = HubDialogue::Current()) {
            hub->NPCDialogShowNextArrow();
            co_await hub->WaitForInputAndCheckDialogue();
        }
        if (HubDialogue* hub = HubDialogue::Current()) hub->CloseNPCDialog();
        HideConversationBubble();
        co_await engine::WaitForSeconds{LineGap};
    }
}

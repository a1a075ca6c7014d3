/*
 * Opens the villager's bubble and the hub's dialogue box, waits for the player's input, then
 * closes both. The runner and the hub are looked up again after waiting, since either may be gone
 * by then.
 */
#include "quests/actions/QuestActionShowDialogue.h"
#include "foundation/faces/HubDialogue.h"
#include "npc/villagers/NPC_DialogsSystem.h"
#include "quests/config/QuestFieldVisitor.h"
#include "quests/runner/NPC_QuestSystem.h"

void QuestActionShowDialogue::VisitFields(QuestFieldVisitor& fields) {
    QuestFunction::VisitFields(fields);
    fields.Field("bubbleSprite", bubbleSprite);
    fields.Field("headSprite", headSprite);
    fields.Field("displayName", displayName);
    fields.Field("dialogueKey", dialogueKey);
    fields.Field("dialogEmotion", dialogEmotion);
}

engine::Routine QuestActionShowDialogue::ActionRoutine() {
    NPC_QuestSystem* runner = questController.Get();
    if (NPC_DialogsSystem* speech = runner ? runner->Dialog() : nullptr) {
        speech->DoEmotionAnimation(dialogEmotion);
        speech->DisplayConversationBubble(bubbleSprite);
    }
    HubDialogue* hub = HubDialogue::Current();
    if (!hub) co_return;
    hub->OpenNPCDialog(headSprite, displayName, dialogueKey);
    co_await engine::WaitForSeconds{0.2f};
    // The box stands for 0.2 s before the arrow tells the player he may go on.
    if ((hub = HubDialogue::Current())) hub->NPCDialogShowNextArrow();
    if (hub) co_await hub->WaitForInputAndCheckDialogue();
    if ((hub = HubDialogue::Current())) hub->CloseNPCDialog();
    runner = questController.Get();
    if (NPC_DialogsSystem* speech = runner ? runner->Dialog() : nullptr) speech->HideConversationBubble();
    // Keeps the next step back for 0.4 s after the box closes.
    co_await engine::WaitForSeconds{0.4f};
}

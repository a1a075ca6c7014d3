/*
 * Shows the quick bubble on the runner's villager, waits 1.5 s and hides it, looking the villager
 * up again because he may be gone after the wait.
 */
#include "quests/actions/QuestActionShowEmotion.h"
#include "npc/villagers/NPC_DialogsSystem.h"
#include "quests/config/QuestFieldVisitor.h"
#include "quests/runner/NPC_QuestSystem.h"

void QuestActionShowEmotion::VisitFields(QuestFieldVisitor& fields) {
    QuestFunction::VisitFields(fields);
    fields.Field("emotion", emotion);
}

engine::Routine QuestActionShowEmotion::ActionRoutine() {
    NPC_QuestSystem* runner = questController.Get();
    if (NPC_DialogsSystem* speech = runner ? runner->Dialog() : nullptr) {
        const std::shared_ptr<EmotionGraphics>& pictures = speech->currentEmotionGraphics();
        // Without a picture set the bubble gets a null picture but still the emotion itself.
        speech->DisplayQuickBubble(pictures ? pictures->GetGraphic(emotion) : nullptr, emotion);
    }
    co_await engine::WaitForSeconds{WaitAfterFinishedAction};
    runner = questController.Get();
    if (NPC_DialogsSystem* speech = runner ? runner->Dialog() : nullptr) speech->HideQuickBubble();
}

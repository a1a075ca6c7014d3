/*
 * Shows a villager's quest marker when the hero walks up and, if he stays, turns the bubble to the
 * rows of asked items. HeroArrived puts up the marker and starts the Rows routine, which waits,
 * draws the rows once and then keeps their ticks current. HeroLeft and OnDeactivate stop that
 * routine and clear showsRows, so the next visit starts from the marker again.
 */
#include "npc/older/QuestBubbleZone.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "items/catalogue/ItemData.h"
#include "npc/older/ActiveQuestIndicador.h"
#include "npc/older/NPCController.h"
#include "foundation/faces/HeroBody.h"
#include "quests/older/QuestSaveData.h"
#include <memory>
#include <string>

void QuestBubbleZone::HeroArrived() {
    ActiveQuestIndicador* shown = bubble.Get();
    NPCController* npc = villager.Get();
    if (!shown || !npc) return;
    shown->SetPlayerNPCNameToInteract();
    shown->TurnButtleOn();
    if (engine::SpriteRenderer* icon = shown->picture.Get())
        engine::Log::Info("The " + npc->NPCName() + "'s bubble shows " +
                          (icon->sprite ? icon->sprite->name : std::string("nothing")));
    // Without a quest there are no rows to turn to, so the marker simply stays; an inactive object
    // starts no routine either.
    if (npc->CurrentQuest() && GetObject().ActiveInHierarchy()) rows = StartRoutine(Rows());
}

void QuestBubbleZone::HeroLeft() {
    rows.Stop();
    showsRows = false;
    // No tick count equals -1, so the next visit logs its rows even when none is ticked.
    lastMarked = -1;
    if (ActiveQuestIndicador* shown = bubble.Get()) {
        shown->Restart();
        // Only its own name: the hero may stand in another villager's zone by now.
        HeroBody* hero = HeroBody::Current();
        const NPCController* npc = villager.Get();
        if (hero && npc && hero->GetNpcNameToInteract() == npc->NPCName()) shown->ResetPlayerNPCNameToInteract();
        shown->HideDialog();
    }
}

void QuestBubbleZone::OnDeactivate() {
    rows.Stop();
    showsRows = false;
}

// The references and the quest are fetched again on each pass, since they can change or vanish
// during the waits. The rows are drawn once, while the ticks are renewed every RefreshSeconds; the
// log line is written only when the number of ticks differs from the last one.
engine::Routine QuestBubbleZone::Rows() {
    co_await engine::WaitForSeconds{MarkerSeconds};
    for (;;) {
        ActiveQuestIndicador* shown = bubble.Get();
        NPCController* npc = villager.Get();
        const std::shared_ptr<QuestSaveData> quest = npc ? npc->CurrentQuest() : nullptr;
        // A talk that shows the quest's rows owns the bubble from then on.
        if (!shown || !quest || npc->ShowingQuestInfo) co_return;
        if (!showsRows) {
            shown->ShowQuestInfo(quest->quest.items, false);
            showsRows = true;
        }
        const int marked = shown->MarkHeldRows(quest->quest.items);
        if (marked != lastMarked) {
            lastMarked = marked;
            std::string rowsText;
            for (const QuestInfo::ItemsRequirements& entry : quest->quest.items)
                rowsText += (rowsText.empty() ? "" : ", ") +
                            (entry.item ? entry.item->name : std::string("?")) + " x" +
                            std::to_string(entry.qnt);
            engine::Log::Info("The " + npc->NPCName() + "'s bubble shows its rows: " + rowsText + ", " +
                              std::to_string(marked) + " ticked");
        }
        co_await engine::WaitForSeconds{RefreshSeconds};
    }
}

#include "quests/mouse/MouseAskingKey.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "foundation/core/GameData.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HeroControl.h"
#include "foundation/util/ShowObject.h"
#include "items/chests/Chest.h"
#include "npc/older/NPCController.h"
#include "quests/mouse/MouseQuestHero.h"
#include "quests/oldest/QuestStatus.h"

namespace {

using mousequest::Control;
using mousequest::Hero;

} // namespace

void MouseAskingKey::TryToOpen() {
    if (opening) return; // the chest is opening already
    HeroBody* hero = Hero(gameData);
    ItemsInventory* bag = hero ? hero->GetInventory() : nullptr;
    if (unlockChestQuest && bag && unlockChestQuest->TryToComplete(*bag)) {
        opening = true;
        if (Chest* box = chest.Get()) box->Unlock(true);
        engine::Log::Info("The mouse's chest is unlocked", &GetObject());
        sequence = StartRoutine(GameOver());
        return;
    }
    ShowKeyDialogue();
}

engine::Routine MouseAskingKey::GameOver() {
    hold.Hold(Control(gameData));
    Show(chestFocusCamera, true);
    co_await engine::WaitForSeconds{2.0f};
    // What the ending starts holds the hero under its own key if it needs him; this one is given
    // back, so no ending (or a missing one) can leave him held for good.
    Show(gameOver, true);
    Show(chestFocusCamera, false);
    hold.Release();
}

void MouseAskingKey::ShowKeyDialogue() {
    NPCController* mouse = npc.Get();
    if (!mouse || !mouse->IsActiveAndEnabled()) return;
    if (sequence) return; // the mouse is asking already
    sequence = StartRoutine(ShowKeyDialogueRoutine());
}

engine::Routine MouseAskingKey::ShowKeyDialogueRoutine() {
    Show(keyDialogue, true);
    if (NPCController* mouse = npc.Get()) mouse->StartTalking();
    hold.Hold(Control(gameData));
    co_await engine::WaitForSeconds{2.5f};
    if (NPCController* mouse = npc.Get()) mouse->StopTalking();
    hold.Release();
    Show(keyDialogue, false);
}

void MouseAskingKey::OnDeactivate() {
    sequence.Stop();
    hold.Release();
    Show(keyDialogue, false);
}

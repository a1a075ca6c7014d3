#include "cinematics/kit/PuppetSwap.h"
#include "engine/core/Object.h"
#include "npc/villagers/NPCMainController.h"

void PuppetSwap::Begin(NPCMainController& driven, engine::Object* stand) {
    // An earlier swap is undone first; otherwise its villager could stay hidden, or its hidden
    // state be noted below as the normal one.
    End();
    swapped = true;
    villager = engine::Ref<NPCMainController>(&driven);
    puppet = engine::Ref<engine::Object>(stand);
    driven.IsOnCinematicRoutine(true);
    villagerWasShown = driven.GetObject().ActiveSelf();
    if (stand) {
        stand->SetActive(true);
        driven.GetObject().SetActive(false);
    }
}

void PuppetSwap::End() {
    if (!swapped) return;
    swapped = false;
    if (engine::Object* stand = puppet.Get()) stand->SetActive(false);
    if (NPCMainController* driven = villager.Get()) {
        if (puppet) driven->GetObject().SetActive(villagerWasShown);
        driven->IsOnCinematicRoutine(false);
    }
    villager = {};
    puppet = {};
}

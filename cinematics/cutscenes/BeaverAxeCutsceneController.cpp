/*
 * Provides the three steps of the beaver's scene: handing over the axe, moving the hero to his end
 * place, and closing the track with the beaver's talk and the reward scene.
 */
#include "cinematics/cutscenes/BeaverAxeCutsceneController.h"
#include "cinematics/cutscenes/StoryGift.h"
#include "engine/core/Object.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HubStory.h"
#include "npc/older/NPCController.h"
#include "screens/reward/QuestRewardSceneContoller.h"

void BeaverAxeCutsceneController::GiveItem() {
    StoryGift::Give(axeItemData, &GetObject());
}

void BeaverAxeCutsceneController::TeleportToFinalPosition() {
    if (HeroBody* hero = HeroBody::Current()) hero->GetTransform().SetPosition(finalPosition);
}

// A missing hero skips only his name entry and the reward scene; the story flag is still cleared,
// the beaver still checked and the track still switched off.
void BeaverAxeCutsceneController::TurnCutsceneOff() {
    if (HubStory* story = HubStory::Current()) story->SetShowBeaverCutsene(false);
    HeroBody* hero = HeroBody::Current();
    if (hero) hero->GetNpcNameToInteract() = BeaverObjectName;
    if (NPCController* talker = beaver.Get()) talker->CheckInteraction();
    if (hero)
        if (QuestRewardSceneContoller* reward = hero->GetQuestSceneController()) reward->ActivateScene();
    if (engine::Object* track = tiemeline.Get()) track->SetActive(false);
}

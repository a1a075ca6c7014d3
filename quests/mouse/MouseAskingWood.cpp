/*
 * Carries the wood quest from its saved state to a finished bench. On start the save picks one of
 * three scenes: bench built, mouse freed and waiting, or mouse still absent. Talking to the mouse
 * either shows a timed dialogue or hands the wood over, after which WalkToHome, MouseEnteredHouse
 * and CreateBench follow one another. The talk, the walk and the building share one routine slot,
 * and the hero hold taken for the walk lasts until CreateBench or a deactivation releases it.
 */
#include "quests/mouse/MouseAskingWood.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "foundation/core/GameData.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HeroControl.h"
#include "foundation/faces/HubWorld.h"
#include "foundation/save/SaveData.h"
#include "foundation/util/CompletedQuestsData.h"
#include "foundation/util/ShowObject.h"
#include "npc/older/NPCController.h"
#include "player/movement/Movement.h"
#include "player/movement/WayPoint.h"
#include "quests/mouse/MouseQuestHero.h"
#include "quests/oldest/QuestStatus.h"
#include "quests/state/CheckSavedQuest.h"
#include <string>

namespace {

using mousequest::Control;
using mousequest::Hero;

} // namespace

// Two kinds of record matter: one under IndexToCheck tells whether the mouse is free, one matching
// both RoomIndex and QuestName tells whether the bench is done. Both flags are reset first, so a
// second call keeps no old answer.
void MouseAskingWood::SaveCheck() {
    std::vector<TowerQuestSaveData>& records = SaveData::current().Dungeonquest;
    MouseReleasedSave = false;
    for (const TowerQuestSaveData& record : records)
        if (record.ID == IndexToCheck && record.ShowedStatue == 1) MouseReleasedSave = true;
    if (!skipAssignIndexOnStart)
        if (HubWorld* hub = HubWorld::Current()) hub->SetRoomSaveIndex(RoomIndex);
    bool found = false;
    BenchCompleted = false;
    for (const TowerQuestSaveData& record : records)
        if (record.ID == RoomIndex && record.QuestName == QuestName) {
            found = true;
            if (record.IsItDone == 1) BenchCompleted = true;
        }
    // A record is appended only when none matched, so repeated calls add no duplicates.
    // ShowWoodDialogue needs it to exist, as it notes the hand-over there.
    if (found) return;
    // Under the scene's own name, so the next load finds it again.
    tSaveData = TowerQuestSaveData{RoomIndex, QuestName, 0, 0, 0};
    if (QuestName != BenchRecordName)
        engine::Log::Warning("MouseAskingWood: the room's record is named \"" + QuestName + "\", not \"" +
                                 BenchRecordName + "\"",
                             &GetObject());
    records.push_back(tSaveData);
}

void MouseAskingWood::OnStart() {
    ShowAsSaved();
}

void MouseAskingWood::ShowAsSaved() {
    SaveCheck();
    if (BenchCompleted) {
        Show(smoke, true);
        Show(thinkingDialogue, false);
        Show(bench, true);
        if (NPCController* mouseNpc = mouse.Get()) mouseNpc->GetObject().SetActive(false);
        for (const engine::Ref<engine::Object>& wood : woodObjects)
            Show(wood, false);
        return;
    }
    Show(smoke, false);
    Show(bench, false);
    if (MouseReleasedSave) {
        mouseReleased = true;
        if (NPCController* mouseNpc = mouse.Get()) mouseNpc->GetObject().SetActive(true);
        Show(thinkingDialogue, true);
        CheckWood();
        return;
    }
    if (NPCController* mouseNpc = mouse.Get()) mouseNpc->GetObject().SetActive(false);
    Show(thinkingDialogue, false);
    for (const engine::Ref<engine::Object>& wood : woodObjects)
        Show(wood, false);
}

// Pieces vanish in order from wood1: with 2 gathered, i = 0 and 1 are hidden and wood3 to wood5
// stay visible; 0 shows all five, 5 hides them all.
void MouseAskingWood::CheckWood() {
    const int gathered = SaveData::current().MouseWood;
    if (gathered < 0 || gathered > WoodPieces) return; // another value leaves the pieces as they are
    const engine::Ref<engine::Object>* pieces[WoodPieces] = {&wood1, &wood2, &wood3, &wood4, &wood5};
    for (int i = 0; i < WoodPieces; ++i)
        Show(*pieces[i], i >= gathered);
}

// Only the saved count changes here; the visible pieces follow when CheckWood next runs.
void MouseAskingWood::AddWoodQuest() {
    ++SaveData::current().MouseWood;
    engine::Log::Info("Wood pieces for the mouse: " + std::to_string(SaveData::current().MouseWood),
                      &GetObject());
}

void MouseAskingWood::ShowWoodDialogue() {
    if (sequence) return; // the mouse is talking or walking already
    HeroBody* hero = Hero(gameData);
    ItemsInventory* bag = hero ? hero->GetInventory() : nullptr;
    // A missing quest, hero or bag counts as not having the wood and leads to the dialogue.
    if (!quest || !bag || !quest->TryToComplete(*bag)) {
        sequence = StartRoutine(ShowDialogue());
        return;
    }
    if (completedQuestsData) completedQuestsData->AddCompletedQuest("mouseWood");
    Show(thinkingDialogue, false);
    // The hand-over is noted in ShowedStatue and leaves IsItDone alone. SaveCheck reads IsItDone
    // for the bench, so a load between the two steps does not show it as built.
    for (TowerQuestSaveData& record : SaveData::current().Dungeonquest)
        if (record.ID == RoomIndex && record.QuestName == QuestName && record.ShowedStatue == 0)
            record.ShowedStatue = 1;
    engine::Log::Info("The mouse takes the wood", &GetObject());
    sequence = StartRoutine(WalkToHome());
}

engine::Routine MouseAskingWood::ShowDialogue() {
    if (NPCController* mouseNpc = mouse.Get()) mouseNpc->StartTalking();
    Show(thinkingDialogue, false);
    Show(woodDialogue, true);
    co_await engine::WaitForSeconds{3.0f};
    Show(woodDialogue, false);
    Show(thinkingDialogue, true);
    if (NPCController* mouseNpc = mouse.Get()) mouseNpc->StopTalking();
}

void MouseAskingWood::WalkToHomeCall() {
    sequence = StartRoutine(WalkToHome());
}

// Without a waypoint the hero is held for about 7 seconds: 1.5 and 3.0 here, then 1.0 and 1.5 in
// CreateBench.
engine::Routine MouseAskingWood::WalkToHome() {
    if (NPCController* mouseNpc = mouse.Get()) mouseNpc->GiveThanks();
    hold.Hold(Control(gameData));
    co_await engine::WaitForSeconds{1.5f};
    Show(mouseFocusCamera, true);
    if (WayPoint* home = mouseWaypoint.Get()) home->FollowPath();
    co_await engine::WaitForSeconds{3.0f};
    if (CheckSavedQuest* benchSwitch = mouseBenchQuest.Get()) benchSwitch->checkSaves();
    // The walk's end (MouseEnteredHouse) goes on from here; without a path it goes on at once.
    if (!mouseWaypoint) MouseEnteredHouse();
}

void MouseAskingWood::MouseEnteredHouse() {
    if (completedQuestsData) completedQuestsData->AddCompletedQuest("bench");
    sequence = StartRoutine(CreateBench());
}

engine::Routine MouseAskingWood::CreateBench() {
    if (NPCController* mouseNpc = mouse.Get()) mouseNpc->GetObject().SetActive(false);
    Show(mouseFocusCamera, false);
    Show(chimneyFocusCamera, true);
    co_await engine::WaitForSeconds{1.0f};
    Show(smoke, true);
    co_await engine::WaitForSeconds{1.5f};
    hold.Release();
    Show(bench, true);
    Show(chimneyFocusCamera, false);
    engine::Log::Info("The mouse's bench is built", &GetObject());
    // Raised last, so listeners find the bench visible, the hero released and the chimney camera
    // off.
    BenchBuilt.Invoke();
}

void MouseAskingWood::OnDeactivate() {
    // Stopping comes first so that no later step turns a camera back on. The steps that would have
    // freed the hero and hidden the cameras are cut off too, hence the lines below.
    sequence.Stop();
    hold.Release();
    Show(mouseFocusCamera, false);
    Show(chimneyFocusCamera, false);
}

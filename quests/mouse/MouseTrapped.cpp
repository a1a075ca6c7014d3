/*
 * Opens the mouse's cage once and remembers it. At start either the completed-quest list or the
 * room's record can declare the mouse free, which hides cage, mouse and call for help. Otherwise
 * ReleaseMouse records the release and starts two routines side by side, one for cameras and hero,
 * one for the thanks bubble.
 */
#include "quests/mouse/MouseTrapped.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "foundation/core/GameData.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HeroControl.h"
#include "foundation/save/SaveData.h"
#include "foundation/util/CompletedQuestsData.h"
#include "foundation/util/ShowObject.h"
#include "npc/older/NPCController.h"
#include "player/movement/Movement.h"
#include "player/movement/WayPoint.h"
#include "quests/mouse/MouseQuestHero.h"
#include "tower/floors/TowerQuestRecords.h"
#include "tower/rooms/SavePuzzleController.h"

namespace {

using mousequest::Control;
using mousequest::Hero;

} // namespace

bool MouseTrapped::IsMouseReleased() const {
    if (completedQuestsData && completedQuestsData->IsQuestCompleted(QuestId)) return true;
    const SavePuzzleController* save = saveController.Get();
    if (!save) return false;
    return TowerQuestRecords::IsStatueShown(SaveData::current().Dungeonquest, save->RoomIndex);
}

void MouseTrapped::OnStart() {
    released = IsMouseReleased();
    if (released) {
        // The room's record alone was enough to count as released, so the quest list is brought
        // into line with it.
        if (completedQuestsData && !completedQuestsData->IsQuestCompleted(QuestId))
            completedQuestsData->AddCompletedQuest(QuestId);
        Show(cage, false);
        if (NPCController* mouse = npc.Get()) mouse->GetObject().SetActive(false);
        Show(helpDialogue, false);
        return;
    }
    Show(helpDialogue, true);
}

void MouseTrapped::ReleaseMouse() {
    if (released) return; // the cage opens once
    // Set before anything else, so a repeated call cannot restart the scene or record the release
    // twice.
    released = true;
    Show(cage, false);
    if (SavePuzzleController* save = saveController.Get()) save->saveStatueCompleted();
    if (completedQuestsData) completedQuestsData->AddCompletedQuest(QuestId);
    engine::Log::Info("The mouse is out of its cage", &GetObject());
    focus = StartRoutine(FocusMouse());
    hideDialogue = StartRoutine(HideDialogue());
    Show(helpDialogue, false);
}

// The hero is held from about 0.5 to 5.0 seconds (2.0 on the mouse, 2.5 on himself). The mouse
// walks off only after that.
engine::Routine MouseTrapped::FocusMouse() {
    Show(mouseCameraFocus, true);
    co_await engine::WaitForSeconds{0.5f};
    hold.Hold(Control(gameData));
    if (NPCController* mouse = npc.Get()) mouse->GiveThanks();
    Show(dialogue, true);
    co_await engine::WaitForSeconds{2.0f};
    Show(mouseCameraFocus, false);
    // FocusPlayer: the camera back on the cheering hero.
    if (HeroBody* hero = Hero(gameData)) hero->Celebrate();
    Show(playerCameraFocus, true);
    co_await engine::WaitForSeconds{2.5f};
    Show(playerCameraFocus, false);
    hold.Release();
    if (WayPoint* away = mouseWaypoint.Get()) away->FollowPath();
}

// Both routines start together, so the bubble shown at 0.5 seconds stays for about 2.5.
engine::Routine MouseTrapped::HideDialogue() {
    co_await engine::WaitForSeconds{3.0f};
    Show(dialogue, false);
}

void MouseTrapped::OnDeactivate() {
    // FocusMouse may be halfway through, with the hero held and a camera on; both are undone here.
    hold.Release();
    Show(mouseCameraFocus, false);
    Show(playerCameraFocus, false);
}

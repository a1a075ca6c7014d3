/*
 * Supplies the steps that the guide's track calls, most of them short writes to the hub, the story
 * or the save. Spoken lines run as a routine tied to the track's director. The two exits lead to
 * different scenes: CompleteCoronyaCutscene closes the track and goes to the tower, while
 * GoToStageToUnlockHouse raises the owl's story flag and goes to the stage. The zadHouseUnlocked
 * value links UnlockZadHouse with CheckIfCanActivateOwlLeavingScene.
 */
#include "cinematics/cutscenes/CoronyaCutscenController.h"
#include "cinematics/cutscenes/CheckCoronyaCutscene.h"
#include "cinematics/cutscenes/StoryGift.h"
#include "cinematics/records/CinematicsSaveController.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/video/PlayableDirector.h"
#include "foundation/core/SceneController.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HubStory.h"
#include "foundation/faces/HubWindows.h"
#include "foundation/faces/HubWorld.h"
#include "foundation/save/SaveData.h"
#include "items/bag/ViewInventoryItemPresentation.h"
#include "items/catalogue/ItemData.h"
#include "player/InputController.h"
#include "quests/state/QuestReporter.h"

namespace {
void Place(engine::Vector3 at) {
    if (HeroBody* hero = HeroBody::Current()) hero->GetTransform().SetPosition(at);
}
} // namespace

void CoronyaCutscenController::TeleportRealZad() {
    Place(tmpPosition);
}

void CoronyaCutscenController::TeleportToFinalPosition() {
    Place(finalPosition);
}

void CoronyaCutscenController::GiveLupa() {
    StoryGift::Give(lupa, &GetObject());
}

// Without a director there is no track to tie the line to, so nothing is shown. Otherwise the line
// ends on any press.
void CoronyaCutscenController::ShowDialog(const std::string& dialogKey) {
    engine::PlayableDirector* track = director.Get();
    if (!track) return;
    const ScriptLine said{headSpriteDialogs, SpeakerId, dialogKey};
    line = StartRoutine(lines.Track(said, *track, CinematicLines::TrackEnd::AnyPress));
}

void CoronyaCutscenController::StartTowerEntranceCinematic() {
    if (HubStory* story = HubStory::Current()) story->PlayVideo("TowerEntrance", false, 0.0f);
    if (QuestReporter* reporter = questReporterShowTower.Get()) reporter->ReportQuestCompleted();
}

void CoronyaCutscenController::PresentKeyHouseItem() {
    HubWindows* windows = HubWindows::Current();
    ViewInventoryItemPresentation* presentation = windows ? windows->GetItemPresentation() : nullptr;
    // Needs both the presentation window and the key item; if either is absent the step passes
    // silently.
    if (presentation && keyZadHouseItem) presentation->ShowNewItemItemsDSata(*keyZadHouseItem);
}

void CoronyaCutscenController::UnlockZadHouse() {
    // Once this is 1, CheckIfCanActivateOwlLeavingScene returns early and the owl-leaving track is
    // not started again from there.
    SaveData::current().zadHouseUnlocked = 1;
    SaveData::current().earlLeaveVillage = 1;
}

void CoronyaCutscenController::ChangeScene(const char* scene, float x, float y) {
    if (HubWorld* hub = HubWorld::Current())
        if (SceneController* scenes = hub->GetSceneController()) scenes->ChangeOrReloadScene(scene, x, y);
}

void CoronyaCutscenController::GoToStageToUnlockHouse() {
    // Raised before the scene change is asked for. CompanionsCutsceneController::NextScene reads
    // the same flag and answers with the library while it is up.
    if (HubStory* story = HubStory::Current()) story->SetShowOwlCutscene(true);
    ChangeScene(StageScene, -2000.0f, -2000.0f);
}

void CoronyaCutscenController::TurnCutsceneOff() {
    // The record is saved before the track's object goes off, and CompleteCoronyaCutscene relies
    // on this to have it saved before it changes scene.
    if (CinematicsSaveController* records = saveController.Get()) records->SaveCutscnePlayed();
    if (engine::Object* track = tiemeline.Get()) track->SetActive(false);
}

void CoronyaCutscenController::CompleteCoronyaCutscene() {
    TurnCutsceneOff();
    ChangeScene(TowerScene, CheckCoronyaCutscene::ArrivalX, CheckCoronyaCutscene::ArrivalY);
    if (HubStory* story = HubStory::Current()) story->SetIsTutorialGlassActive(true);
}

void CoronyaCutscenController::CheckIfCanActivateOwlLeavingScene() {
    // Plays only while the house is still locked, that is, while the saved value is 0. The input
    // controller's window is closed as the track starts.
    if (SaveData::current().zadHouseUnlocked != 0) return;
    engine::Log::Info("Guide: the owl-leaving track plays", &GetObject());
    if (engine::Object* track = tiemeline.Get()) track->SetActive(true);
    if (HubWorld* hub = HubWorld::Current())
        if (InputController* input = hub->GetInputController()) input->CloseWindow();
}

void CoronyaCutscenController::OnDeactivate() {
    // The routine is stopped before its lines are abandoned, so it cannot resume on a line that
    // has been given up.
    line.Stop();
    lines.Abandon();
}

#include "cinematics/cutscenes/EzraSuspitiousCutscenesController.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "foundation/faces/HubHud.h"
#include "foundation/faces/HubWorld.h"
#include "foundation/ui/UIFader.h"
#include "tower/hub/TowerHubController.h"
#include <string>

namespace {

void SetActive(const engine::Ref<engine::Object>& object, bool active) {
    if (engine::Object* o = object.Get()) o->SetActive(active);
}

UIFader* Fader() {
    HubHud* hud = HubHud::Current();
    return hud ? hud->GetFadeInGame() : nullptr;
}

// Shows `floor` in the hub, behind the covered screen.
void ShowFloor(TowerHubController* tower, int floor) {
    if (HubWorld* world = HubWorld::Current()) world->SetRoomSaveIndex(floor);
    if (!tower) return;
    tower->ClearAllNPCsOnScene();
    tower->StartingSetUp();
}

} // namespace

void EzraSuspitiousCutscenesController::StartCutsceneEzraHub() {
    if (routine.IsRunning()) return;
    routine = StartRoutine(CutsceneEzraHub());
}

engine::Routine EzraSuspitiousCutscenesController::CutsceneEzraHub() {
    hold.Hold();
    HubWorld* world = HubWorld::Current();
    const int previous = world ? world->GetRoomSaveIndex() : HubWorld::DefaultRoomSaveIndex;
    engine::Log::Info("Ezra hub cutscene: floor " + std::to_string(ShownFloor) + " for a while");
    if (UIFader* fader = Fader()) fader->FadeIn(0.5f);
    co_await engine::WaitForSeconds{0.5f};
    ShowFloor(towerController.Get(), ShownFloor);
    SetActive(ezraObject, true);
    SetActive(cameraScene, true);
    if (UIFader* fader = Fader()) fader->FadeOut(0.5f);
    co_await engine::WaitForSeconds{showSeconds};
    if (UIFader* fader = Fader()) fader->FadeIn(0.5f);
    co_await engine::WaitForSeconds{0.5f};
    SetActive(ezraObject, false);
    SetActive(cameraScene, false);
    ShowFloor(towerController.Get(), previous);
    if (UIFader* fader = Fader()) fader->FadeOut(0.5f);
    co_await engine::WaitForSeconds{0.5f};
    // The burst left the pause and the bag to this cutscene.
    if (HubHud* hud = HubHud::Current()) hud->ActivatePauseWindowAndBag();
    hold.Release();
    engine::Log::Info("Ezra hub cutscene: back on floor " + std::to_string(previous));
}

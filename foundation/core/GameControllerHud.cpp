/*
 * Switches the parts of the HUD on and off for the game controller and passes small requests on to
 * the journal, the touch controls and the hero's bag. References are resolved at the moment of use
 * and an absent target is skipped. blockUIDisplay holds back the two methods that bring the main
 * display and the menus back, while the ones that hide them ignore it. The camera restart and the
 * inventory set-up need a delay, so they run as routines and look their targets up again after the
 * wait.
 */
#include "engine/animation/Animator.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "foundation/core/GameController.h"
#include "foundation/core/GameData.h"
#include "foundation/core/Room.h"
#include "foundation/save/SaveData.h"
#include "items/bag/InventoryWindowController.h"
#include "items/bag/ItemsInventory.h"
#include "player/PlayerController.h"
#include "player/touch/MobileControlsManager.h"
#include "screens/journal/JornalWindowController.h"
#include "screens/map/MapWindowController.h"
#include "screens/pause/PauseWindowController.h"
#include "world/hours/TimeController.h"

namespace {
void SetShown(const engine::Ref<engine::Object>& object, bool shown) {
    if (engine::Object* target = object.Get()) target->SetActive(shown);
}
} // namespace

void GameController::DeactivatePrincipalUI() {
    SetShown(InterationButon, false);
    SetShown(heartsUI, false);
    SetShown(clockUI, false);
    // Game time stops while the HUD is hidden.
    if (TimeController* clock = timeController.Get()) clock->SetEnabled(false);
}

void GameController::ActivatePrincipalUI() {
    // With the flag set, the clock is not started again either, so an earlier hide stays in force
    // until a later call finds the flag clear.
    if (blockUIDisplay) return;
    SetShown(InterationButon, true);
    SetShown(heartsUI, true);
    SetShown(clockUI, true);
    if (TimeController* clock = timeController.Get()) clock->SetEnabled(true);
}

// Not counted: the last call wins, so sequences that hide the menus restore them once at their end.
void GameController::DeactivatePauseWindowAndBag() {
    if (PauseWindowController* pause = pauseWindow.Get()) pause->GetObject().SetActive(false);
    if (InventoryWindowController* bag = inventoryWindow.Get()) bag->GetObject().SetActive(false);
    // The map is disabled as a component, while the pause window and the bag lose their whole
    // object.
    if (MapWindowController* map = mapController.Get()) map->SetEnabled(false);
    SetShown(BackpackButon, false);
}

void GameController::ActivatePauseWindowAndBag() {
    // The pause window, the backpack button and the joystick canvas are required together: if one
    // is missing nothing is restored, not even the bag or the map. Those two are optional and are
    // skipped one by one.
    if (blockUIDisplay || !pauseWindow || !BackpackButon || !JoystickCanvas) return;
    SetShown(JoystickCanvas, true);
    PauseWindowController& pause = *pauseWindow.Get();
    pause.GetObject().SetActive(true);
    if (InventoryWindowController* bag = inventoryWindow.Get()) bag->GetObject().SetActive(true);
    if (MapWindowController* map = mapController.Get()) map->SetEnabled(true);
    // This has to come after the object is switched on, so that the pause menu is back in service
    // but does not stand open.
    pause.CloseWindowPause();
    SetShown(BackpackButon, true);
}

// Only the permission to open changes; a journal that is already open is not closed by this call.
void GameController::DeactivateJournal() {
    if (JornalWindowController* journal = jornalWindow.Get()) journal->canOpenWindow = false;
}

void GameController::ActivateJournal() {
    if (JornalWindowController* journal = jornalWindow.Get()) journal->canOpenWindow = true;
}

void GameController::RestartVirtualCamera() {
    StartRoutine(RestartCamera());
}

// Turns the current room's camera off and, after CameraRestartSeconds, on again, with Canvas
// hidden for that time. The camera handle is kept in the routine, so the same camera is re-enabled
// even if the hero has changed rooms. Without a room or a camera there is no wait and Canvas comes
// straight back.
engine::Routine GameController::RestartCamera() {
    SetShown(Canvas, false);
    Room* room = gameData ? gameData->CurrentRoom() : nullptr;
    engine::Ref<engine::VirtualCamera> camera =
        room ? room->roomCamera : engine::Ref<engine::VirtualCamera>();
    if (engine::VirtualCamera* roomCamera = camera.Get()) {
        roomCamera->SetEnabled(false);
        co_await engine::WaitForSeconds{CameraRestartSeconds};
        // The room may have been unloaded meanwhile; the handle then reads none.
        if (engine::VirtualCamera* again = camera.Get()) again->SetEnabled(true);
    }
    SetShown(Canvas, true);
}

void GameController::TurnFogOn() {
    SetShown(fogObjectPuzzle, true);
}

void GameController::TurnFogOff() {
    SetShown(fogObjectPuzzle, false);
}

// The trigger name is hashed once, so firing the trigger needs no string.
const int GameController::UpdateJournal = engine::Animator::StringToHash("updateJournal");

void GameController::ShowAnimationJournalUpdated() {
    if (engine::Animator* icon = journalAnim.Get()) icon->SetTrigger(UpdateJournal);
}

void GameController::ChangeToWallOrGround() {
    if (PlayerController* hero = Hero()) hero->ChangeEditorPosition();
}

// A first fish, flower or treasure comes while the hero is busy with it (a fish on the line, a cut
// plant, a tower cage): the journal marks the entry's tab and opens on it when the player next opens
// it. A song is learnt at the end of its lesson, with the hero already waiting: the journal shows it.
void GameController::HighlightJournalElementNewFish() {
    engine::Log::Info("HighlightFish", &GetObject());
    if (JornalWindowController* journal = jornalWindow.Get())
        journal->MarkNewEntry(Enums::TypeOfPage::Fishing);
}

void GameController::HighlightJournalElementNewTreasure() {
    if (JornalWindowController* journal = jornalWindow.Get())
        journal->MarkNewEntry(Enums::TypeOfPage::Treasure);
}

void GameController::HighlightJournalElementNewFlower() {
    if (JornalWindowController* journal = jornalWindow.Get())
        journal->MarkNewEntry(Enums::TypeOfPage::Farming);
}

void GameController::HighlightJournalElementNewSong() {
    OpenJournalNewItem(static_cast<int>(Enums::TypeOfPage::Music));
}

namespace {
// Calls the given member function on the touch controls' instance, or does nothing if there is
// none. The methods below differ only in the layout they pass.
void TouchLayout(void (MobileControlsManager::*layoutSwitch)()) {
    if (MobileControlsManager* touch = MobileControlsManager::Instance()) (touch->*layoutSwitch)();
}
} // namespace

void GameController::ShowFishingMobileButton() {
    TouchLayout(&MobileControlsManager::SwitchToFishingControls);
}

void GameController::HideFishingMobileButton() {
    TouchLayout(&MobileControlsManager::HideFishingControls);
}

void GameController::ShowExitGlassUI() {
    TouchLayout(&MobileControlsManager::ShowExitOnlyControls);
}

// Shares its layout with ShowExitGlassUI, so hiding either one removes the exit control for both.
void GameController::ShowEscHint() {
    TouchLayout(&MobileControlsManager::ShowExitOnlyControls);
}

void GameController::HideExitGlassUI() {
    TouchLayout(&MobileControlsManager::HideExitOnlyControls);
}

void GameController::HideEscHint() {
    TouchLayout(&MobileControlsManager::HideExitOnlyControls);
}

void GameController::ShowCameraOptionsUI() {
    TouchLayout(&MobileControlsManager::SwitchToFixedControls);
}

void GameController::ShowBigScreenPuzzleInteractionOptions() {
    TouchLayout(&MobileControlsManager::SwitchToFixedControls);
}

void GameController::ShowBigScreenPuzzleInteractionOptionsWithoutClose() {
    TouchLayout(&MobileControlsManager::SwitchToFixedControls);
}

// The three Hide methods that choose the full layout do not nest: after two Show calls a single
// Hide already brings the full controls back.
void GameController::HideCameraOptionsUI() {
    TouchLayout(&MobileControlsManager::SwitchToFullControls);
}

void GameController::HideBigScreenPuzzleInteractionOptions() {
    TouchLayout(&MobileControlsManager::SwitchToFullControls);
}

void GameController::HideBigScreenPuzzleInteractionOptionsWithoutClose() {
    TouchLayout(&MobileControlsManager::SwitchToFullControls);
}

void GameController::SetUpgradeBag1ToDefault() {
    if (ItemsInventory* bag = HeroBag()) bag->inventorySize = UpgradedBagSize;
    // The phase is recorded even when no bag was found to resize.
    SaveData::current().BagUpgradePhase = 1;
}

void GameController::SetUpInventory() {
    StartRoutine(SetUpInventoryLater());
}

engine::Routine GameController::SetUpInventoryLater() {
    co_await engine::WaitForSeconds{InventorySetUpDelay};
    // Both the bag and the saved items are read after the delay, so changes made to the record
    // meanwhile are included.
    if (ItemsInventory* bag = HeroBag()) bag->SetUpInventory(SaveData::current().Inventoryitems, false);
}

void GameController::ClearInventory() {
    if (ItemsInventory* bag = HeroBag()) bag->ClearIventory();
}

// Prefers the player known to gameData and falls back on the global instance, so it can answer
// before gameData has a player. The result may still be null.
PlayerController* GameController::Hero() const {
    if (gameData)
        if (PlayerController* hero = gameData->Player()) return hero;
    return PlayerController::Instance();
}

// The pointer is borrowed from the hero, who keeps ownership; it is null when there is no hero or
// the hero has no inventory.
ItemsInventory* GameController::HeroBag() const {
    PlayerController* hero = Hero();
    return hero ? hero->inventory.get() : nullptr;
}

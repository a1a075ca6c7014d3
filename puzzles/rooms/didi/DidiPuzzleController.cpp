/*
 * Applies the DidiFloors state to the scene: toggles, falls and chamber changes update floors
 * first, then ShowColours switches the red and blue objects to match. A chamber change runs as a
 * routine behind a screen fade with the hero held. At start, a solved room only chooses between
 * item and coin.
 */
#include "puzzles/rooms/didi/DidiPuzzleController.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "foundation/audio/AudioManagerController.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HubHud.h"
#include "foundation/ui/UIFader.h"
#include "tower/rooms/SavePuzzleController.h"

namespace {

void SetActive(const engine::Ref<engine::Object>& object, bool active) {
    if (engine::Object* o = object.Get()) o->SetActive(active);
}

UIFader* Fader() {
    HubHud* hub = HubHud::Current();
    return hub ? hub->GetFadeInGame() : nullptr;
}

} // namespace

void DidiPuzzleController::OnStart() {
    // A fall before any chamber change returns the hero to this point.
    floors = DidiFloors(posWhenStartRoom1);
    SavePuzzleController* save = savePuzzleController.Get();
    if (!save || !save->CheckPuzzleStatus()) return;
    engine::Log::Info("Puzzle Completed");
    const bool taken = save->CheckItemStatus();
    SetActive(item, !taken);
    SetActive(coin, taken);
}

void DidiPuzzleController::ShowColours() const {
    for (const engine::Ref<engine::Object>& red : redFloorsAndColliders)
        SetActive(red, floors.RedActive());
    for (const engine::Ref<engine::Object>& blue : blueFloorsAndColliders)
        SetActive(blue, !floors.RedActive());
}

void DidiPuzzleController::ToggleFloors() {
    floors.Toggle();
    ShowColours();
}

void DidiPuzzleController::ZadFalls() {
    if (AudioManagerController* sound = AudioManagerController::Instance()) sound->PlaySFX(TeleportSound);
    // Fall also turns the state blue, which ShowColours below brings to the scene.
    const engine::Vector3 back = floors.Fall();
    if (HeroBody* hero = HeroBody::Current()) hero->GetTransform().SetPosition(back);
    if (!smokeTemplate.empty()) GetRuntime().Instantiate(smokeTemplate, back);
    ShowColours();
}

void DidiPuzzleController::ChangeRoom(int chamber, engine::Vector3 arrival) {
    // Checked before the routine starts, because the routine indexes rooms directly.
    if (chamber < 0 || chamber >= static_cast<int>(rooms.size())) {
        engine::Log::Error("DidiPuzzleController " + GetObject().name + " has no chamber " +
                               std::to_string(chamber),
                           &GetObject());
        return;
    }
    changingRoomRoutine = StartRoutine(ChangingRoom(chamber, arrival));
}

engine::Routine DidiPuzzleController::ChangingRoom(int chamber, engine::Vector3 arrival) {
    hold.Hold();
    if (UIFader* fader = Fader()) fader->FadeIn();
    co_await engine::WaitForSeconds{CoveredSeconds};
    // The move and the room swap wait for the fade, so they happen out of sight; without a fader
    // they still take place.
    if (HeroBody* hero = HeroBody::Current()) hero->GetTransform().SetPosition(arrival);
    // All rooms go off first, so the one that was active needs no tracking.
    for (const engine::Ref<engine::Object>& room : rooms)
        SetActive(room, false);
    SetActive(rooms[static_cast<std::size_t>(chamber)], true);
    floors.ChangeTo(chamber, arrival);
    ShowColours();
    if (UIFader* fader = Fader()) fader->FadeOut();
    co_await engine::WaitForSeconds{UncoveredSeconds};
    hold.Release();
}

void DidiPuzzleController::OnDeactivate() {
    // Gives the hero back when a chamber change is cut short before its own Release.
    hold.Release();
}

/*
 * Runs the piano puzzle's scene side with timed routines, while PianoMelodies keeps the counts and
 * judges the presses. In the room, OpenPuzzle starts PlaceKeys, which starts PlayMelody once
 * enough keys are placed; each press then goes through Press, which leads to another note, a
 * coloured Signal with a melody after it, or Reward. The battle enters by OpenRandomPhase and
 * CheckIndexKeyPressedRandomPuzzle instead. The paths share open, which gates presses, and
 * canClosePuzzle, which makes ClosePuzzle do nothing while a melody or signal runs. PlayMelody
 * resets the level, so a repeat starts from its first note.
 */
#include "puzzles/boards/piano/DorothyPuzzleController.h"
#include "engine/camera/CameraBrain.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/audio/AudioManagerController.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HubHud.h"
#include "foundation/faces/HubWorld.h"
#include "foundation/tween/TweenUtilities.h"
#include "items/bag/InventoryItem.h"
#include "items/bag/ItemsInventory.h"
#include "items/catalogue/ItemData.h"
#include "puzzles/rooms/shared/TowerRoomStart.h"
#include "tower/rooms/CageItemPuzzles.h"
#include "tower/rooms/SavePuzzleController.h"
#include <string>

namespace {

constexpr engine::Color White{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color Grey{0.5f, 0.5f, 0.5f, 1.0f};
constexpr engine::Color Green{0.0f, 1.0f, 0.0f, 1.0f};
constexpr engine::Color Red{1.0f, 0.0f, 0.0f, 1.0f};

void SetShown(const engine::Ref<engine::Object>& object, bool shown) {
    if (engine::Object* target = object.Get()) target->SetActive(shown);
}

void Play(const char* id) {
    if (AudioManagerController* sound = AudioManagerController::Instance()) sound->PlaySFX(id);
}

ItemsInventory* Bag() {
    HeroBody* hero = HeroBody::Current();
    return hero ? hero->GetInventory() : nullptr;
}

// Reading the reward's flag makes the record's room the current floor; a record that is not a
// floor's (a piano in a hall of several boards) leaves the floor it was entered on.
bool ItemTaken(SavePuzzleController& save) {
    int floor = -1;
    if (save.skipAssignIndexOnStart)
        if (HubWorld* hub = HubWorld::Current()) floor = hub->GetRoomSaveIndex();
    return TowerRoomStart::ItemTaken(&save, floor);
}

engine::CameraBrain* Brain() {
    engine::Camera* main = engine::Camera::Main();
    return main ? main->GetComponent<engine::CameraBrain>() : nullptr;
}

} // namespace

// Replaces the whole rules object, so besides loading the three melodies it returns the counts,
// phase, level and done flag to their defaults.
void DorothyPuzzleController::Prepare() {
    rules = PianoMelodies({keyOrderPhase1, keyOrderPhase2, keyOrderPhase3});
}

void DorothyPuzzleController::OnStart() {
    Prepare();
    SavePuzzleController* save = savePuzzleController.Get();
    // The melodies are loaded before this return, so the rules are usable even without a save
    // record; the fog, the key objects and the tour are not set up.
    if (!save) {
        engine::Log::Info("Save Puzzle controller not asigned");
        return;
    }
    if (HubHud* hub = HubHud::Current()) hub->TurnFogOn();
    canClosePuzzle = true;
    if (save->CheckPuzzleStatus()) {
        engine::Log::Info("Puzzle Completed");
        const bool taken = ItemTaken(*save);
        rules.keysCollected = 0;
        for (const auto& key : missingKeys)
            SetShown(key, taken);
        SetShown(item, !taken);
        if (!taken)
            if (CageItemPuzzles* cage = cagePuzzle.Get()) cage->ItemAlreadyUnlocked();
        return;
    }
    rules.keysCollected = 0;
    for (const auto& key : missingKeys)
        SetShown(key, true);
    intro = StartRoutine(IntroTour());
}

// Shows the missing keys one camera after another. With three cameras it lasts 1 + 3 x 3 + 1 + 1 =
// 12 seconds, and the hero is held from the end of the first second.
engine::Routine DorothyPuzzleController::IntroTour() {
    if (cameraMissingKeys.empty()) co_return;
    if (engine::CameraBrain* brain = Brain()) brain->defaultBlend.time = 2.0f;
    co_await engine::WaitForSeconds{1.0f};
    window.Hold();
    for (const auto& camera : cameraMissingKeys) {
        SetShown(camera, true);
        co_await engine::WaitForSeconds{3.0f};
    }
    co_await engine::WaitForSeconds{1.0f};
    // Cameras stay on as the next ones are shown and go off together here, while the 2 second
    // blend is still set.
    for (const auto& camera : cameraMissingKeys)
        SetShown(camera, false);
    co_await engine::WaitForSeconds{1.0f};
    if (engine::CameraBrain* brain = Brain()) brain->defaultBlend.time = 1.0f;
    // If the piano was opened during the tour, the open puzzle still needs the hold, and
    // ReleaseLater gives it up after closing.
    if (!open) window.Release();
}

// Takes an index from 0, as melody entries are; key numbers from the buttons start at 1, so their
// callers subtract 1. An index off the keyboard is logged and changes nothing.
void DorothyPuzzleController::Colour(int key, engine::Color colour) {
    if (key < 0 || key >= static_cast<int>(keysSimonSays.size())) {
        engine::Log::Error("DorothyPuzzleController: the keyboard has no key " + std::to_string(key),
                           &GetObject());
        return;
    }
    if (engine::SpriteRenderer* look = keysSimonSays[static_cast<std::size_t>(key)].Get())
        look->color = colour;
}

void DorothyPuzzleController::ColourAll(engine::Color colour) {
    for (const auto& key : keysSimonSays)
        if (engine::SpriteRenderer* look = key.Get()) look->color = colour;
}

void DorothyPuzzleController::ShowPointer(bool shown) {
    SetShown(pointer, shown);
}

void DorothyPuzzleController::PickedKeyboardKey() {
    rules.PickedKey();
}

void DorothyPuzzleController::OpenPuzzle() {
    if (rules.alreadyDone || PuzzleWindow::GlassInUse() || open) return;
    // A close less than 0.3 seconds ago may still have ReleaseLater waiting; left running, it
    // would release the hold taken on the next line.
    release.Stop();
    window.Hold();
    if (ItemsInventory* bag = Bag(); bag && keysItemData && bag->ContainsItemData(keysItemData.get()))
        bag->ConsumeItem(keysItemData, 1, true);
    ColourAll(White);
    activateKeysRoutine = StartRoutine(PlaceKeys());
    // A piano already activated takes up its current phase again, with the melody played from the
    // start.
    if (rules.isPianoActivated) colorsOrderRoutine = StartRoutine(PlayMelody(rules.phase));
    SetShown(canvasPuzzle, true);
    SetShown(puzzle, true);
    window.Open([this] { ClosePuzzle(); });
    open = true;
}

// True when the piece is within about 0.00001 units of its tween's end, compared as squared
// distances. A piece without a tween has nowhere to move and counts as at rest.
bool DorothyPuzzleController::AtRest(int piece) const {
    const TweenUtilities* tween = keysToActivate[static_cast<std::size_t>(piece)].Get();
    if (!tween || tween->tweens.empty()) return true;
    const engine::Vector3 d = tween->GetTransform().LocalPosition() - tween->tweens.front().endValue;
    return d.x * d.x + d.y * d.y + d.z * d.z < 1e-10f;
}

// The rules change only after the wait, so closing before it ends stops this routine with the keys
// still unplaced, and the next opening places them.
engine::Routine DorothyPuzzleController::PlaceKeys() {
    co_await engine::WaitForSeconds{PlaceWaitSeconds};
    const PianoMelodies::Placing placing = rules.PlaceKeys();
    if (placing.changed) {
        bool played = false;
        const int pieces = std::min(placing.show, static_cast<int>(keysToActivate.size()));
        for (int i = 0; i < pieces; ++i) {
            TweenUtilities* tween = keysToActivate[static_cast<std::size_t>(i)].Get();
            if (!tween) continue;
            tween->GetObject().SetActive(true);
            // Pieces placed earlier are already at their end and are skipped. Going from one key
            // to three, piece 0 stays still, pieces 1 and 2 move, and the sound plays once for
            // both.
            if (AtRest(i) || tween->tweens.empty()) continue;
            tween->tweens.front().PerformTween(tween->GetTransform());
            if (!played) Play("LV_00_TOWER_PUZZLE_PICK_DOWN");
            played = true;
        }
    }
    if (placing.startMelodies) colorsOrderRoutine = StartRoutine(PlayMelody(0));
}

// Plays one melody by lighting its keys in turn; four notes take 2 + 4 x 1.5 = 8 seconds. The
// pointer is hidden and closing refused until the last note is over.
engine::Routine DorothyPuzzleController::PlayMelody(int phase) {
    canClosePuzzle = false;
    ShowPointer(false);
    rules.level = 0;
    co_await engine::WaitForSeconds{MelodyWaitSeconds};
    for (int key : rules.Melody(phase)) {
        Colour(key, colorHighlightKeys);
        co_await engine::WaitForSeconds{NoteSeconds};
        Colour(key, White);
    }
    ShowPointer(true);
    canClosePuzzle = true;
}

engine::Routine DorothyPuzzleController::Flash(int key) {
    Colour(key, Grey);
    co_await engine::WaitForSeconds{FlashSeconds};
    Colour(key, White);
}

void DorothyPuzzleController::CheckIndexKeyPressed(int keyNumber) {
    if (!open || !rules.isPianoActivated || rules.alreadyDone) return;
    // Each press runs its own routine, so several can be in their flash at once; finished handles
    // are dropped here to keep the list from growing.
    std::erase_if(presses, [](const engine::RoutineHandle& h) { return !h.IsRunning(); });
    presses.push_back(StartRoutine(Press(keyNumber)));
}

// The key is judged after its flash, so the level moves on 0.2 seconds after the press.
engine::Routine DorothyPuzzleController::Press(int keyNumber) {
    Colour(keyNumber - 1, Grey);
    co_await engine::WaitForSeconds{FlashSeconds};
    Colour(keyNumber - 1, White);
    const int phase = rules.phase;
    switch (rules.Compare(keyNumber)) {
    case PianoMelodies::Press::Awaiting:
    case PianoMelodies::Press::Ignored:
        co_return;
    case PianoMelodies::Press::Wrong:
        // A wrong key leaves the level where it was; the melody that follows the red signal sets
        // it back to 0 and plays the same phase again.
        colorsOrderRoutine = StartRoutine(Signal(Red, phase));
        co_return;
    case PianoMelodies::Press::PhaseDone:
        engine::Log::Info(PianoMelodies::PhaseLog(phase));
        co_await engine::WaitForSeconds{AfterPhaseSeconds};
        // The phase must advance before Signal is started, since rules.phase is passed as the
        // melody to play after the green.
        rules.NextPhase();
        colorsOrderRoutine = StartRoutine(Signal(Green, rules.phase));
        co_return;
    case PianoMelodies::Press::Solved:
        engine::Log::Info(PianoMelodies::PhaseLog(phase));
        co_await engine::WaitForSeconds{AfterPhaseSeconds};
        if (rules.alreadyDone) co_return; // a second right press of the last note pays nothing more
        Play("LV_Fanfarria_8");
        if (SavePuzzleController* save = savePuzzleController.Get()) save->savePuzzleCompleted();
        rules.alreadyDone = true;
        reward = StartRoutine(Reward());
        co_return;
    }
}

// Closing stays refused through the signal and the melody it starts, which allows it again at its
// end.
engine::Routine DorothyPuzzleController::Signal(engine::Color colour, int melody) {
    ShowPointer(false);
    canClosePuzzle = false;
    ColourAll(colour);
    co_await engine::WaitForSeconds{SignalSeconds};
    ColourAll(White);
    colorsOrderRoutine = StartRoutine(PlayMelody(melody));
}

// Kept in its own slot because ClosePuzzle, called from here, stops the key and melody routines;
// this one must live on to show the reward.
engine::Routine DorothyPuzzleController::Reward() {
    // ClosePuzzle returns at once while this is false.
    canClosePuzzle = true;
    ClosePuzzle();
    if (CageItemPuzzles* cage = cagePuzzle.Get()) cage->UnlockItem();
    MelodiesPlayed.Invoke();
    co_await engine::WaitForSeconds{RewardWaitSeconds};
    SavePuzzleController* save = savePuzzleController.Get();
    // The coin stands in when the item was already taken; otherwise, and also without a save
    // record, the item is shown.
    SetShown(save && ItemTaken(*save) ? coin : item, true);
}

void DorothyPuzzleController::ClosePuzzle() {
    if (!canClosePuzzle || !open) return;
    window.Close();
    activateKeysRoutine.Stop();
    colorsOrderRoutine.Stop();
    const int pieces = std::min(rules.keysCollected, static_cast<int>(keysToActivate.size()));
    for (int i = 0; i < pieces; ++i) {
        TweenUtilities* tween = keysToActivate[static_cast<std::size_t>(i)].Get();
        // A piece caught in mid-move is stopped and put at its end, so that AtRest holds and the
        // next opening does not move it again.
        if (!tween || tween->tweens.empty() || AtRest(i)) continue;
        tween->tweens.front().StopTween();
        tween->GetTransform().SetLocalPosition(tween->tweens.front().endValue);
    }
    ShowPointer(false);
    SetShown(canvasPuzzle, false);
    SetShown(puzzle, false);
    open = false;
    // The hero stays held for another 0.3 seconds after the window is gone.
    release = StartRoutine(ReleaseLater());
}

engine::Routine DorothyPuzzleController::ReleaseLater() {
    co_await engine::WaitForSeconds{ReleaseSeconds};
    window.Release();
}

// The battle's press is judged at once, not after the flash. A right key before the last only
// flashes; the last right key or any wrong one closes the puzzle and raises the matching event.
void DorothyPuzzleController::CheckIndexKeyPressedRandomPuzzle(int keyNumber) {
    if (!open) return;
    StartRoutine(Flash(keyNumber - 1));
    const int phase = rules.phase;
    const PianoMelodies::Attempt attempt = rules.CompareBattle(keyNumber);
    if (attempt == PianoMelodies::Attempt::Continue || attempt == PianoMelodies::Attempt::Ignored) return;
    if (attempt == PianoMelodies::Attempt::Success) engine::Log::Info(PianoMelodies::PhaseLog(phase));
    // OpenRandomPhase refuses closing, so it has to be allowed here for ClosePuzzle to act. The
    // events come after it, when listeners already find the puzzle closed.
    canClosePuzzle = true;
    Colour(keyNumber - 1, White);
    ClosePuzzle();
    if (attempt == PianoMelodies::Attempt::Success)
        eventWhenRandomPuzzleCompleted.Invoke();
    else
        eventWhenRandomPuzzleFailed.Invoke();
}

void DorothyPuzzleController::OpenRandomPhase() {
    // This can be called before OnStart has loaded the melodies. With even one loaded, Prepare is
    // skipped and the rules keep their state.
    if (rules.Melody(0).empty() && rules.Melody(1).empty() && rules.Melody(2).empty()) Prepare();
    rules.DrawPhase(engine::Random::Range(0, PianoMelodies::Phases));
    release.Stop();
    colorsOrderRoutine = StartRoutine(PlayMelody(rules.phase));
    SetShown(canvasPuzzle, true);
    SetShown(puzzle, true);
    window.OpenWithoutClose({});
    canClosePuzzle = false;
    open = true;
}

void DorothyPuzzleController::ResetZad() {
    if (HeroBody* hero = HeroBody::Current()) hero->GetTransform().SetPosition(posZadWhenReset);
    Play("LV_05_TOWER_TELEPORT_PLATE_01");
}

void DorothyPuzzleController::OnDeactivate() {
    // ClosePuzzle is not used here: it would do nothing during a melody and would leave the
    // release to a routine. The hold is given up at once instead.
    if (open) window.Close();
    window.Release();
    open = false;
}

// The close listeners are cleared before the bag is looked for, so that happens even without a
// hero or a key item.
void DorothyPuzzleController::OnDestroy() {
    PuzzleWindow::ClearCloseListeners();
    ItemsInventory* bag = Bag();
    if (!bag || !keysItemData) return;
    // Read once: a consume that failed to take its key must not keep the unload going round.
    const ItemsInventory::Entry entry = bag->GetItemByItemData(keysItemData.get());
    const int keys = PianoMelodies::KeysToRemove(entry ? entry->quantity : 0);
    for (int i = 0; i < keys; ++i) {
        if (!bag->ConsumeItem(keysItemData, 1, true)) break;
        engine::Log::Info("delete 1 key");
    }
}

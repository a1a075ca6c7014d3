/*
 * Switches the game's interface over to a puzzle and back. Both ways of opening go through
 * TakeMenus, which holds the hero, hides the menus and registers the close operation; Close stops
 * listening and restores what was hidden. The menus mode chooses which menus are affected and has
 * to stay the same between opening and closing. The remaining helpers serve the boards: finding
 * the input controller, fading sprites and drawing a new board.
 */
#include "puzzles/boards/common/PuzzleWindow.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/faces/HubHud.h"
#include "foundation/faces/HubStory.h"
#include "foundation/faces/HubWorld.h"
#include "player/InputController.h"

bool PuzzleWindow::GlassInUse() {
    HubStory* hub = HubStory::Current();
    return hub && hub->GetGlassActiveState();
}

// Returns null while no hub world exists, so callers have to check the result.
InputController* PuzzleWindow::Input() {
    HubWorld* hub = HubWorld::Current();
    return hub ? hub->GetInputController() : nullptr;
}

void PuzzleWindow::TakeMenus(std::function<void()> closeOperation) {
    session.HoldHero();
    if (HubHud* hub = HubHud::Current()) {
        // In this mode only the pause window and bag go away and the joystick canvas is switched
        // on; otherwise the entire main canvas is hidden.
        if (menus == Menus::PauseAndBag) {
            hub->DeactivatePauseWindowAndBag();
            if (engine::Object* joystick = hub->GetJoystickCanvas()) joystick->SetActive(true);
        } else if (engine::Object* main = hub->GetMainCanves()) {
            main->SetActive(false);
        }
    }
    menusTaken = true;
    InputController* input = Input();
    // Without a close operation or an input controller nothing is registered, yet the menus are
    // still taken.
    if (closeOperation && input) session.ListenToClose(&input->ActionClosePuzzle, std::move(closeOperation));
}

void PuzzleWindow::Open(std::function<void()> closeOperation) {
    TakeMenus(std::move(closeOperation));
    if (HubHud* hub = HubHud::Current()) hub->ShowBigScreenPuzzleInteractionOptions();
}

void PuzzleWindow::OpenWithoutClose(std::function<void()> closeOperation) {
    // The close operation is still registered here; the difference from Open lies in the options
    // shown.
    TakeMenus(std::move(closeOperation));
    if (HubHud* hub = HubHud::Current()) hub->ShowBigScreenPuzzleInteractionOptionsWithoutClose();
}

void PuzzleWindow::Close() {
    session.StopListening();
    HubHud* hub = HubHud::Current();
    // Returning here leaves menusTaken set, so a later call with a hub present can still restore
    // the menus.
    if (!hub) return;
    // Guards against a close without an opening, or a second close, switching on menus this window
    // did not take.
    if (menusTaken) {
        if (menus == Menus::PauseAndBag)
            hub->ActivatePauseWindowAndBag();
        else if (engine::Object* main = hub->GetMainCanves())
            main->SetActive(true);
    }
    menusTaken = false;
    // Both sets of options are hidden, as the window does not record which way it was opened.
    hub->HideBigScreenPuzzleInteractionOptions();
    hub->HideBigScreenPuzzleInteractionOptionsWithoutClose();
}

// Empties the shared event itself, so listeners registered by others go too, not just the
// caller's.
void PuzzleWindow::ClearCloseListeners() {
    if (InputController* input = Input()) input->ActionClosePuzzle.Clear();
}

void PuzzleWindow::SetAlpha(engine::SpriteRenderer* rend, float alpha) {
    if (rend) rend->color.a = alpha;
}

engine::Routine PuzzleWindow::FadeAlpha(engine::Ref<engine::SpriteRenderer> rend, float initialValue,
                                        float endValue, float time) {
    float elapsed = 0.0f;
    // A time of zero skips the loop, which avoids dividing by it but also leaves the alpha as it
    // was.
    while (elapsed < time) {
        elapsed += engine::Time::DeltaTime();
        // Linear: fading from 0 to 1 over 2 seconds, the alpha is 0.25 after half a second.
        SetAlpha(rend.Get(), initialValue + (endValue - initialValue) * elapsed / time);
        co_await engine::NextFrame{};
    }
}

// Repeats the draw until it differs from last: with last 2, draws of 2, 2, 0 return 0. The draw
// function must be able to give another value, or the loop never ends.
int PuzzleWindow::RedrawUntilDifferent(int last, int count, const std::function<int(int)>& draw) {
    if (count < 2) return 0; // one board cannot differ from itself
    int drawn = draw(count);
    while (drawn == last)
        drawn = draw(count);
    return drawn;
}

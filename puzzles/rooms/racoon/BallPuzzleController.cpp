#include "puzzles/rooms/racoon/BallPuzzleController.h"
#include "engine/core/Object.h"
#include "engine/ui/Slider.h"
#include "foundation/faces/HubWorld.h"
#include "foundation/ui/WindowManager.h"
#include "foundation/ui/WindowsController.h"
#include "puzzles/rooms/racoon/Ball.h"

void BallPuzzleController::SetUpPuzzle() {
    if (WindowManager* window = canvasSlider.Get()) {
        // A window of the room's own joins the hub's stack, which hands it the "UI" map and the focus.
        if (!window->Controller())
            if (HubWorld* hub = HubWorld::Current())
                window->Controller(hub->GetObject().GetComponent<WindowsController>());
        window->OpenWindow();
    }
    if (engine::ui::Slider* slider = sliderUI.Get()) slider->SetValue(0.5f);
    if (engine::Object* b = ball.Get()) b->SetActive(true);
}

void BallPuzzleController::TurnOffPuzzle() {
    if (engine::Object* b = ball.Get()) {
        // The next opening starts the ball from its start again.
        if (Ball* rolling = b->GetComponent<Ball>(); rolling && b->ActiveSelf()) rolling->Reset();
        b->SetActive(false);
    }
    if (WindowManager* window = canvasSlider.Get()) window->CloseWindow();
    if (engine::ui::Slider* slider = sliderUI.Get()) slider->SetValue(0.5f);
}

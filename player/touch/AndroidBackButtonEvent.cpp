/*
 * Forwards the input hub's back action to the onPressed event, through a subscription made once at
 * creation.
 */
#include "player/touch/AndroidBackButtonEvent.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "foundation/faces/HubWorld.h"
#include "player/InputController.h"

void AndroidBackButtonEvent::OnCreate() {
    HubWorld* hub = HubWorld::Current();
    InputController* input = hub ? hub->GetInputController() : nullptr;
    if (!input) {
        engine::Log::Warning("AndroidBackButtonEvent on " + GetObject().name +
                                 " found no input hub; the back key will not reach it.",
                             &GetObject());
        return;
    }
    back = input->ActionBack.Subscribe([this] { BackPressed(); });
}

void AndroidBackButtonEvent::OnDestroy() {
    back.Release();
}

void AndroidBackButtonEvent::BackPressed() {
    // The subscription stays in place while the object is hidden, so presses are filtered here: if
    // the object or a parent is inactive, the press is dropped.
    if (GetObject().ActiveInHierarchy()) onPressed.Invoke();
}

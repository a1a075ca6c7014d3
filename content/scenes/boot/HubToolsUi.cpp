/*
 * Finishes the hub's canvas by adding the gamepad notice, the bag button's prompt if that button
 * exists, the developer tools, and then the behaviours of the canvas's buttons.
 */
#include "content/scenes/boot/HubToolsUi.h"
#include "content/scenes/boot/ButtonLooksUi.h"
#include "content/scenes/boot/DevToolsUi.h"
#include "engine/core/Object.h"
#include "foundation/core/GameController.h"

namespace content {

void AddHubToolsAndButtonLooks(engine::Object& hubObject, engine::Object& canvas, GameController& hub) {
    AddGamepadNotice(canvas);
    if (engine::Object* bag = hub.BackpackButon.Get()) AddButtonPrompt(*bag, Enums::ButtonType::OpenBag);
    AddDevTools(hubObject, canvas, hub);
    AddButtonBehaviours(canvas);
}

} // namespace content

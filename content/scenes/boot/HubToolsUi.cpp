#include "content/scenes/boot/HubToolsUi.h"
#include "content/scenes/boot/ButtonLooksUi.h"
#include "engine/core/Object.h"
#include "foundation/core/GameController.h"

namespace content {

void AddHubToolsAndButtonLooks(engine::Object& /*hubObject*/, engine::Object& canvas,
                               GameController& /*hub*/) {
    AddGamepadNotice(canvas);
    AddButtonBehaviours(canvas);
}

} // namespace content

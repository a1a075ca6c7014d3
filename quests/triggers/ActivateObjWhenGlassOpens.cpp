#include "quests/triggers/ActivateObjWhenGlassOpens.h"
#include "engine/core/Object.h"
#include "foundation/core/GameController.h"

void ActivateObjWhenGlassOpens::OnStart() {
    if (GameController* hub = GameController::Instance()) {
        opened = hub->normalGlassOpened.Subscribe([this] { EnableObj(); });
        closed = hub->normalGlassClosed.Subscribe([this] { DisableObj(); });
    }
    DisableObj();
}

void ActivateObjWhenGlassOpens::SetShown(bool shown) {
    for (const engine::Ref<engine::Object>& object : objToEnable)
        if (object) object->SetActive(shown);
}

void ActivateObjWhenGlassOpens::OnDestroy() {
    opened.Release();
    closed.Release();
}

/*
 * Hides the listed objects at scene start, then shows or hides them with the hub's glass-opened
 * and glass-closed events; without a hub they are only hidden.
 */
#include "quests/triggers/ActivateObjWhenGlassOpens.h"
#include "engine/core/Object.h"
#include "foundation/faces/HubStory.h"

void ActivateObjWhenGlassOpens::OnStart() {
    if (HubStory* hub = HubStory::Current()) {
        opened = hub->GetNormalGlassOpened().Subscribe([this] { EnableObj(); });
        closed = hub->GetNormalGlassClosed().Subscribe([this] { DisableObj(); });
    }
    DisableObj();
}

void ActivateObjWhenGlassOpens::SetShown(bool shown) {
    for (const engine::Ref<engine::Object>& object : objToEnable)
        if (object) object->SetActive(shown);
}

// Releasing here, not on deactivation, keeps the objects following the glass while this component
// is inactive.
void ActivateObjWhenGlassOpens::OnDestroy() {
    opened.Release();
    closed.Release();
}

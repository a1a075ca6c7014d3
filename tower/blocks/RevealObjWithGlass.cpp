/*
 * Reveals a hidden object in one call: sound, glass closed, copies hidden, then a routine that
 * fades the sprites in under a highlight camera. The reveal event does not wait for that routine.
 * The routine and the deactivation both let go of the hero and the camera, so either ending leaves
 * the same state.
 */
#include "tower/blocks/RevealObjWithGlass.h"
#include "engine/core/Mathf.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/audio/AudioManagerController.h"
#include "foundation/faces/HubWorld.h"
#include "player/InputController.h"

void RevealObjWithGlass::OnStart() {
    eventOnStart.Invoke();
}

void RevealObjWithGlass::OnDeactivate() {
    hold.Release();
    if (engine::Object* camera = vCamHighlight.Get()) camera->SetActive(false);
}

void RevealObjWithGlass::RevealObj() {
    if (AudioManagerController* sound = AudioManagerController::Instance()) sound->PlaySFX(RevealSound);
    InputController* input = nullptr;
    if (HubWorld* hub = HubWorld::Current()) input = hub->GetInputController();
    // The search through the runtime is only the fallback for a room without a hub or a hub
    // without an input controller.
    if (!input) input = GetRuntime().FindObjectOfType<InputController>();
    if (input) input->ClosePuzzle();
    for (const engine::Ref<engine::Object>& copy : copyGlassObj)
        if (engine::Object* shown = copy.Get()) shown->SetActive(false);
    // With no sprites to fade, neither the hero hold nor the camera is used.
    if (!renderers.empty() && GetObject().ActiveInHierarchy()) StartRoutine(HighlightObj());
    eventOnReveal.Invoke();
}

engine::Routine RevealObjWithGlass::HighlightObj() {
    hold.Hold();
    if (engine::Object* camera = vCamHighlight.Get()) {
        const engine::Vector3 at = GetTransform().Position();
        camera->transform.SetPosition({at.x, at.y, CameraDepth});
        camera->SetActive(true);
    }
    while (lerpAmount < 1.0f) {
        for (const engine::Ref<engine::SpriteRenderer>& target : renderers)
            if (engine::SpriteRenderer* sprite = target.Get())
                sprite->color.a = engine::Mathf::Clamp01(lerpAmount);
        // The wait gives back the frame's time, so the fade takes about one second at any frame
        // rate.
        lerpAmount += co_await engine::NextFrame{};
    }
    if (engine::Object* camera = vCamHighlight.Get()) camera->SetActive(false);
    hold.Release();
}

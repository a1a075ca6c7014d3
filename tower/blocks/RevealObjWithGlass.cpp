#include "tower/blocks/RevealObjWithGlass.h"
#include "engine/core/Object.h"
#include "engine/render/Renderer.h"
#include "foundation/audio/AudioManagerController.h"
#include "foundation/core/GameController.h"
#include "player/InputController.h"

void RevealObjWithGlass::RevealObj() {
    if (AudioManagerController* sound = AudioManagerController::Instance()) sound->PlaySFX(RevealSound);
    InputController* input = nullptr;
    if (GameController* hub = GameController::Instance()) input = hub->GetInputController();
    if (!input) input = GetRuntime().FindObjectOfType<InputController>();
    if (input) input->ClosePuzzle();
    for (const engine::Ref<engine::Object>& copy : copyGlassObj)
        if (engine::Object* shown = copy.Get()) shown->SetActive(false);
    for (const engine::Ref<engine::Renderer>& target : renderers)
        if (engine::Renderer* renderer = target.Get()) {
            engine::MaterialPropertyBlock block;
            renderer->GetPropertyBlock(block);
            block.SetInt(GlowParameter, 1);
            renderer->SetPropertyBlock(block);
        }
    eventOnReveal.Invoke();
}

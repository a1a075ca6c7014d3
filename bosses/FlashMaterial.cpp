/*
 * Raises the shader's flash amount to full, waits, and drops it to zero, with one flag telling
 * others that a flash is on. Flash keeps its routine in a slot, so a new call restarts the wait;
 * ChangeMaterial starts a free-running one.
 */
#include "bosses/FlashMaterial.h"
#include "engine/render/MaterialProperties.h"
#include "engine/render/SpriteRenderer.h"

void FlashMaterial::SetAmount(float amount) {
    engine::SpriteRenderer* sprite = target ? target.Get() : GetComponent<engine::SpriteRenderer>();
    if (!sprite) return;
    // A per-renderer override, so the shared body material of other characters stays untouched.
    engine::MaterialPropertyBlock block;
    // Read before writing, so other overrides already in the renderer's block are kept.
    sprite->GetPropertyBlock(block);
    block.SetFloat("_FlashAmount", amount);
    sprite->SetPropertyBlock(block);
}

void FlashMaterial::Flash() {
    flash = StartRoutine(FlashOnce());
}

engine::Routine FlashMaterial::FlashOnce() {
    flashing = true;
    SetAmount(1.0f);
    co_await engine::WaitForSeconds{flashSeconds};
    SetAmount(0.0f);
    flashing = false;
}

void FlashMaterial::ChangeMaterial(float changeDuration) {
    StartRoutine(FlashFor(changeDuration));
}

engine::Routine FlashMaterial::FlashFor(float seconds) {
    flashing = true;
    SetAmount(1.0f);
    co_await engine::WaitForSeconds{seconds};
    SetAmount(0.0f);
    flashing = false;
}

/*
 * Copies the hero's position into two materials each frame, once TakeHero() has found him after
 * its delay and set canUpdatePlayerPos.
 */
#include "world/scenery/UpdatePlayerPosToShader.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "foundation/core/GameData.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HubWorld.h"

void UpdatePlayerPosToShader::OnStart() {
    StartRoutine(TakeHero());
}

engine::Routine UpdatePlayerPosToShader::TakeHero() {
    co_await engine::WaitForSeconds{StartDelay};
    HubWorld* hub = HubWorld::Current();
    HeroBody* hero = HeroBody::Of(hub && hub->SharedGameData() ? hub->GetGameData()->Player() : nullptr);
    // The search is made once: with no hero at this moment, canUpdatePlayerPos stays false and the
    // materials are not written.
    if (!hero) co_return;
    playerTransform = &hero->GetObject();
    canUpdatePlayerPos = true;
}

void UpdatePlayerPosToShader::OnFrame() {
    if (!canUpdatePlayerPos) return;
    engine::Object* hero = playerTransform.Get();
    // If the hero goes away later, the materials keep his last position.
    if (!hero) return;
    currentPlayerPos = hero->transform.Position();
    for (const std::shared_ptr<engine::Material>& material : {matHorizontal, matVertical}) {
        if (!material) continue;
        material->SetFloat("_PlayerPosX", currentPlayerPos.x);
        material->SetFloat("_PlayerPosY", currentPlayerPos.y);
    }
}

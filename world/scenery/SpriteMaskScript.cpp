/*
 * Feeds the hero's position and a view distance to the renderer's material through a property
 * block, each frame. OnStart() picks the sprite renderer, or the tile map renderer if there is no
 * sprite.
 */
#include "world/scenery/SpriteMaskScript.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/render/MaterialProperties.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TilemapRenderer.h"
#include "foundation/core/GameData.h"
#include "foundation/faces/HubWorld.h"

void SpriteMaskScript::OnStart() {
    if (!gamedata)
        if (HubWorld* hub = HubWorld::Current()) gamedata = hub->SharedGameData();
    // Registry values replace whatever distance and offset were set on the component.
    if (gamedata) {
        distance = gamedata->RadiusdistanceVisible();
        offset = gamedata->OffsetVisible();
    }
    spriteRenderer = GetObject().GetComponent<engine::SpriteRenderer>();
    if (engine::SpriteRenderer* sprite = spriteRenderer.Get())
        sprite->SetSharedMaterial(alwaysVisible);
    else
        tileRenderer = GetObject().GetComponent<engine::TilemapRenderer>();
}

void SpriteMaskScript::OnFrame() {
    // The target is static, so one mask's search serves them all; it is repeated while no hero is
    // found.
    if (!target) target = GetRuntime().FindWithTag("Player");
    engine::SpriteRenderer* sprite = spriteRenderer.Get();
    engine::TilemapRenderer* tiles = tileRenderer.Get();
    engine::Object* hero = target.Get();
    if ((!sprite && !tiles) || !hero) return;
    // Filled with the renderer's current overrides first, so that writing it back keeps properties
    // set elsewhere.
    engine::MaterialPropertyBlock block;
    if (sprite)
        sprite->GetPropertyBlock(block);
    else
        tiles->GetPropertyBlock(block);
    const engine::Vector3 position = hero->transform.Position();
    block.SetFloat("_RenderDistance", distance);
    block.SetFloat("_MaskTargetX", position.x);
    block.SetFloat("_MaskTargetY", position.y + offset);
    // A distance of zero or less turns the mask off even for FADE; FADE with a distance of 3 gives
    // 1.
    block.SetFloat("_MaskType", distance <= 0.0f ? 0.0f : (type == MaskType::FADE ? 1.0f : 0.0f));
    if (sprite) sprite->SetPropertyBlock(block);
    if (tiles) tiles->SetPropertyBlock(block);
}

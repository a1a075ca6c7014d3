/*
 * Narrows trigger overlaps down to objects carrying a PotionContainer and hands those to the
 * drop's own ParticleSystem; a drop without one reports nothing.
 */
#include "puzzles/rooms/potion/PotionDrop.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "puzzles/rooms/potion/PotionContainer.h"

void PotionDrop::OnTriggerStay2D(engine::Collider2D& other) {
    engine::Object& hit = other.GetObject();
    if (!hit.GetComponent<PotionContainer>()) return;
    if (engine::ParticleSystem* water = GetObject().GetComponent<engine::ParticleSystem>())
        water->ReportCollision(hit);
}

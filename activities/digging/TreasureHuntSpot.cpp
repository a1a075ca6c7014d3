#include "activities/digging/TreasureHuntSpot.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HeroHint.h"
#include "items/bag/ItemsInventory.h"
#include "player/tools/ShovelSkill.h"

void TreasureHuntSpot::HoleFinished() {
    HeroBody* hero = HeroBody::Current();
    if (hero && reward)
        if (ItemsInventory* bag = hero->GetInventory()) bag->AddItem(reward, 1, false, true);
    used = true;
    if (hero) hero->DisableShovel();
}

void TreasureHuntSpot::OnTriggerEnter2D(engine::Collider2D& other) {
    if (used || !other.GetObject().CompareTag("Player")) return;
    HeroBody* hero = HeroBody::Current();
    if (!hero) return;
    hero->EnableShovel();
    if (ShovelSkill* shovel = hero->ShovelSkill()) shovel->SetTreasureSpot(this);
    const engine::Vector3 position = GetTransform().Position();
    hero->SetPosTreasureArea({position.x, position.y});
    hero->SetInTreasureArea(true);
    HeroHint::Current()->ShowDialogShovel();
}

void TreasureHuntSpot::OnTriggerExit2D(engine::Collider2D& other) {
    if (!other.GetObject().CompareTag("Player")) return;
    HeroBody* hero = HeroBody::Current();
    if (!hero) return;
    hero->DisableShovel();
    hero->SetPosTreasureArea({});
    hero->SetInTreasureArea(false);
    HeroHint::Current()->HideDialog();
}

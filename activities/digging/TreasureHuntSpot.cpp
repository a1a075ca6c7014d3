#include "activities/digging/TreasureHuntSpot.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "items/bag/ItemsInventory.h"
#include "player/PlayerController.h"
#include "player/tools/ShovelSkill.h"

void TreasureHuntSpot::HoleFinished() {
    PlayerController* hero = PlayerController::Instance();
    if (hero && reward)
        if (ItemsInventory* bag = hero->GetInventory()) bag->AddItem(reward, 1, false, true);
    used = true;
    if (hero) hero->DisableShovel();
}

void TreasureHuntSpot::OnTriggerEnter2D(engine::Collider2D& other) {
    if (used || !other.GetObject().CompareTag("Player")) return;
    PlayerController* hero = PlayerController::Instance();
    if (!hero) return;
    hero->EnableShovel();
    if (ShovelSkill* shovel = hero->ShovelSkill()) shovel->SetTreasureSpot(this);
    const engine::Vector3 position = GetTransform().Position();
    hero->posTreasureArea = {position.x, position.y};
    hero->inTreasureArea = true;
    hero->ShowDialogShovel();
}

void TreasureHuntSpot::OnTriggerExit2D(engine::Collider2D& other) {
    if (!other.GetObject().CompareTag("Player")) return;
    PlayerController* hero = PlayerController::Instance();
    if (!hero) return;
    hero->DisableShovel();
    hero->posTreasureArea = {};
    hero->inTreasureArea = false;
    hero->HideDialog();
}

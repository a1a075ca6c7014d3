#include "activities/digging/BookHunting.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "foundation/save/SaveData.h"
#include "items/bag/ItemsInventory.h"
#include "player/PlayerController.h"

void BookHunting::HoleFinished() {
    PlayerController* hero = PlayerController::Instance();
    ItemsInventory* bag = hero ? hero->GetInventory() : nullptr;
    if (!bag || !bookItem) {
        engine::Log::Warning("BookHunting has no book or no bag to give it to.", &GetObject());
        return;
    }
    if (!bag->AddItem(bookItem, 1, false, true)) return;
    alreadyDone = true;
    if (engine::Collider2D* area = GetComponent<engine::Collider2D>()) area->SetEnabled(false);
    for (HanzoBookHuntSaveData& record : SaveData::current().HanzoBooksData)
        if (record.bookID == bookID) record.bookTaken = 1;
    hero->DisableShovel();
}

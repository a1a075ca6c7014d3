/*
 * Makes a copy of the stored record current and pushes it to the game, or stamps a given record as
 * debug data. With no active scene or no hero, the matching fields keep their old values.
 */
#include "screens/dev/DebugSaveData.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "foundation/faces/HeroBody.h"
#include <memory>

void DebugSaveData::SetAsCurrent() const {
    SaveData::current(std::make_shared<SaveData>(data));
    SaveData::current().UpdateToGameManager();
}

void DebugSaveData::SetNewData(SaveData& record) {
    record.isDebugData = true;
    if (engine::Runtime::HasCurrent())
        if (const engine::Scene* active = engine::Runtime::Current().Scenes().ActiveScene())
            record.LastPlayedScene = active->Name();
    if (HeroBody* hero = HeroBody::Current()) {
        const engine::Vector3 place = hero->GetTransform().Position();
        // The cast drops the fraction toward zero: 12.9 becomes 12 and -3.7 becomes -3.
        record.debugPositionX = static_cast<int>(place.x);
        record.debugPositionY = static_cast<int>(place.y);
    }
}

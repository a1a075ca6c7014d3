#pragma once
#include "foundation/core/GameData.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HeroControl.h"
#include <memory>

// The mouse's quests act on the hero their game data names, else on the current one.
namespace mousequest {

inline HeroBody* Hero(const std::shared_ptr<GameData>& gameData) {
    HeroBody* hero = gameData ? HeroBody::Of(gameData->Player()) : nullptr;
    return hero ? hero : HeroBody::Current();
}

inline HeroControl* Control(const std::shared_ptr<GameData>& gameData) {
    HeroControl* hero = gameData ? HeroControl::Of(gameData->Player()) : nullptr;
    return hero ? hero : HeroControl::Current();
}

} // namespace mousequest

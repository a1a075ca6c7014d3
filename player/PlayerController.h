#pragma once
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "foundation/util/SceneSingleton.h"

// The hero: one persistent instance, reached through Instance().
class PlayerController final : public SceneSingleton<PlayerController> {
public:
    // Filled by a duplicate hero met in a loaded scene; the developer scene jump reads it.
    engine::Vector3 spawnPosition;
    engine::Transform* center = nullptr; // a child of the hero; the hero's own place when unset

    engine::Transform& Center() const { return center ? *center : GetTransform(); }

    int coins() const { return _coins; }
    // Carried coins never exceed 999; there is no lower bound.
    void coins(int value) { _coins = value < maxCoins ? value : maxCoins; }

protected:
    void InitializeSingleton() override { SetAsPersistentSingleton(); }

private:
    static constexpr int maxCoins = 999;
    int _coins = 0;
};

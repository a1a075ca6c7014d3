#pragma once
#include "engine/core/Vector3.h"

// Parks the hero out of view while a cutscene track shows a puppet of him, and brings him back.
// Return is safe on every path out; only the first call after a Park moves him.
class HeroParking {
public:
    static constexpr engine::Vector3 OutOfView{-100.0f, -100.0f, 0.0f};
    static constexpr engine::Vector3 FarAway{200.0f, 200.0f, 200.0f};
    static constexpr engine::Vector3 FarthestAway{1000.0f, 1000.0f, 1000.0f};

    void Park(engine::Vector3 at);
    // Back where he stood when parked.
    void Return();
    // To the cutscene's end point instead.
    void ReturnTo(engine::Vector3 at);
    bool IsParked() const { return parked; }

private:
    bool parked = false;
    engine::Vector3 from{};
};

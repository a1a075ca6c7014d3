#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include <vector>

class TreasureHuntSpot;

// A zone's treasure spots: a few of them, drawn at random, are live each time the zone is entered.
class TreasureHuntController final : public engine::Component {
public:
    std::vector<engine::Ref<TreasureHuntSpot>> treasureHuntSpots;
    int maxSpotsActive = 2;
    std::vector<int> activeSpotsIndex;

    // Draws the live spots with `draw(n)` answering an index in [0, n); consecutive draws differ when
    // there are at least two spots.
    template <class Draw> void DrawSpots(Draw draw);

protected:
    void OnStart() override;
};

template <class Draw> void TreasureHuntController::DrawSpots(Draw draw) {
    activeSpotsIndex.clear();
    const int count = static_cast<int>(treasureHuntSpots.size());
    if (count == 0 || maxSpotsActive <= 0) return;
    if (maxSpotsActive == 1) {
        activeSpotsIndex.push_back(draw(count));
        return;
    }
    // With a single spot no draw can differ from the last one: the rule is dropped rather than
    // drawing for ever.
    const bool differ = count >= 2;
    for (int i = 0; i < maxSpotsActive; ++i) {
        int index = draw(count);
        while (differ && i > 0 && index == activeSpotsIndex.back())
            index = draw(count);
        activeSpotsIndex.push_back(index);
    }
}

#pragma once
#include "engine/core/Component.h"
#include <memory>

class GameData;
class ItemData;

// A room that hands out one item to be gathered to a count: leaving it before the count is reached
// gives the whole unfinished collection back.
class DimontController final : public engine::Component {
public:
    std::shared_ptr<GameData> gameData;
    std::shared_ptr<ItemData> listenedItem;
    int countTarget = 0;

    // How many of the held quantity leave the bag when the room is left.
    static int TakenBack(int held, int countTarget);

protected:
    void OnDeactivate() override;
};

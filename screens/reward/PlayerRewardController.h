#pragma once
#include "engine/core/Component.h"
#include <memory>

class ItemData;

// The reward pop-up above the hero; the hero holds it so quests, shops and cutscenes find it. Each
// part (money, items, hearts) shows for its display time, only when there is something to show.
class PlayerRewardController final : public engine::Component {
public:
    static constexpr float DisplaySeconds = 1.0f;

    engine::Routine Show(int money, std::shared_ptr<ItemData> items, int quantity, int hearts,
                         bool givingItems);
    engine::Routine ShowMoney(int money);
};

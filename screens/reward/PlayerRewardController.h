#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include <memory>

class ItemData;
namespace engine {
class Object;
class Sprite;
class SpriteRenderer;
} // namespace engine

// The reward pop-up above the hero; the hero holds it so quests, shops and cutscenes find it. Each
// part (money, items, hearts) shows for its display time, only when there is something to show.
class PlayerRewardController final : public engine::Component {
public:
    static constexpr float DisplaySeconds = 1.0f;

    engine::Ref<engine::Object> popUp;           // shown while a part shows; may be none
    engine::Ref<engine::SpriteRenderer> picture; // what the part is; may be none
    std::shared_ptr<engine::Sprite> moneySprite;
    std::shared_ptr<engine::Sprite> heartSprite;

    engine::Routine Show(int money, std::shared_ptr<ItemData> items, int quantity, int hearts,
                         bool givingItems);
    engine::Routine ShowMoney(int money);
    // Show without waiting for its end.
    void ShowIndicador(int money, std::shared_ptr<ItemData> items, int quantity, int hearts,
                       bool givingItems);

protected:
    void OnDeactivate() override;

private:
    engine::Routine Part(std::shared_ptr<engine::Sprite> sprite);
};

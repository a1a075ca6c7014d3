#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include <memory>
#include <string>
#include <vector>

class ItemData;
namespace engine {
class Object;
class ParticleSystem;
class Sprite;
class SpriteRenderer;
} // namespace engine
namespace engine::ui {
class RectTransform;
class Text;
} // namespace engine::ui

// The reward pop-up above a character: coins, then each item, then hearts, one after the other,
// each with its amount written beside the picture when it is more than one. It only shows: the
// caller has already added what is given to the save.
class PlayerRewardController final : public engine::Component {
public:
    static constexpr float HeartsSeconds = 1.0f;

    engine::Ref<engine::Object> containerReward;        // shown while a step shows; may be none
    engine::Ref<engine::SpriteRenderer> spriteReward;   // what the step is; may be none
    engine::Ref<engine::ParticleSystem> heartParticles; // may be none
    std::shared_ptr<engine::Sprite> moneySprite;
    std::shared_ptr<engine::Sprite> heartSprite;
    // The amount, empty for one. On a screen canvas: it follows the container's place on screen.
    engine::Ref<engine::ui::Text> quantityText;
    // What shows and moves with the amount (its plate); the text itself when unset.
    engine::Ref<engine::ui::RectTransform> quantityPlace;
    int secondsToShow = 1;

    engine::Routine Show(int money, std::vector<std::shared_ptr<ItemData>> items, int quantity, int hearts,
                         bool givingItems);
    engine::Routine Show(int money, std::shared_ptr<ItemData> items, int quantity, int hearts,
                         bool givingItems);
    engine::Routine ShowMoney(int qnt);
    engine::Routine ShowItems(std::vector<std::shared_ptr<ItemData>> items, int qnt, bool givingItems);
    engine::Routine ShowHearts(int qnt);
    // Show without waiting for its end.
    void ShowIndicador(int money, std::vector<std::shared_ptr<ItemData>> items, int quantity, int hearts,
                       bool givingItems);
    void ShowIndicador(int money, std::shared_ptr<ItemData> items, int quantity, int hearts,
                       bool givingItems);

protected:
    void OnDeactivate() override;
    void OnLateFrame() override;

private:
    void ShowStep(const std::shared_ptr<engine::Sprite>& sprite, int qnt);
    void HideStep();
    void SetQuantity(const std::string& text);
    engine::ui::RectTransform* Place() const;
};

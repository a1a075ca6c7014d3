#pragma once
#include <memory>

namespace engine {
class Object;
class Sprite;
} // namespace engine
class ItemData;
class PlayerController;

// The hero's head hint bubble as the game code shows it: an item or prompt over his head, the
// full-bag and missing-item shakes, the "cannot" bubble.
// The hero (PlayerController) is the game's own; tests install their own.
class HeroHint {
public:
    virtual ~HeroHint() = default;

    // The installed face, else the hero; null when there is neither.
    static HeroHint* Current();
    // Null puts the game's own back. The caller keeps `face` alive while installed.
    static void Install(HeroHint* face) { installed = face; }
    // The face of a hero the caller already holds; null for null.
    static HeroHint* Of(PlayerController* hero);
    // The face of the hero on `object`; null when he is not on it.
    static HeroHint* On(engine::Object& object);

    virtual void ShowDialog(std::shared_ptr<engine::Sprite> item, bool showTween) = 0;
    virtual void ShowDialogWithQuantity(std::shared_ptr<engine::Sprite> item, int quantity) = 0;
    virtual void HideDialog() = 0;
    virtual void ShowDialogShovel() = 0;
    virtual void ShowDialogUseItem() = 0;
    virtual void ShowItemOnDialog(const ItemData& item) = 0;
    virtual void ShowTutorialBag() = 0;
    virtual void ShakeFullBagDialog() = 0;
    virtual void ShakeFullBagDialog(std::shared_ptr<engine::Sprite> sprite) = 0;
    virtual void ShakeDialogMissingItem(std::shared_ptr<engine::Sprite> sprite) = 0;
    virtual void ShowCantOpenSpecialObject() = 0;
    virtual engine::Object* GetHintObject() const = 0;
    virtual std::shared_ptr<engine::Sprite> GetMovementButtonSprite() const = 0;

private:
    static inline HeroHint* installed = nullptr;
};

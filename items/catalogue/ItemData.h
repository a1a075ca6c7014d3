#pragma once
#include "engine/core/Color.h"
#include "engine/core/Resources.h"
#include "engine/input/Key.h"
#include "items/catalogue/CraftableMaterials.h"
#include "items/catalogue/CustomisationType.h"
#include "items/catalogue/FarmObject.h"
#include "items/catalogue/InstrumnetType.h"
#include "items/catalogue/ToolType.h"
#include <memory>
#include <string>

namespace engine {
class Sprite;
}

// The definition of one kind of item, shared for the whole run. Bag entries point at it, and two
// entries are the same item only when they point at the same definition. Saves name it by
// IDItem = id - 1, its place in the item database.
class ItemData final : public engine::DataAsset {
public:
    static constexpr int normalGlassId = 5;
    static constexpr int goldenGlassId = 361;

    std::string name; // matched exactly by the bag's look-up by name
    int id = 0;       // counted from 1, unique
    std::shared_ptr<engine::Sprite> sprite;
    engine::Color backgroundColor = engine::Color::White();
    engine::Key activationKey = engine::Key::None;
    bool alwaysNew = false; // the new-item card plays even when the item joins a stack
    bool permanent = false; // never thrown away in the trash area
    bool uiScale = false;
    bool isItXL = false;
    std::string instanceTemplate; // the world object spawned when the item is used; may be empty
    int price = 0;
    int Frindprice = 0;
    int priceBuyer = 0;
    int friendPriceBuyer = 0;
    std::string shopQuestName; // recorded as done when the item is crafted; empty for none
    bool droppable = false;    // furniture, placed from the bag
    bool leaveable = false;    // may be left on the ground from the bag
    bool isClothing = false;   // an outfit of Zad: unlocks indexToUnlock instead of taking a slot
    bool isCompanionClothing = false;
    int indexToUnlock = 0;
    InstrumnetType instrument;
    ToolType tool;
    bool isCoronyaMirror = false;
    CustomisationType customization;
    FarmObject farmOptions;
    CraftableMaterials craftOptions;
    bool isKeyItem = false; // shown with the key-item star, never left on the ground

    const std::string& Name() const { return name; }
    int Id() const { return id; }
    const std::shared_ptr<engine::Sprite>& Sprite() const { return sprite; }
    void Sprite(std::shared_ptr<engine::Sprite> value) { sprite = std::move(value); }
    engine::Color BackgroundColor() const { return backgroundColor; }
    engine::Key ActivationKey() const { return activationKey; }
    bool AlwaysNew() const { return alwaysNew; }
    bool Permanent() const { return permanent; }
    bool UIScale() const { return uiScale; }
    bool IsItXL() const { return isItXL; }
    const std::string& InstanceTemplate() const { return instanceTemplate; }
    int Price() const { return price; }
    int FrindPrice() const { return Frindprice; }
    int PriceBuyer() const { return priceBuyer; }
    int FriendPriceBuyer() const { return friendPriceBuyer; }
    const std::string& ShopQuestName() const { return shopQuestName; }
    bool Droppable() const { return droppable; }
    bool Leaveable() const { return leaveable; }
    const InstrumnetType& Instrument() const { return instrument; }
    const ToolType& Tool() const { return tool; }
    bool IsCoronyaMirror() const { return isCoronyaMirror; }
    const CustomisationType& Customization() const { return customization; }
    const FarmObject& FarmOptions() const { return farmOptions; }
    const CraftableMaterials& CraftOptions() const { return craftOptions; }

    bool IsInstantiable() const { return !instanceTemplate.empty(); }
    // By id only: a renamed glass is still a glass.
    bool IsMagnifyingGlass() const { return id == normalGlassId || id == goldenGlassId; }
};

#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/save/ClothingSystemSaveData.h"
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class Object;
class Sprite;
class SpriteRenderer;
} // namespace engine
class Movement;
class SaveData;
class ZadClothingInfo;

// Zad's outfit: loads what he wears from his clothing record (record 0 of the save) and paints the
// pieces over his body parts after every animation frame, with their back views when he faces away.
class ZadClothing final : public engine::Component {
public:
    bool isCinematicZad = false;
    engine::Ref<Movement> movementToCheck;
    std::shared_ptr<engine::Sprite> currentEyeSprite;
    std::shared_ptr<engine::Sprite> currentTorsoSprite;
    std::shared_ptr<engine::Sprite> currentTailSprite; // the hat from the front
    std::shared_ptr<engine::Sprite> currentBootsSprite;
    std::shared_ptr<engine::Sprite> currentExtraSprite; // the glasses
    std::shared_ptr<engine::Sprite> currentTorsoBackSprite;
    std::shared_ptr<engine::Sprite> currentHatBackSprite;
    engine::Ref<engine::SpriteRenderer> zadEye;
    engine::Ref<engine::SpriteRenderer> zadTorso;
    engine::Ref<engine::SpriteRenderer> zadBootR;
    engine::Ref<engine::SpriteRenderer> zadBootL;
    engine::Ref<engine::SpriteRenderer> zadTail;
    engine::Ref<engine::SpriteRenderer> zadExtra;
    int glassesActive = 0;
    int hatActive = 0;
    std::shared_ptr<ZadClothingInfo> zadClothingInfo;
    engine::Ref<engine::SpriteRenderer> headRenderer; // may be absent
    std::shared_ptr<engine::Sprite> backHead;
    std::shared_ptr<engine::Sprite> eyesClosed;
    bool isSadAnimation = false; // the hero's sad pose shows
    std::vector<int> zadTorsoUnlocked;

    static constexpr std::string_view EyesFolder = "ZadClothing/Eyes";

    // (Re)loads the look from Zad's record, making the record when the save has none. Saved
    // positions outside the outfits or the folders are worn as outfit 0 and written back so.
    void CheckSavedOutfit();
    void UnlockZadOutfit(int index);
    // Zad's record in the save in play; none before the first CheckSavedOutfit.
    ClothingSystemSaveData* Record() const;

    void ShowGlasses(bool shown);
    void ShowHat(bool shown);

protected:
    void OnStart() override;
    void OnLateFrame() override;

private:
    bool FacesAway() const;

    unsigned loadedFrom = 0; // SaveData::InPlayCount when the look was last loaded
    void CinematicZadClothing();
};

#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/save/ClothingSystemSaveData.h"
#include <memory>
#include <vector>

namespace engine {
class Sprite;
class SpriteRenderer;
} // namespace engine

// A companion puppet's outfit: loaded from the companion's clothing record (record 1 of the save)
// and painted over its torso, boots and glasses after every animation frame.
class CompanionClothing final : public engine::Component {
public:
    std::shared_ptr<engine::Sprite> currentTorsoSprite;
    std::shared_ptr<engine::Sprite> currentBootsSprite;
    std::shared_ptr<engine::Sprite> currentExtraSprite;
    engine::Ref<engine::SpriteRenderer> companionTorso;
    engine::Ref<engine::SpriteRenderer> companionBootR;
    engine::Ref<engine::SpriteRenderer> companionBootL;
    engine::Ref<engine::SpriteRenderer> companionExtra;
    int glassesActive = 0;
    // The companion's record until the save holds one; then the save's record 1 is the one used.
    ClothingSystemSaveData cSaveData;
    std::vector<int> companionOutfitsUnlocked;

    void UnlockCompanionOutfit(int index);
    // The record in use: the save's record 1 when there is one, else this puppet's own.
    ClothingSystemSaveData& Record();
    // Puts this puppet's record into the save as record 1 when the save has Zad's only.
    void AppendRecordToSave();
    void ShowGlasses(bool shown);
    void LoadFromSave();

protected:
    void OnStart() override;
    void OnActivate() override;
    void OnLateFrame() override;

private:
    engine::Routine LoadLater();
    bool started = false;
    bool loaded = false; // the follower shows and hides its puppets, which stops a waiting load
};

/*
 * Loads a companion's outfit from the save half a second after the start and paints it again in
 * every late frame, over whatever the animation put there. Until the load, the sprites found on
 * the renderers at the start are the ones painted. The load turns the record's positions into
 * sprites from three folders, and the late frame reads only those sprites. Unlocking goes the
 * other way, from the puppet's list into the save, and needs the record appended first.
 */
#include "activities/wardrobe/CompanionClothing.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/save/SaveData.h"
#include <algorithm>
#include <string_view>

namespace {

// Out of range (a value from the file) gives the folder's first picture.
std::shared_ptr<engine::Sprite> FromFolder(std::string_view folder, int& position) {
    // The position is the record's own field, so a bad one is corrected in the record too: with 4
    // pictures, a saved 7 becomes 0. An empty folder gives null and leaves the position as it was.
    const std::vector<std::shared_ptr<engine::Sprite>> sprites =
        engine::Resources::LoadAll<engine::Sprite>(folder);
    if (sprites.empty()) return nullptr;
    if (position < 0 || position >= static_cast<int>(sprites.size())) {
        engine::Log::Warning("The companion's saved position " + std::to_string(position) +
                             " lies outside \"" + std::string(folder) + "\"; 0 is used.");
        position = 0;
    }
    return sprites[static_cast<std::size_t>(position)];
}

std::shared_ptr<engine::Sprite> Shown(const engine::Ref<engine::SpriteRenderer>& renderer) {
    const engine::SpriteRenderer* r = renderer.Get();
    return r ? r->sprite : nullptr;
}

} // namespace

ClothingSystemSaveData& CompanionClothing::Record() {
    // The reference may point into the save's vector, so fetch it again after anything that adds a
    // record, as growth can move them all.
    std::vector<ClothingSystemSaveData>& records = SaveData::current().ClothingSystem;
    return records.size() > 1 ? records[1] : cSaveData;
}

void CompanionClothing::AppendRecordToSave() {
    std::vector<ClothingSystemSaveData>& records = SaveData::current().ClothingSystem;
    if (records.empty()) records.emplace_back(); // Zad's comes first
    // Fills only a missing slot, so a second call changes nothing.
    if (records.size() < 2) records.push_back(cSaveData);
}

void CompanionClothing::ShowGlasses(bool shown) {
    if (engine::SpriteRenderer* glasses = companionExtra.Get())
        if (glasses->GetObject().ActiveSelf() != shown) glasses->GetObject().SetActive(shown);
}

void CompanionClothing::OnStart() {
    currentTorsoSprite = Shown(companionTorso);
    currentBootsSprite = Shown(companionBootR);
    currentExtraSprite = Shown(companionExtra);
    glassesActive = 0;
    started = true;
    StartRoutine(LoadLater());
}

void CompanionClothing::OnActivate() {
    // Does nothing before OnStart has run. Later it starts the full 0.5 seconds again if hiding
    // the puppet cut the wait short.
    if (started && !loaded) StartRoutine(LoadLater());
}

engine::Routine CompanionClothing::LoadLater() {
    co_await engine::WaitForSeconds{0.5f};
    LoadFromSave();
}

void CompanionClothing::LoadFromSave() {
    loaded = true;
    if (SaveData::current().ClothingSystem.size() > 1) {
        ClothingSystemSaveData& record = Record();
        engine::Log::Info("load clothes", &GetObject());
        currentTorsoSprite = FromFolder("CompanionClothing/Torso", record.indexTorsoSprite);
        currentBootsSprite = FromFolder("CompanionClothing/Boots", record.indexBootsSprite);
        currentExtraSprite = FromFolder("CompanionClothing/Glasses", record.indexExtraSprite);
        glassesActive = record.glassesActive;
        companionOutfitsUnlocked = record.outfitsUnlocked;
    } else {
        engine::Log::Info("no Save Data", &GetObject());
        currentTorsoSprite = Shown(companionTorso);
        currentBootsSprite = Shown(companionBootR);
        currentExtraSprite = Shown(companionExtra);
        glassesActive = 0;
        // Copies the unlocks into the puppet's own record, so that a later AppendRecordToSave
        // carries them into the save.
        cSaveData.outfitsUnlocked = companionOutfitsUnlocked;
    }
    ShowGlasses(Record().glassesActive > 0);
}

void CompanionClothing::UnlockCompanionOutfit(int index) {
    if (std::find(companionOutfitsUnlocked.begin(), companionOutfitsUnlocked.end(), index) !=
        companionOutfitsUnlocked.end())
        return;
    companionOutfitsUnlocked.push_back(index);
    AppendRecordToSave();
    // Index 1 is valid here because AppendRecordToSave has just brought the save to at least two
    // records.
    SaveData::current().ClothingSystem[1].outfitsUnlocked = companionOutfitsUnlocked;
}

void CompanionClothing::OnLateFrame() {
    const auto paint = [](const engine::Ref<engine::SpriteRenderer>& renderer,
                          const std::shared_ptr<engine::Sprite>& sprite) {
        // A null sprite, as from an empty folder, leaves the renderer's current picture in place.
        if (engine::SpriteRenderer* r = renderer.Get(); r && sprite) r->sprite = sprite;
    };
    paint(companionTorso, currentTorsoSprite);
    paint(companionBootR, currentBootsSprite);
    paint(companionBootL, currentBootsSprite);
    paint(companionExtra, currentExtraSprite);
}

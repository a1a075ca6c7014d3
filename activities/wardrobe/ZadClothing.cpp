/*
 * Keeps Zad's current clothing pictures in step with the save and puts them on his renderers.
 * CheckSavedOutfit fills the current pieces from the first clothing record, or makes that record;
 * the late frame reloads them if the save in play has changed, then chooses front or back views
 * and paints. A cinematic Zad takes a shorter path that ignores pushing and interaction. Unlocked
 * outfits are held both here and in the record, and UnlockZadOutfit brings the two together.
 */
#include "activities/wardrobe/ZadClothing.h"
#include "activities/wardrobe/ZadClothingInfo.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/save/SaveData.h"
#include "player/interaction/PlayerInteraction.h"
#include "player/movement/Movement.h"
#include "player/tools/PushSkill.h"
#include <algorithm>

namespace {

// Null means the folder gave no sprites. A position is an index into the order LoadAll returns, so
// a changed order changes what a saved number means.
std::shared_ptr<engine::Sprite> FromFolder(std::string_view folder, int position) {
    const std::vector<std::shared_ptr<engine::Sprite>> sprites =
        engine::Resources::LoadAll<engine::Sprite>(folder);
    if (sprites.empty()) return nullptr;
    if (position < 0 || position >= static_cast<int>(sprites.size())) {
        engine::Log::Warning("The saved position " + std::to_string(position) + " lies outside \"" +
                             std::string(folder) + "\"; its first picture is worn instead.");
        return sprites.front();
    }
    return sprites[static_cast<std::size_t>(position)];
}

void Paint(const engine::Ref<engine::SpriteRenderer>& renderer,
           const std::shared_ptr<engine::Sprite>& sprite) {
    if (engine::SpriteRenderer* r = renderer.Get()) r->sprite = sprite;
}

void ShowRenderer(const engine::Ref<engine::SpriteRenderer>& renderer, bool shown) {
    // SetActive is called only on a real change, since this runs every late frame. It switches the
    // renderer's whole object, children included.
    if (engine::SpriteRenderer* r = renderer.Get())
        if (r->GetObject().ActiveSelf() != shown) r->GetObject().SetActive(shown);
}

// A saved position outside `count` goes back to 0 in the record too, so the next save is sound.
void Clamp(int& value, int count, const char* what) {
    // With 5 outfits, 4 is kept while 5 and -1 become 0.
    if (value >= 0 && value < count) return;
    engine::Log::Warning(std::string("The saved ") + what + " " + std::to_string(value) +
                         " is out of range; 0 is used.");
    value = 0;
}

} // namespace

ClothingSystemSaveData* ZadClothing::Record() const {
    std::vector<ClothingSystemSaveData>& records = SaveData::current().ClothingSystem;
    // The pointer leads into the save's vector, so don't hold it across anything that adds records
    // or changes the save.
    return records.empty() ? nullptr : &records.front();
}

void ZadClothing::OnStart() {
    CheckSavedOutfit();
}

void ZadClothing::ShowGlasses(bool shown) {
    ShowRenderer(zadExtra, shown);
}

void ZadClothing::ShowHat(bool shown) {
    ShowRenderer(zadTail, shown);
}

void ZadClothing::CheckSavedOutfit() {
    SaveData::current();
    // Read after current(), as in OnLateFrame, so any change that call makes to the count is
    // already included.
    loadedFrom = SaveData::InPlayCount();
    std::vector<ClothingSystemSaveData>& records = SaveData::current().ClothingSystem;
    if (records.empty()) {
        // A save without a record starts with the first picture of each folder, hat and glasses
        // hidden, and the unlock list this component already holds. The outfit asset isn't
        // consulted on this path.
        ClothingSystemSaveData fresh;
        fresh.outfitsUnlocked = zadTorsoUnlocked;
        glassesActive = 0;
        hatActive = 0;
        ShowGlasses(false);
        ShowHat(false);
        currentTorsoSprite = FromFolder("ZadClothing/Torso", 0);
        currentTorsoBackSprite = FromFolder("ZadClothing/Torso_Back", 0);
        currentHatBackSprite = FromFolder("ZadClothing/Hats_Back", 0);
        currentTailSprite = FromFolder("ZadClothing/Hats", 0);
        currentBootsSprite = FromFolder("ZadClothing/Boots", 0);
        currentExtraSprite = FromFolder("ZadClothing/Glasses", 0);
        currentEyeSprite = FromFolder(EyesFolder, 0);
        records.push_back(std::move(fresh));
        return;
    }
    // A reference, so the clamping below corrects the save itself.
    ClothingSystemSaveData& record = records.front();
    const int outfits = zadClothingInfo ? static_cast<int>(zadClothingInfo->zadOutfits.size()) : 0;
    // With no outfits the torso, hat, boots and glasses pictures stay as they were, and their
    // saved positions are left unclamped.
    if (outfits > 0) {
        Clamp(record.indexTorsoSprite, outfits, "torso");
        Clamp(record.indexBootsSprite, outfits, "boots");
        Clamp(record.indexExtraSprite, outfits, "glasses");
        // hatActive is both a switch and an outfit position: 3 wears outfit 3's hat, 0 hides it.
        // Clamping it before it is copied below means an invalid hat ends up hidden. Glasses
        // differ, with the picture in indexExtraSprite and the switch in glassesActive.
        Clamp(record.hatActive, outfits, "hat");
        const std::vector<OutfitData>& o = zadClothingInfo->zadOutfits;
        currentTorsoSprite = o[record.indexTorsoSprite].torsoSprite;
        currentTorsoBackSprite = o[record.indexTorsoSprite].torsoBackSprite;
        currentTailSprite = o[record.hatActive].hatSprite;
        currentHatBackSprite = o[record.hatActive].hatBackSprite;
        currentBootsSprite = o[record.indexBootsSprite].bootSprite;
        currentExtraSprite = o[record.indexExtraSprite].extraSprite;
    }
    const int eyes = static_cast<int>(engine::Resources::LoadAll<engine::Sprite>(EyesFolder).size());
    // An empty eyes folder leaves the saved choice alone instead of resetting it to 0.
    if (eyes > 0) Clamp(record.indexEyeSprite, eyes, "eyes");
    currentEyeSprite = FromFolder(EyesFolder, record.indexEyeSprite);
    glassesActive = record.glassesActive;
    hatActive = record.hatActive;
    engine::Log::Info(std::to_string(glassesActive) + ": GLASSES ACTIVE", &GetObject());
    ShowGlasses(glassesActive > 0);
    ShowHat(hatActive > 0);
    // The record's list replaces the component's here, so an unlock has to reach the record to
    // survive a reload.
    zadTorsoUnlocked = record.outfitsUnlocked;
}

// Merges before adding: a component list of {0}, a record of {0, 3} and a new 5 give {0, 3, 5},
// which is then written back whole.
void ZadClothing::UnlockZadOutfit(int index) {
    // Before the look is loaded the record's list is the one to grow, not a shorter scene list.
    if (const ClothingSystemSaveData* record = Record())
        for (int saved : record->outfitsUnlocked)
            if (std::find(zadTorsoUnlocked.begin(), zadTorsoUnlocked.end(), saved) == zadTorsoUnlocked.end())
                zadTorsoUnlocked.push_back(saved);
    if (std::find(zadTorsoUnlocked.begin(), zadTorsoUnlocked.end(), index) != zadTorsoUnlocked.end()) return;
    zadTorsoUnlocked.push_back(index);
    std::vector<ClothingSystemSaveData>& records = SaveData::current().ClothingSystem;
    // A record made here is no longer empty to CheckSavedOutfit, which will then load it as a
    // saved outfit instead of starting a fresh one.
    if (records.empty()) records.emplace_back();
    records.front().outfitsUnlocked = zadTorsoUnlocked;
}

bool ZadClothing::FacesAway() const {
    // When there is a head renderer its picture alone decides; movement is asked only in its
    // absence.
    if (const engine::SpriteRenderer* head = headRenderer.Get())
        return head->sprite && head->sprite == backHead;
    const Movement* mover = movementToCheck.Get();
    return mover && mover->Enabled() && mover->CurrentFacingVertical() == Enums::Direction::Up;
}

void ZadClothing::OnLateFrame() {
    // A game loaded or begun since: its record is the one to wear.
    SaveData::current();
    if (SaveData::InPlayCount() != loadedFrom) CheckSavedOutfit();
    // Restores visibility every frame, so the hiding done further down lasts just for the frame
    // that asks for it.
    ShowGlasses(glassesActive > 0);
    ShowHat(hatActive > 0);
    if (isCinematicZad) {
        CinematicZadClothing();
        return;
    }
    const bool back = FacesAway();
    HeroBody* hero = HeroBody::Current();
    const PushSkill* push = hero ? hero->GetPushSkill() : nullptr;
    const bool pushing = push && push->objectToPush;
    std::shared_ptr<engine::Sprite> torso = back ? currentTorsoBackSprite : currentTorsoSprite;
    std::shared_ptr<engine::Sprite> hat = back ? currentHatBackSprite : currentTailSprite;
    const Movement* mover = movementToCheck.Get();
    // Glasses would otherwise show on the back of his head while he pushes upward.
    if (pushing && back && mover && mover->CurrentFacing() == Enums::Direction::Up) ShowGlasses(false);
    const PlayerInteraction* interaction = hero ? hero->Interaction() : nullptr;
    // Interacting while facing up takes the back views even if the head picture doesn't say he
    // faces away.
    if (mover && mover->CurrentFacingVertical() == Enums::Direction::Up && interaction &&
        interaction->interacting) {
        torso = currentTorsoBackSprite;
        hat = currentHatBackSprite;
    }
    // Comes last on purpose of order: pushing overrides both the facing and the interaction choice
    // with the front pictures.
    if (pushing) {
        torso = currentTorsoSprite;
        hat = currentTailSprite;
    }
    Paint(zadTorso, torso);
    Paint(zadTail, hat);
    Paint(zadBootR, currentBootsSprite);
    Paint(zadBootL, currentBootsSprite);
    Paint(zadExtra, currentExtraSprite);
    // The blink's closed eyes stay while the animation shows them.
    if (engine::SpriteRenderer* eye = zadEye.Get(); eye && !(eyesClosed && eye->sprite == eyesClosed))
        eye->sprite = currentEyeSprite;
}

void ZadClothing::CinematicZadClothing() {
    // Decided by FacesAway alone. Unlike the normal path, the eyes are painted over whatever
    // picture the animation set, closed ones included.
    const bool back = FacesAway();
    Paint(zadTorso, back ? currentTorsoBackSprite : currentTorsoSprite);
    Paint(zadTail, back ? currentHatBackSprite : currentTailSprite);
    // Only glasses he wears: outfit 0's picture is the slot's "none" mark, not a pair to show.
    ShowGlasses(!back && glassesActive > 0);
    Paint(zadBootR, currentBootsSprite);
    Paint(zadBootL, currentBootsSprite);
    Paint(zadExtra, currentExtraSprite);
    Paint(zadEye, currentEyeSprite);
}

#pragma once
#include "engine/core/Component.h"

// The hero's outfit as the save keeps it: the outfits he has unlocked and the one he wears. The
// wardrobe window and the outfit sprites arrive with the wardrobe.
class ZadClothing final : public engine::Component {
public:
    bool isSadAnimation = false; // the hero's sad pose shows

    // Applies the saved outfit; a save without a clothing record starts a fresh one.
    void CheckSavedOutfit();
    void UnlockZadOutfit(int index);
};

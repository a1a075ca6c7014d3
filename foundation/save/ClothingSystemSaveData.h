/*
 * Holds one outfit set as sprite indexes, two accessory flags and a list of unlocked outfits, and
 * hands each to a visitor under its own name.
 */
#pragma once
#include <vector>

// An outfit set. Held in a list of SaveData; yes/no fields hold 0 or 1.
struct ClothingSystemSaveData {
    int indexTorsoSprite = 0;
    int indexBootsSprite = 0;
    int indexTailSprite = 0;
    int indexExtraSprite = 0;
    int indexEyeSprite = 0;
    int glassesActive = 0;
    int hatActive = 0;
    // Starts empty, so a fresh set names no outfit as unlocked; nothing here stops the same number
    // from being listed twice.
    std::vector<int> outfitsUnlocked;

    template <class V> void VisitFields(V& v) {
        v.Field("indexTorsoSprite", indexTorsoSprite);
        v.Field("indexBootsSprite", indexBootsSprite);
        v.Field("indexTailSprite", indexTailSprite);
        v.Field("indexExtraSprite", indexExtraSprite);
        v.Field("indexEyeSprite", indexEyeSprite);
        v.Field("glassesActive", glassesActive);
        v.Field("hatActive", hatActive);
        v.Field("outfitsUnlocked", outfitsUnlocked);
    }
};

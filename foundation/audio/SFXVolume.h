#pragma once
#include "engine/core/Resources.h"

// Authored ceiling of the music volume; kept for content, nothing reads it.
class SFXVolume final : public engine::DataAsset {
public:
    float maxVolumeMusic = 1.0f;
};

#pragma once

// The fixed catalogue of sound ids. Game code writes Audios::LV_00_UI_BACK instead of a literal so a
// typo fails to compile; the sound table keys its entries by these values, compared exactly.
class Audios final {
public:
    Audios() = delete;

#define ZAD_AUDIO_ID(name) static constexpr const char* name = #name;
#define ZAD_AUDIO_ID_VALUE(name, value) static constexpr const char* name = value;
#include "foundation/audio/AudioIdList.inc"
#undef ZAD_AUDIO_ID
#undef ZAD_AUDIO_ID_VALUE

    static constexpr const char* FilePath = "_Core/Scripts/BaseSystem/Audio/Audios";
};

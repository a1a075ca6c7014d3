#pragma once
#include "engine/core/Component.h"
#include <array>
#include <string_view>

// A developer's settings wipe. Development builds only, and in two steps: the first call asks,
// a confirmation within ConfirmSeconds deletes the settings keys named here and nothing else (the
// achievements' keys and the quests' status stay).
class ChetsWindowController final : public engine::Component {
public:
    static constexpr float ConfirmSeconds = 5.0f;
    static constexpr std::array<std::string_view, 4> SettingsKeys = {"MusicVolume", "SfxVolume",
                                                                     "DefaultLanguage", "SelectedLanguage"};

    void EraseStoredSettings();
    // False when nothing was asked for, or asked too long ago.
    bool ConfirmEraseStoredSettings();

private:
    float askedAt = -1.0f; // unscaled time of the open request; below 0 for none
};

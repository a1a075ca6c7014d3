#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "npc/events/IEventResponse.h"
#include <string>

class MusicPlayer;

// Plays the special music key while its hour window is open and the normal one while it is closed.
class E_ChangeSong final : public engine::Component, public IEventResponse {
public:
    static constexpr float ActDelay = 0.01f;
    static constexpr float ResetDelay = 0.5f;

    engine::Ref<MusicPlayer> musicPlayer;
    std::string normalMusicID;
    std::string specialMusicID;

    void setInitialState(bool isItOriginal) override;
    void OnAction() override;
    void OnResetAction() override;

private:
    void Switch(float delay, std::string key);
    engine::Routine SwitchAfter(float delay, std::string key);

    engine::RoutineSlot change; // the later call wins
};

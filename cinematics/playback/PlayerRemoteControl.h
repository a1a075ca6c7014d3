#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"
#include "player/HeroHold.h"
#include <memory>

class GameData;

// The hero as a cutscene track drives him: moved by the track, placed, held, surprised, and stood
// up at the end of the opening.
class PlayerRemoteControl final : public engine::Component {
public:
    static constexpr const char* HeroKey = "PlayerRemoteControl";
    static constexpr engine::Vector3 IntroCinematicPosition{1.44f, -26.7f, 0.0f};
    static constexpr engine::Vector3 StartPosition{47.81f, -23.32f, 0.0f};
    static constexpr engine::Vector3 AwayStep{20.0f, 20.0f, 20.0f};

    std::shared_ptr<GameData> gameData;

    void UseRemoteDirection();
    void StopRemoteDirection();
    void StandUp();
    void StopInput() {}
    void ResumeInput();
    void PlaceZadOnIntroCinematic();
    void MovePlayerAway();
    void MovePlayerToStartPos();
    void StopPlayer();
    void ResumePlayer();
    void Surprise(float delay);
    void Celebrate();
    void HideBuybble();

protected:
    void OnDeactivate() override;

private:
    engine::Routine SurpriseLater(float delay);

    HeroHold hold{HeroKey};
};

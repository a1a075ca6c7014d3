#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include <memory>
#include <string>

class GameData;
class MusicController;

// A scene's music: plays its key on the registry's music controller, at once when asked to as
// soon as the controller is (or already was) published; scene events call the three operations.
class MusicPlayer final : public engine::Component {
public:
    std::shared_ptr<GameData> gameData;
    std::string musicKey;
    bool playImmediately = false;

    void PlayMusic();
    void PlayInstantMusic();
    void StopMusic();

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnMusicControllerAssigned();
    MusicController* Music() const;

    engine::Subscription musicControllerAssigned;
};

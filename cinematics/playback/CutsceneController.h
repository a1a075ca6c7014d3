#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "player/HeroHold.h"

namespace engine {
class PlayableDirector;
}

// Beside a cutscene track: hides the track's object shortly after that track stops, and holds the
// hero and the HUD for the track's signals.
class CutsceneController final : public engine::Component {
public:
    static constexpr const char* HeroKey = "BellCinematic";
    static constexpr float HideDelay = 0.5f;

    engine::Ref<engine::PlayableDirector> cutSceneDirector;

    void StopMusic();
    void ResumeMusic();
    void StopPlayerActions();
    void ResumePlayeActions();

protected:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    void TrackStopped(engine::PlayableDirector& director);
    engine::Routine HideLater(engine::Ref<engine::PlayableDirector> director);

    engine::Subscription stoppedToken;
    HeroHold hold{HeroKey};
    bool hudHidden = false;
};

#pragma once
#include "cinematics/kit/CinematicLines.h"
#include "cinematics/kit/HeroParking.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "player/HeroHold.h"
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class PlayableDirector;
class Sprite;
} // namespace engine
class FogController;
class MusicPlayer;
class NPCController;

// Zad's father enters the village at midnight with the wolf Ezra watching and the fog rolling in;
// the game then goes to the tower's hub on floor 30. The track's signals call the operations.
class ZadDadEnteringCutsceneController final : public engine::Component {
public:
    static constexpr std::string_view HoldKey = "wesdadenteringscene";
    static constexpr int Midnight = 24;
    static constexpr int NextFloor = 30;

    engine::Ref<NPCController> zadDadNpc;
    engine::Ref<NPCController> ezraNpc;
    engine::Ref<FogController> fogController;
    std::shared_ptr<engine::Sprite> headEzra;
    std::string npcName;
    engine::Ref<MusicPlayer> musicPlayer;
    engine::Ref<engine::PlayableDirector> director;
    int currentHour = 0;

    void StartCutscene();
    void ActivateSurprises();
    void StartFog();
    void ShowDialog(const std::string& dialogKey);
    void StopMusic();
    void ResumeMusic();
    void EndCutscene();

    bool IsRunning() const { return started; }

protected:
    void OnDeactivate() override;

private:
    // The clock runs again from the hour it showed when the cutscene began.
    void GiveTheClockBack();

    HeroHold hold{HoldKey};
    HeroParking parking;
    CinematicLines lines;
    engine::RoutineSlot line;
    bool started = false;
};

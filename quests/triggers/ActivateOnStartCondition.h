#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/core/Enums.h"
#include "player/HeroHold.h"
#include <optional>
#include <vector>

namespace engine {
class Object;
}
struct CinematicSaveData;
class HubStory;

// A cutscene's gate: when its scene starts it turns the hub's show flag of its cutscene into the
// cutscene object switched on or off. The game's opening also starts the still-picture intro first,
// and the owl's scene ends with the change to Zad's house and the chapter 2 badge.
class ActivateOnStartCondition final : public engine::Component {
public:
    static constexpr const char* IntroKey = "wessleepcutscene";
    static constexpr const char* InstrumentCinematicId = "DorothyCinematic";
    static constexpr const char* ZadHouseScene = "000_Village_ZadHouse";

    engine::Ref<engine::Object> ObjectToEnable; // the cutscene object
    Enums::TypeOfTowerCutscene CutsceneType = Enums::TypeOfTowerCutscene::Owl;

    // The flag a cutscene type follows; none for the intro (which has its own path), for the
    // parrot's scene (whose object is left as the scene has it) and for a value outside the list.
    static std::optional<bool> FlagOf(const HubStory& hub, Enums::TypeOfTowerCutscene type);
    static bool IsKnownType(Enums::TypeOfTowerCutscene type);
    // A possible, not yet played instrument cinematic in the save asks for its cutscene.
    static bool InstrumentCinematicPending(const std::vector<CinematicSaveData>& cinematics);

    void ShowIntroScene();
    void GotFinalPart();
    void OpenChapter2Badge();

protected:
    void OnStart() override;
    void OnDeactivate() override;

private:
    engine::Routine IntroSequence();
    void ReleaseIntro();

    engine::RoutineSlot intro;
    engine::Subscription picturesEnded;
    engine::Subscription sceneLoaded;
    HeroHold introHold{IntroKey}; // with the screen black, until the intro object takes over
};

#pragma once
#include "cinematics/kit/CinematicLines.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "player/HeroHold.h"
#include <memory>

namespace engine {
class Object;
}
class CinematicImagesData;
class CoronyaEventsData;
class ItemData;
class MapWindowController;

// The first minutes of a new game in the forest: the backstory pictures once the loading screen has
// gone, Zad's dream, Zad seated on the tree, and the guide speaking through his mirror before the
// world map shows. Nothing happens while the hub's intro flag is down.
class CinematicIntroStartGame final : public engine::Component {
public:
    static constexpr const char* HoldKey = "IntroCutscene";
    static constexpr const char* MapEventIndex = "00";
    static constexpr float MirrorSeconds = 1.5f;
    static constexpr float LineBefore = 1.0f;
    static constexpr float LineAfter = 0.25f;
    static constexpr float MapStepSeconds = 1.5f;

    std::shared_ptr<CinematicImagesData> cinematicImages;
    engine::Ref<engine::Object> dreamTrack;
    engine::Ref<engine::Object> zadSittingOnTreeObject;
    std::shared_ptr<CoronyaEventsData> coronyaEvents;
    std::shared_ptr<ItemData> mirrorItem;

    void LoadingScreenEnded();
    void StartIntro();
    void ShowIntroScene();
    void EndZadDreamingCinematic();
    void StartMapTutorial();
    bool IsMapTutorialRunning() const { return mapTutorial.IsRunning(); }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDeactivate() override;

private:
    engine::Routine MapTutorial();
    // Gives the map back its close and the selection its place, when the tutorial stopped inside.
    void GiveMapBack();

    HeroHold hold{HoldKey};
    CinematicLines lines;
    engine::RoutineSlot mapTutorial;
    engine::Subscription loadingScreen;
    engine::Subscription picturesEnded;
    engine::Ref<MapWindowController> heldMap;
    engine::Ref<engine::Object> rememberedSelection;
};

#pragma once
#include "cinematics/kit/CinematicLines.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "player/HeroHold.h"
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class Sprite;
}
class MicryTransparentController;
class NavigationWaypoint;
class NPCMainController;
class WayPoint;

// The chameleon's hide-and-seek, shown once: three lines, the chameleon turns see-through and slips
// off, and Zad walks from hiding spot to hiding spot (the scene says which path follows which) until
// the scene reports that he found it; the tutorial is then recorded in the save.
class MicryGameTutorial final : public engine::Component {
public:
    static constexpr std::string_view HoldKey = "MicryTutorial";

    engine::Ref<NPCMainController> micryController;
    std::shared_ptr<engine::Sprite> micryHeadSprite;
    engine::Ref<NavigationWaypoint> micryWaypoint;
    std::vector<engine::Ref<WayPoint>> ZadPaths;
    engine::Ref<MicryTransparentController> micryGameController;
    std::shared_ptr<engine::Sprite> dialogue_01;
    std::shared_ptr<engine::Sprite> dialogue_02;
    std::shared_ptr<engine::Sprite> notFoundSymbol;
    std::shared_ptr<engine::Sprite> foundSymbol;

    void StartTutorial();
    // At an empty hiding spot: the search goes on along path `indexPath`.
    void FollowPath(int indexPath);
    void FoundCameleon();

    bool IsRunning() const { return sequence.IsRunning() || searching; }

protected:
    void OnDeactivate() override;

private:
    engine::Routine Opening();
    engine::Routine SearchStep(int indexPath);
    engine::Routine Finish();
    engine::Routine Say(const char* key, std::shared_ptr<engine::Sprite> bubble);
    void StartPath(int index);
    // Controls, interaction, the interaction camera, pause and bag, the chameleon's routine and
    // schedule: all as before the tutorial.
    void GiveEverythingBack();

    HeroHold hold{HoldKey};
    CinematicLines lines;
    engine::RoutineSlot sequence;
    bool searching = false;
};

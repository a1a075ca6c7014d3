#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "player/HeroHold.h"
#include <memory>
#include <string_view>

class ItemData;
class NPCMainController;

// Zad hands the star fragments to the wolf Ezra: the star shows above Zad, the golden glass's video
// plays, the endless night ends, Zad receives the golden glass and the chapter-5 badge shows.
class CinematicGoldenStar final : public engine::Component {
public:
    static constexpr std::string_view HoldKey = "npccontrol_givegoldenglass";
    static constexpr const char* VideoId = "GoldenGlass";

    engine::Ref<NPCMainController> ezraController;
    std::shared_ptr<ItemData> goldenGlass;

    void GiveStars();
    void GiveItemToPlayer();

protected:
    void OnDeactivate() override;

private:
    engine::Routine Handing();
    engine::Routine Receiving();
    void ReleaseEzra();

    HeroHold hold{HoldKey};
    engine::RoutineSlot handing;
    engine::RoutineSlot receiving;
    // In this order on the video's end: the night ends before the glass is given.
    engine::Subscription nightEnds;
    engine::Subscription glassGiven;
    bool ezraTaken = false;
};

#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include <memory>

class CinematicsSaveController;
class ItemData;

// The guide's glass video, the first time the player is in the tower's first room: the magnifying
// glass given, the record played, and the room started again with the glass tutorial armed.
class CheckCoronyaCutscene final : public engine::Component {
public:
    static constexpr const char* TowerScene = "000_Tower0";
    static constexpr const char* VideoId = "GlassCutscene";
    static constexpr float ArrivalX = -42.91f;
    static constexpr float ArrivalY = 52.64f;

    engine::Ref<CinematicsSaveController> saveController;
    std::shared_ptr<ItemData> lupa;

    void EndCutsceneGlass();

protected:
    void OnStart() override;

private:
    engine::Routine CheckOnNextFrame();
    void Check();

    engine::Subscription videoStopped;
    engine::RoutineSlot check;
};

#pragma once
#include "bosses/minifight/MF_Phase.h"
#include "engine/core/Ref.h"
#include <vector>

namespace engine {
class Object;
}
class BossShield;
class NPCController;
class WayPoint;

// The floor attack: the father walks to his spot under his shield while patterns of plates warn,
// burn with a shake and go out, never the same pattern twice in a row, for a number of turns.
class FirePhase final : public MF_Phase {
public:
    engine::Ref<NPCController> zadDadController;
    engine::Ref<WayPoint> zadDadPath;
    engine::Ref<BossShield> shield;
    int timesToEndPhase = 3;
    float fireTimeOn = 3.0f;
    std::vector<engine::Ref<engine::Object>> firePatterns;
    engine::Ref<engine::Object> shakeCameraObject;

    int randomIndex = 0;
    int turnsPlayed = 0;

    void BeginPhase() override;
    void EndPhase() override;
    void ZadDadArrivedToPosition();

    // A pattern other than `previous`, drawn evenly; with fewer than two any pattern will do.
    static int DrawPattern(int count, int previous);

protected:
    void OnDestroy() override;

private:
    engine::Routine Begin();
    engine::Routine Patterns();

    engine::RoutineSlot beginning;
    engine::RoutineSlot patterns;
};

#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include <memory>

namespace engine {
class Material;
}
class TimeController;

// Switches the heat shimmer of three shared sprite materials on in the middle of the day and off
// in the evening, by the clock's whole hour, with slow fades of the distortion strength. The
// materials are shared, so what is written stays for the next scene that uses them.
class HeatWavesTimeDay final : public engine::Component {
public:
    // The windowed backend's stand-in for the distortion: a screen wobble this high at full strength.
    static constexpr float FullWobble = 0.01f;
    static int CanDistortId();
    static int StrenghtId();

    engine::Ref<TimeController> timeController;
    std::shared_ptr<engine::Material> materialSmallObj;
    std::shared_ptr<engine::Material> materialBigObj;
    std::shared_ptr<engine::Material> materialTiles;
    float strenghtSmall = 0.0f;
    float strenghtBig = 0.0f;
    float strenghtTiles = 0.0f;
    int hoursToStartHeatWaves = 9;
    int hoursToStopHeatWaves = 16;
    float fadeHeatWavesDuration = 20.0f;
    bool isDayTime = true;
    float hours = 0.0f;
    engine::RoutineHandle smallObjRoutine;
    engine::RoutineHandle bigObjRoutine;
    engine::RoutineHandle tilesRoutine;

protected:
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    engine::Routine FadeIn(std::shared_ptr<engine::Material> material, float strength);
    engine::Routine FadeOut(std::shared_ptr<engine::Material> material, float strength);
    void StartFades(bool in);
    void ShowOnScreen();
};

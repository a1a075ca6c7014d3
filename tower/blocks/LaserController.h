#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "tower/blocks/LaserBeam.h"
#include <string>
#include <vector>

namespace engine {
class LineRenderer;
class Object;
} // namespace engine
class CatEyesController;
class LaserEyeTarget;

// A laser emitter: every frame it traces its beam from its position along its up axis, draws it,
// sets off the detectors it touches and keeps the eye target it last opened.
class LaserController final : public engine::Component {
public:
    static constexpr const char* StopTag = "StopLaserWall";

    int maxReflections = 3;
    float maxLength = 20.0f;
    engine::Ref<engine::LineRenderer> lineRenderer; // found on creation
    engine::Vector3 positionLaser;
    engine::Vector3 directionLaser;
    bool loopActive = true;
    int laserLayer = ~0;
    std::string laserParticule; // the template marking each hit; none makes no marks
    bool disableParticles = false;
    engine::Ref<CatEyesController> catEye;
    std::vector<engine::Vector3> positions; // hit k+1 at entry k, as last traced
    std::vector<engine::Vector3> savedPositions;
    std::vector<engine::Ref<engine::Object>> particules;
    engine::Ref<engine::Component> eyes; // the bear-room eye target the beam last opened
    int tempMaxReflections = 3;

    void DrawLaser();

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    void BearEye(engine::Object& object, const laser::Hit& hit);
    void DestroyParticules();
    void CreateParticules();

    laser::EyeKeeper catKeeper;
    laser::EyeKeeper bearKeeper;
};

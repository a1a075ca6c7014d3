#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include <vector>

namespace engine {
class LineRenderer;
}

// A polyline that draws itself point by point on game time.
class LineRendererDrawer : public engine::Component {
public:
    engine::Ref<engine::LineRenderer> lineRenderer;
    std::vector<engine::Vector3> points; // copied from the line on start
    float durationBeteweenPoints = 0.2f;
    engine::Event<> DrawingFinished;

    void Draw();
    void Fill();
    // Cuts the line back to its first position.
    void Clear();

protected:
    void OnStart() override;

private:
    engine::Routine DrawRoutine();
};

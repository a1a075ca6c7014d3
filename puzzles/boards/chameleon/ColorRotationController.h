#pragma once
#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "puzzles/boards/chameleon/ChameleonRules.h"

// One colour ring of a chameleon board: a turn adds its step to its accumulated angle; each showing
// of its board scrambles it 2 to 4 steps further.
class ColorRotationController final : public engine::Component {
public:
    int degresToRotate = 45;
    engine::Vector3 currentEulerAngles;
    bool corretPosition = false;
    int rantIndex = 0;

    void RotatePiece();

protected:
    void OnCreate() override;
    void OnActivate() override;

private:
    void Show();

    ColorRing ring;
};

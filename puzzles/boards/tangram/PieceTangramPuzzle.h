#pragma once
#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

// One tangram piece: kept within its box on the board, and snapped onto its place once dropped close
// enough to it. Hiding the board sends it back where it started.
class PieceTangramPuzzle final : public engine::Component {
public:
    bool isRight = false;          // decided every frame
    engine::Vector3 rightPosition; // in the board's frame
    float toleranceDistance = 0.1f;
    engine::Vector2 movingLimits{4.0f, 4.0f};
    engine::Vector3 startPos;

    struct Settled {
        engine::Vector3 position;
        bool isRight = false;
    };
    // Where a piece at `local` comes to rest: inside the box on z 0, and on its place when it is
    // nearer than the tolerance.
    static Settled Settle(engine::Vector3 local, engine::Vector3 rightPosition, float toleranceDistance,
                          engine::Vector2 movingLimits);

    void ResetPos();
    void AutoComplete();
    // An authoring aid: the place is where the piece now lies.
    void SetRightPosToCurrentPos();

protected:
    void OnActivate() override;
    void OnFrame() override;
    void OnDeactivate() override;

private:
    bool startTaken = false;
};

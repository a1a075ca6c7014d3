#pragma once
#include "engine/core/Component.h"
#include "puzzles/rooms/sue/SueBeams.h"

// A light of Sue's room, on the beam whose collider carries the tag "RefLigth". A half turn about
// its vertical axis mirrors the beam to the other side.
class LightsSuePuzzle final : public engine::Component {
public:
    using ColorLight = SueBeams::ColorLight;
    static constexpr const char* BeamTag = "RefLigth";

    ColorLight colorLight = ColorLight::Red;
    bool isFlipped = false;

    void ChangeDirection();

protected:
    void OnStart() override;
};

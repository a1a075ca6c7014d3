#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "puzzles/rooms/crow/CrowFloor.h"

namespace engine {
class Collider2D;
}
class CrowPuzzleController;

// A colour trigger of the crow room: Zad himself (never his clone) stepping on it changes the floor.
class ColorColiderController final : public engine::Component {
public:
    using TypeOfColider = CrowFloor::Colour;

    TypeOfColider ColorCol = TypeOfColider::Red;
    engine::Ref<CrowPuzzleController> controller;

protected:
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

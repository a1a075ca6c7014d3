#pragma once
#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "puzzles/rooms/duck/CustomEvent.h"

// One of the duck maze's four exits, on its trigger: walking through it tells the scene which exit it
// was and where Zad comes in to the next room.
class DuckTriggerDoors final : public engine::Component {
public:
    CustomEvent exitEvent;
    SidesDuckPuzzle sideTrigger = SidesDuckPuzzle::LEFT;
    engine::Vector2 zadNewPos;

protected:
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

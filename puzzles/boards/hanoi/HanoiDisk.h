#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "puzzles/boards/hanoi/HanoiRules.h"

class HanoiPilar;

// One disk of the Hanoi board; only the top disk of a pillar may be lifted.
class HanoiDisk final : public engine::Component {
public:
    using DiskType = HanoiRules::DiskType;

    DiskType diskType = DiskType::None;
    bool canMove = false;
    // Its home place, where a disk dropped away from every pillar goes back.
    engine::Vector3 lastPos;
    engine::Ref<HanoiPilar> lastPilar;
    int pilarIndex = 0;
    bool isOnPilar = false;

    void CheckIfValidMovement();

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

private:
    int touching = 0;
};

#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

class Puzzle1Block;
class Puzzle1Logic;

// One tile of the sliding picture: a click slides it into the free side beside it, if any.
class TokenLogic final : public engine::Component {
public:
    // A tile's slide, the board's cell spacing.
    static constexpr float Step = 2.8f;

    engine::Event<> TileMoved;
    bool moveLeft = false;
    bool moveRight = false;
    bool moveUp = false;
    bool moveDown = false;
    engine::Vector3 screenSpace;
    engine::Vector3 offset;
    engine::Vector3 initPos;
    engine::Ref<Puzzle1Block> sensors;
    engine::Ref<Puzzle1Logic> puzzleLogic;
    engine::Vector3 tokenOffset;

    void Initialize(Puzzle1Logic& puzzleController);
    // Right, left, down, up: the first free side wins. Moved or not, the click counts and the
    // board is tested.
    void MoveClick();
};

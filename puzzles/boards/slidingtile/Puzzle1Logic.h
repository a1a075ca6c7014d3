#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "foundation/core/Enums.h"
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Sprite;
}
class TokenLogic;

// The sliding picture's board: the tiles' home layout, the shuffle and the win test. The last tile
// of `instantiatedTokens` is the hidden one, whose cell is the gap.
class Puzzle1Logic final : public engine::Component {
public:
    static constexpr float HomeTolerance = 0.1f;

    engine::Event<> PuzzleCompleted;
    engine::Event<> TokenTouched;
    int moveNumber = 0;
    bool useInstancedPuzzle = true;
    std::vector<std::shared_ptr<engine::Sprite>> tokenImage;
    std::string tokenTemplate;
    std::string borderTemplate;
    engine::Ref<engine::Object> tokensParent;
    engine::Ref<engine::Object> bordersParent;
    std::shared_ptr<engine::Sprite> tokenHideImage;
    engine::Ref<engine::Object> WinnerText;
    engine::Ref<engine::Object> tokenHide;
    int tokenHiddenIndex = -1;
    int borderNumber = 0;
    std::vector<engine::Vector3> initialPosition;
    std::vector<engine::Ref<TokenLogic>> instantiatedTokens;
    bool initialized = false;

    void CreateTokens();
    void SetInitialPositions();
    // A random walk of the gap from the solved layout that never steps straight back.
    void ShuffleTokens();
    std::vector<int> AvailableNeighbours(int currentIndex) const;
    int GetNeighbourIndex(int currentIndex, Enums::Direction direction) const;
    void CheckWinner();
    void MoveCount();
    void Reset();
    void AutoComplete();

    // Every tile but the hidden one at home, within the tolerance.
    bool AllHome() const;
    // The side of the square board: the square root of the tile count, halves to even.
    int Side() const;

protected:
    void OnActivate() override { moveNumber = 0; }
    void OnStart() override;

private:
    int TileCount() const { return static_cast<int>(instantiatedTokens.size()); }
    bool Recorded() const;
};

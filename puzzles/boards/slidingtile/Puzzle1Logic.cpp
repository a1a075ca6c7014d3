/*
 * Builds or adopts a square board of tiles, records each tile's home position, shuffles the tiles
 * among those homes and tests whether they are back. A tile's index in instantiatedTokens is also
 * the index of its home in initialPosition, and the last tile is treated as the hidden one.
 * SetInitialPositions must run while the tiles are still in their solved layout, since whatever it
 * finds becomes home. Shuffling, resetting and the win test all do nothing until homes are
 * recorded.
 */
#include "puzzles/boards/slidingtile/Puzzle1Logic.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/util/UtilitiesExtensionMethods.h"
#include "puzzles/boards/slidingtile/SlidingTileBoard.h"
#include "puzzles/boards/slidingtile/TokenLogic.h"
#include <cmath>

namespace {

// The root is cut down to a whole number and squared again: 9 gives 3 and passes, 8 gives 2 and
// fails because 4 is not 8.
bool WholeSquare(std::size_t count) {
    const auto side = static_cast<std::size_t>(std::sqrt(static_cast<double>(count)));
    return side * side == count;
}

} // namespace

void Puzzle1Logic::OnStart() {
    // SetInitialPositions also sets this flag, so a caller that recorded the homes first keeps the
    // start from building or shuffling.
    if (initialized) return;
    if (!useInstancedPuzzle) {
        if (!WholeSquare(tokenImage.size())) {
            engine::Log::Error("The sliding picture's " + std::to_string(tokenImage.size()) +
                               " tiles make no square; no board is built");
            initialized = true;
            return;
        }
        CreateTokens();
    }
    // Homes have to be recorded before the shuffle, or the shuffled layout would count as solved.
    SetInitialPositions();
    ShuffleTokens();
    initialized = true;
}

void Puzzle1Logic::CreateTokens() {
    if (useInstancedPuzzle) return;
    const int n = static_cast<int>(std::sqrt(static_cast<double>(tokenImage.size())));
    borderNumber = n;
    std::size_t next = 0;
    // A built board uses the tiles' own step as its spacing, so that its tiles slide cell to cell.
    const float spacing = TokenLogic::Step;
    // Rows run from the top down and columns from left to right, in the order of tokenImage, with
    // a ring of border cells around. For 9 images both loops make 5 steps; the first tile comes at
    // r = 4, c = 1 and lies at (-1, 1) times the spacing.
    for (int r = n + 2; r >= 1; --r) {
        for (int c = 0; c <= n + 1; ++c) {
            const engine::Vector3 at{static_cast<float>(c - n / 2 - 1) * spacing,
                                     static_cast<float>(r - n / 2 - 2) * spacing, 0.0f};
            const bool ring = r == 1 || r == n + 2 || c == 0 || c == n + 1;
            engine::Object* parent = ring ? bordersParent.Get() : tokensParent.Get();
            const std::string& name = ring ? borderTemplate : tokenTemplate;
            if (!parent) parent = &GetObject();
            engine::Object* made = engine::InstantiateAsChild(name, parent->transform);
            if (!made) {
                engine::Log::Error("The sliding picture's template \"" + name + "\" is missing");
                continue;
            }
            made->transform.SetLocalPosition(at);
            if (ring) continue;
            // The image index moves on only for a tile that was made, never for a border cell.
            const std::shared_ptr<engine::Sprite>& sprite = tokenImage[next++];
            if (engine::SpriteRenderer* look = made->GetComponentInChildren<engine::SpriteRenderer>(true))
                look->sprite = sprite;
            if (sprite) made->name = sprite->name;
            TokenLogic* tile = made->GetComponent<TokenLogic>();
            if (!tile) {
                engine::Log::Error("The sliding picture's tile template has no TokenLogic");
                continue;
            }
            tile->Initialize(*this);
            instantiatedTokens.emplace_back(tile);
            // The hidden tile is found by its sprite's name, not by comparing the sprite pointers.
            if (sprite && tokenHideImage && sprite->name == tokenHideImage->name) {
                tokenHide = engine::Ref<engine::Object>(made);
                tokenHiddenIndex = TileCount() - 1;
            }
        }
    }
}

void Puzzle1Logic::SetInitialPositions() {
    initialized = true;
    initialPosition.clear();
    if (tokenHide) tokenHide->SetActive(false);
    for (const engine::Ref<TokenLogic>& tile : instantiatedTokens) {
        if (!tile) {
            engine::Log::Error("A tile of the sliding picture is missing; the board keeps no home for it");
            // An empty position is stored for a missing tile so that the homes after it keep the
            // same index as their tiles.
            initialPosition.push_back({});
            continue;
        }
        tile->Initialize(*this);
        initialPosition.push_back(tile->GetTransform().LocalPosition());
    }
}

// Equal, non-zero lengths are what lets the methods below index both lists with one number.
bool Puzzle1Logic::Recorded() const {
    return !instantiatedTokens.empty() && initialPosition.size() == instantiatedTokens.size();
}

// Rounds to the nearest whole number, so 8 tiles give 3; ShuffleTokens then refuses the board
// because 3 x 3 is not 8.
int Puzzle1Logic::Side() const {
    return engine::Mathf::RoundToInt(std::sqrt(static_cast<float>(TileCount())));
}

void Puzzle1Logic::ShuffleTokens() {
    if (!Recorded()) return;
    const int side = Side();
    if (side < 2 || side * side != TileCount()) {
        engine::Log::Error("The sliding picture is not a square board; it is not shuffled");
        return;
    }
    // The shuffle is worked out on a separate board of numbers, and each tile goes to the home of
    // the cell it was dealt: a tile in cell 4 takes initialPosition[4]. Current positions are not
    // read, so it can be repeated from any layout.
    SlidingTileBoard board(side);
    board.Shuffle(engine::Random::Generator());
    for (int tile = 0; tile < TileCount(); ++tile)
        if (TokenLogic* t = instantiatedTokens[static_cast<std::size_t>(tile)].Get())
            t->GetTransform().SetLocalPosition(initialPosition[static_cast<std::size_t>(board.CellOf(tile))]);
}

// Cells are numbered row by row, and -1 means there is no neighbour. With side 3, a vertical step
// from 7 by +3 gives 10, which is off the board.
int Puzzle1Logic::GetNeighbourIndex(int currentIndex, Enums::Direction direction) const {
    const int n = Side();
    const int c = TileCount();
    if (n <= 0 || currentIndex < 0 || currentIndex >= c) return -1;
    if (direction == Enums::Direction::None) return -1;
    const int axis = UtilitiesExtensionMethods::ToAxis(direction);
    if (UtilitiesExtensionMethods::IsVertical(direction)) {
        const int next = currentIndex + axis * n;
        return next >= 0 && next < c ? next : -1;
    }
    // The remainder tests stop a sideways step from wrapping into another row: with side 3, going
    // right from 2 or left from 3 gives -1.
    if (axis > 0) return (currentIndex + 1) % n != 0 ? currentIndex + 1 : -1;
    if (axis < 0) return currentIndex % n != 0 ? currentIndex - 1 : -1;
    return -1;
}

std::vector<int> Puzzle1Logic::AvailableNeighbours(int currentIndex) const {
    std::vector<int> found;
    for (Enums::Direction d :
         {Enums::Direction::Up, Enums::Direction::Down, Enums::Direction::Right, Enums::Direction::Left}) {
        const int next = GetNeighbourIndex(currentIndex, d);
        if (next >= 0) found.push_back(next);
    }
    return found;
}

bool Puzzle1Logic::AllHome() const {
    if (!Recorded()) return false;
    // The last tile is left out because it is the hidden one; on a 3 x 3 board tiles 0 to 7 are
    // tested. A missing tile among them means the board cannot be won.
    for (int i = 0; i + 1 < TileCount(); ++i) {
        const TokenLogic* tile = instantiatedTokens[static_cast<std::size_t>(i)].Get();
        if (!tile) return false;
        const engine::Vector3 at = tile->GetTransform().LocalPosition();
        const engine::Vector3 home = initialPosition[static_cast<std::size_t>(i)];
        if (std::fabs(at.x - home.x) > HomeTolerance || std::fabs(at.y - home.y) > HomeTolerance ||
            std::fabs(at.z - home.z) > HomeTolerance)
            return false;
    }
    return true;
}

void Puzzle1Logic::CheckWinner() {
    if (!AllHome()) return;
    // The hidden tile is put in its home and shown before the event, so listeners find the picture
    // whole. The event is raised on each call that finds the tiles home, so a listener must cope
    // with repeats.
    if (TokenLogic* hidden = instantiatedTokens.back().Get()) {
        hidden->GetTransform().SetLocalPosition(initialPosition.back());
        hidden->GetObject().SetActive(true);
    }
    PuzzleCompleted.Invoke();
}

void Puzzle1Logic::MoveCount() {
    // Counted first, so listeners of TokenTouched read the new number.
    ++moveNumber;
    TokenTouched.Invoke();
}

// Puts the tiles in their solved places without a win test; the move count and the hidden tile's
// visibility stay as they are.
void Puzzle1Logic::Reset() {
    if (!Recorded()) return;
    for (std::size_t i = 0; i < instantiatedTokens.size(); ++i)
        if (TokenLogic* tile = instantiatedTokens[i].Get())
            tile->GetTransform().SetLocalPosition(initialPosition[i]);
}

void Puzzle1Logic::AutoComplete() {
    if (!Recorded()) return;
    for (std::size_t i = 0; i < instantiatedTokens.size(); ++i) {
        TokenLogic* tile = instantiatedTokens[i].Get();
        if (!tile) continue;
        tile->GetObject().SetActive(true);
        tile->GetTransform().SetLocalPosition(initialPosition[i]);
    }
    // The win goes through the usual test, so the event is raised here too, unless a tile other
    // than the last is missing.
    CheckWinner();
}

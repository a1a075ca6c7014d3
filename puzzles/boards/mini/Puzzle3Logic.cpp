/*
 * Connects the scene's pieces to RotationBoardRules, which decides turns, time and the result.
 * Activation copies the children into the rules, lets them shuffle, writes the quarters back and
 * starts a one-second countdown. Blocks call Turn, then CheckAfterTurn, then CheckWinner; the
 * countdown calls StartGame once a second. A win or a loss switches the pieces off before its
 * event is raised.
 */
#include "puzzles/boards/mini/Puzzle3Logic.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/ui/Text.h"
#include "puzzles/boards/mini/Puzzle3Block.h"
#include <string>

Puzzle3Logic* Puzzle3Logic::obj = nullptr;

void Puzzle3Logic::OnCreate() {
    obj = this;
}

void Puzzle3Logic::OnDestroy() {
    // Another board may have set `obj` in its own OnCreate by now, and its pointer must survive
    // this one's end.
    if (obj == this) obj = nullptr;
}

void Puzzle3Logic::OnActivate() {
    std::vector<RotationBoardRules::Piece> pieces;
    for (engine::Transform* child : GetTransform().Children()) {
        // A child without a block still gets an entry, Fixed by default, so that an index in the
        // rules equals the child's sibling index. IndexOf relies on this, so the children must
        // keep their order during play.
        RotationBoardRules::Piece piece;
        if (const Puzzle3Block* block = child->GetObject().GetComponent<Puzzle3Block>()) {
            piece.kind = static_cast<RotationBoardRules::Kind>(block->typeToken);
            piece.valuesCorrect = block->valuesCorrect;
            piece.quarter = block->actualRotNumber;
            piece.correct = block->correct;
        }
        pieces.push_back(piece);
    }
    // The rules' first countdown tick comes with the activation.
    rules = RotationBoardRules(std::move(pieces), initialTimer);
    // Takes the first second off: a timer of 30 shows 29 at once, and a timer of 1 is already lost
    // here.
    rules.Activate(engine::Random::Generator());
    tokenNumber = rules.RotatableCount();
    for (std::size_t i = 0; i < rules.Pieces().size(); ++i) {
        Puzzle3Block* block =
            GetTransform().GetChild(static_cast<int>(i))->GetObject().GetComponent<Puzzle3Block>();
        if (!block || block->typeToken == Puzzle3Block::Fixed) continue;
        block->SetQuarter(rules.Pieces()[i].quarter);
        // SetQuarter worked out `correct` from the angle alone. The rules' value replaces it,
        // because they start a rotatable piece as not correct even when all its angles are right.
        if (block->typeToken == Puzzle3Block::Rotatable) block->correct = rules.Pieces()[i].correct;
        if (block->typeToken == Puzzle3Block::Decoration) rand = rules.Pieces()[i].quarter;
    }
    victory = false;
    ShowTime();
    // Lost can be raised from inside the activation, so a listener has to be attached before the
    // board is activated.
    if (rules.GetState() == RotationBoardRules::State::Lost) {
        LoseGame();
        return;
    }
    countdown = StartRoutine(Countdown());
}

void Puzzle3Logic::ShowTime() {
    // From here on initialTimer holds the seconds left, not the starting value.
    initialTimer = rules.SecondsLeft();
    if (timerText) timerText->text = std::to_string(initialTimer);
}

engine::Routine Puzzle3Logic::Countdown() {
    while (rules.GetState() == RotationBoardRules::State::Playing) {
        co_await engine::WaitForSeconds{1.0f};
        StartGame();
    }
}

void Puzzle3Logic::StartGame() {
    rules.Tick();
    ShowTime();
    if (rules.GetState() == RotationBoardRules::State::Lost) LoseGame();
}

int Puzzle3Logic::IndexOf(const Puzzle3Block& piece) const {
    if (piece.GetTransform().Parent() != &GetTransform()) return -1;
    return piece.GetTransform().SiblingIndex();
}

bool Puzzle3Logic::Turn(Puzzle3Block& piece) {
    const int index = IndexOf(piece);
    if (index < 0) {
        engine::Log::Error("A rotation piece outside its board was turned");
        return false;
    }
    if (!rules.Turn(index)) return false;
    // The rules own the quarter and its correctness; the block gets copies to draw from.
    const RotationBoardRules::Piece& turned = rules.Pieces()[static_cast<std::size_t>(index)];
    piece.actualRotNumber = turned.quarter;
    piece.actualRot += 90.0f;
    // Keeps the target below 360: from 270 the sum is 360, the quarter has wrapped to 0, and the
    // angle follows it.
    if (piece.actualRotNumber == 0) piece.actualRot = 0.0f;
    piece.correct = turned.correct;
    return true;
}

bool Puzzle3Logic::CheckAfterTurn(Puzzle3Block& piece) {
    return rules.CheckAfterTurn(IndexOf(piece));
}

void Puzzle3Logic::CheckWinner() {
    // Reached from a block whose CheckAfterTurn returned true. That call returns false once the
    // board is over, so the win is announced a single time.
    if (rules.GetState() == RotationBoardRules::State::Won) ActivateWinner();
}

void Puzzle3Logic::SwitchPiecesOff() {
    for (engine::Transform* child : GetTransform().Children())
        if (Puzzle3Block* block = child->GetObject().GetComponent<Puzzle3Block>()) block->SetEnabled(false);
}

void Puzzle3Logic::LoseGame() {
    SwitchPiecesOff();
    if (winnerText) {
        // The same object announces both results; for a loss its text is replaced before it is
        // shown.
        if (engine::ui::Text* text = winnerText->GetComponentInChildren<engine::ui::Text>(true))
            text->text = LostText;
        winnerText->SetActive(true);
    }
    engine::Log::Info("Rotation board lost");
    Lost.Invoke();
}

void Puzzle3Logic::ActivateWinner() {
    countdown.Stop();
    if (winnerText) winnerText->SetActive(true);
    SwitchPiecesOff();
    engine::Log::Info("Rotation board won");
    Won.Invoke();
}

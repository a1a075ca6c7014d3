/*
 * Turns one piece towards a target angle and checks it after a turn. A pointer release asks the
 * board to turn the piece, the board writes the new target into it, and OnFrame swings the
 * transform there. The collider doubles as the lock: it is off while the piece moves, so releases
 * are ignored until it settles.
 */
#include "puzzles/boards/mini/Puzzle3Block.h"
#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/physics/Collider2D.h"
#include "puzzles/boards/mini/Puzzle3Logic.h"
#include <cmath>

bool Puzzle3Block::Approximately(float a, float b, float threshold) {
    return std::fabs(a - b) <= threshold;
}

void Puzzle3Block::OnActivate() {
    // A timer left true would keep RotateValues from starting another check.
    timer = false;
    SetColliderOn(typeToken != Fixed);
}

void Puzzle3Block::SetQuarter(int quarter) {
    // Wraps any integer into 0..3, negatives included: -1 % 4 is -1, plus 4 is 3, so -1 means 270
    // degrees.
    actualRotNumber = ((quarter % 4) + 4) % 4;
    actualRot = 90.0f * static_cast<float>(actualRotNumber);
    GetTransform().SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, actualRot));
    correct = valuesCorrect[static_cast<std::size_t>(actualRotNumber)] == 1;
}

void Puzzle3Block::SetColliderOn(bool on) {
    if (engine::Collider2D* area = GetComponent<engine::Collider2D>()) area->SetEnabled(on);
}

bool Puzzle3Block::ColliderOn() const {
    const engine::Collider2D* area = GetComponent<engine::Collider2D>();
    return area && area->Enabled();
}

void Puzzle3Block::OnFrame() {
    if (typeToken == Fixed) return;
    const float z = GetTransform().LocalEulerAngles().z;
    // Angles read back in 0..360, so 360 and 0 are the same place.
    const float off = std::fabs(std::remainder(z - actualRot, 360.0f));
    if (off <= SettledDegrees) {
        SetColliderOn(true);
        return;
    }
    SetColliderOn(false);
    const engine::Quaternion target = engine::Quaternion::Euler(0.0f, 0.0f, actualRot);
    // Covers the fraction `speed` of the remaining angle per frame: at 0.3 a 90 degree gap becomes
    // 63, then 44.1. The gap never closes exactly, hence the SettledDegrees tolerance.
    GetTransform().SetLocalRotation(engine::Quaternion::Slerp(GetTransform().LocalRotation(), target, speed));
}

void Puzzle3Block::OnPointerUp(engine::ui::PointerEventData&) {
    if (ColliderOn()) RotateValues();
}

void Puzzle3Block::RotateValues() {
    Puzzle3Logic* board = Puzzle3Logic::obj;
    if (!board || !board->Turn(*this)) return;
    // Turns made while a check is running start no second one; the running check reads the state
    // as it stands after CheckPause.
    if (!timer) StartRoutine(CheckCorrect());
}

engine::Routine Puzzle3Block::CheckCorrect() {
    timer = true;
    co_await engine::WaitForSeconds{CheckPause};
    CorrectRotation();
    co_await engine::WaitForSeconds{CheckRest};
    timer = false;
}

void Puzzle3Block::CorrectRotation() {
    Puzzle3Logic* board = Puzzle3Logic::obj;
    if (!board || !board->CheckAfterTurn(*this)) return;
    if (engine::Animator* animator = GetComponent<engine::Animator>()) animator->SetTrigger(bounceAnimation);
    board->CheckWinner();
}

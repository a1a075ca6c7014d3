/*
 * Turns a plate through its runes by running two slides side by side, one taking the shown rune
 * out and one bringing the next in. currentRune changes and RuneChanged is raised as soon as the
 * turn begins, so listeners read the new rune while it is still moving. The moving flag holds back
 * further turns until the outgoing rune is parked below. SetRune skips the animation and ignores
 * both locked and moving.
 */
#include "puzzles/boards/common/PuzzleCombinationPlate.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/tween/Easing.h"
#include "engine/tween/TweenTypes.h"
#include <algorithm>
#include <string>

// Returns null for a negative or too large index as well as for an empty slot, so callers need a
// single check.
engine::Object* PuzzleCombinationPlate::Rune(int index) const {
    if (index < 0 || index >= static_cast<int>(runes.size())) return nullptr;
    return runes[static_cast<std::size_t>(index)].Get();
}

engine::Routine PuzzleCombinationPlate::Slide(engine::Ref<engine::Object> rune, engine::Vector3 from,
                                              engine::Vector3 to) {
    float elapsed = 0.0f;
    while (elapsed < SlideSeconds) {
        co_await engine::NextFrame{};
        // Time is added after the wait, and the ratio is capped at 1 so a long last frame cannot
        // overshoot. Halfway, at 0.2 of 0.4 seconds, the ease gives 0.5 and the rune is midway.
        elapsed += engine::Time::DeltaTime();
        const float t =
            engine::Easing::Evaluate(engine::Ease::InOutSine, std::min(elapsed / SlideSeconds, 1.0f));
        // Looked up again every frame, since the slide spans many frames and must not hold a raw
        // pointer across them.
        if (engine::Object* r = rune.Get()) r->transform.SetLocalPosition(from + (to - from) * t);
    }
}

engine::Routine PuzzleCombinationPlate::RunOut(engine::Ref<engine::Object> rune) {
    moving = true;
    const engine::Object* r = rune.Get();
    const engine::Vector3 from = r ? r->transform.LocalPosition() : engine::Vector3{};
    co_await Slide(rune, from, engine::Vector3::Up() * displacement);
    // Having left at the top, the rune jumps below the plate, where its next entry starts.
    if (engine::Object* out = rune.Get())
        out->transform.SetLocalPosition(engine::Vector3::Down() * displacement);
    moving = false;
}

engine::Routine PuzzleCombinationPlate::RunIn(engine::Ref<engine::Object> rune) {
    const engine::Object* r = rune.Get();
    const engine::Vector3 from = r ? r->transform.LocalPosition() : engine::Vector3::Down() * displacement;
    co_await Slide(rune, from, engine::Vector3{});
}

void PuzzleCombinationPlate::MoveUp() {
    if (locked || moving) return;
    if (runes.empty()) {
        engine::Log::Error("PuzzleCombinationPlate " + GetObject().name + " has no runes to turn",
                           &GetObject());
        return;
    }
    // Must come before the index advances, as it picks the outgoing rune by currentRune.
    runOutRoutine = StartRoutine(RunOut(engine::Ref<engine::Object>(Rune(currentRune))));
    // Wraps round: with three runes, index 2 gives (2 + 1) % 3 = 0.
    currentRune = (currentRune + 1) % static_cast<int>(runes.size());
    runInRoutine = StartRoutine(RunIn(engine::Ref<engine::Object>(Rune(currentRune))));
    RuneChanged.Invoke();
}

void PuzzleCombinationPlate::SetRune(int rune) {
    engine::Object* shown = Rune(rune);
    if (!shown) {
        engine::Log::Error("PuzzleCombinationPlate " + GetObject().name + " has no rune " +
                               std::to_string(rune),
                           &GetObject());
        return;
    }
    // The old rune is parked before the new one is placed. When both are the same rune, the
    // reverse order would leave it hidden below.
    if (engine::Object* old = Rune(currentRune))
        old->transform.SetLocalPosition(engine::Vector3::Down() * displacement);
    shown->transform.SetLocalPosition({});
    currentRune = rune;
    RuneChanged.Invoke();
}

void PuzzleCombinationPlate::OnDeactivate() {
    // Stopping RunOut midway skips its last line, so the flag is cleared here; otherwise the plate
    // would refuse each later turn.
    moving = false;
    runInRoutine.Stop();
    runOutRoutine.Stop();
}

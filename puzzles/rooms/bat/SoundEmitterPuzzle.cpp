/*
 * Switches a stone's four emitters together and remembers whether it is echoing. Activate and
 * DeactivateEmitter act in turn, and an always active source ignores both.
 */
#include "puzzles/rooms/bat/SoundEmitterPuzzle.h"
#include "engine/render/ParticleSystem.h"
#include <cstddef>

void SoundEmitterPuzzle::OnStart() {
    // Later switching goes through this copy, so changes to soundDir after the start have no
    // effect.
    soundDirEModules = soundDir;
    if (!isAlwaysActive) Switch({false, false, false, false});
}

void SoundEmitterPuzzle::Activate(std::optional<BatEcho::Side> except) {
    // While the stone echoes, further sounds are ignored, so the side shut by the first one stays
    // shut until DeactivateEmitter.
    if (isEmitting || isAlwaysActive) return;
    Switch(BatEcho::Open(except));
    isEmitting = true;
}

void SoundEmitterPuzzle::DeactivateEmitter() {
    if (!isEmitting || isAlwaysActive) return;
    Switch({false, false, false, false});
    isEmitting = false;
}

bool SoundEmitterPuzzle::EmitterOn(BatEcho::Side side) const {
    const engine::ParticleSystem* emitter = soundDirEModules[static_cast<std::size_t>(side)].Get();
    return emitter && emitter->IsEmitting();
}

void SoundEmitterPuzzle::Switch(const BatEcho::Emitters& on) {
    for (std::size_t i = 0; i < on.size(); ++i) {
        engine::ParticleSystem* emitter = soundDirEModules[i].Get();
        if (!emitter) continue;
        emitter->emissionEnabled = on[i];
        // A switched-on emitter must be playing for its sound to go out.
        if (on[i] && !emitter->IsPlaying()) emitter->Play(false);
    }
}

#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "puzzles/rooms/bat/BatEcho.h"
#include <array>
#include <optional>

namespace engine {
class ParticleSystem;
}

// A sound source or an echo stone of the bat room: four directional emitters (up, down, left,
// right). A stone echoes while sound reaches it; a source marked always active sounds for good.
class SoundEmitterPuzzle final : public engine::Component {
public:
    std::array<engine::Ref<engine::ParticleSystem>, 4> soundDir;
    bool isAlwaysActive = false;

    void ActivateAllEmitters() { Activate(std::nullopt); }
    void ActivateEmittersExceptUp() { Activate(BatEcho::Side::Up); }
    void ActivateEmittersExceptDown() { Activate(BatEcho::Side::Down); }
    void ActivateEmittersExceptLeft() { Activate(BatEcho::Side::Left); }
    void ActivateEmittersExceptRight() { Activate(BatEcho::Side::Right); }
    void DeactivateEmitter();
    // Sound arrived: every emitter but the excepted one (none: all of them).
    void Activate(std::optional<BatEcho::Side> except);

    bool IsEmitting() const { return isEmitting; }
    // Whether the emitter on that side lets sound out now.
    bool EmitterOn(BatEcho::Side side) const;

protected:
    void OnStart() override;

private:
    void Switch(const BatEcho::Emitters& on);

    std::array<engine::Ref<engine::ParticleSystem>, 4> soundDirEModules;
    bool isEmitting = false;
};

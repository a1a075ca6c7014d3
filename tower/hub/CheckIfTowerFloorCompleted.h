#pragma once
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "player/HeroHold.h"
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Material;
class Object;
class ParticleSystem;
} // namespace engine
class FadeRendererUtil;
class Gate;

// A story portal into one tower room: shown once the story opens the portals, tinted by its room's
// record as its scene starts, and taking the hero through a 4 s dissolve to its gate.
class CheckIfTowerFloorCompleted final : public engine::Component {
public:
    static constexpr std::string_view HeroKey = "checkiftowerfloorcompleted";
    static constexpr std::string_view PortalSound = "LV_00_TOWER_ENTER_PORTAL_MAGIC";
    static constexpr float DissolveSeconds = 4.0f;

    int RoomIndex = 0;
    std::vector<engine::Ref<engine::Object>> objToDisable; // the portal's looks; the smoke at the first
    std::string smokeParticles;                            // template of the smoke puff
    engine::Ref<engine::ParticleSystem> particlesZadPortal;
    engine::Ref<engine::Object> portalTransform;
    engine::Ref<Gate> puzzleGate;
    std::shared_ptr<engine::Material> zadMat; // "_Fade": 1 seen, 0 gone
    engine::Ref<FadeRendererUtil> shadowFader;
    engine::Color normalColor = engine::Color::White();
    engine::Color completedColor = engine::Color::White();
    std::shared_ptr<engine::Material> portalMat; // "_Color"

    void CheckPuzzleCompleted();
    void GoToPuzzle();
    void DissapearPortal();
    bool IsRunning() const { return sequence.IsRunning(); }

protected:
    void OnStart() override;
    void OnDeactivate() override;
    void OnDestroy() override;

private:
    engine::Routine PortalSequence();
    engine::Routine VanishSequence();
    void SetFade(float fade);
    void Restore();

    HeroHold hold{HeroKey};
    engine::RoutineSlot sequence;
};

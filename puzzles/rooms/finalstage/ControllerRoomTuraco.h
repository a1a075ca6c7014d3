#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector2.h"
#include "puzzles/boards/common/PuzzleWindow.h"
#include "puzzles/rooms/finalstage/MirrorFade.h"
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Object;
class SpriteRenderer;
} // namespace engine

// The final stage's bird room: the bird's path board opened from the pedestal. The bird on its
// nest, the room's bird flies off, the pedestal lights up and the room's mirror fades into view and
// becomes passable. Falls send Zad back to the side he came from. Nothing is saved.
class ControllerRoomTuraco final : public engine::Component {
public:
    static constexpr std::string_view HeroKey = "controllerroomturaco";
    static constexpr float PedestalFadeSeconds = 1.0f;
    static constexpr float MirrorWait = 2.0f;
    static constexpr float MirrorCameraDepth = -15.0f;

    engine::Ref<engine::Object> puzzle;
    engine::Ref<engine::Object> turaco;
    engine::Ref<engine::Object> interactionSourcePedestal;
    engine::Ref<engine::Object> mirror;
    engine::Ref<engine::Object> mirrorCollider;
    std::vector<engine::Ref<engine::SpriteRenderer>> mirrorSpriteRenderers;
    engine::Ref<engine::Object> mirrorHighlightCam;
    engine::Ref<engine::Object> pathLocked;
    engine::Ref<engine::Object> pathUnlocked;
    std::string templateSmoke;
    engine::Vector2 posToResetZadLeft;
    engine::Vector2 posToResetZadRight;
    engine::Ref<engine::SpriteRenderer> PedestalComplete;

    void OpenPuzzle();
    void ClosePuzzle();
    // Bound to the bird's landing on its nest.
    void FinishPuzzle();
    void UnlockPath();
    void ResetPlayerLeft();
    void ResetPlayerRight();

    bool IsOpen() const { return open; }
    bool HoldsHero() const { return window.HoldsHero(); }
    float LerpAmount() const { return fade.lerpAmount; }

protected:
    void OnDeactivate() override;
    void OnDestroy() override;

private:
    engine::Routine HighlightMirror();
    void SendBack(engine::Vector2 to);

    PuzzleWindow window{HeroKey};
    MirrorFade fade;
    engine::RoutineSlot pedestalFade;
    engine::RoutineSlot highlightRoutine;
    bool open = false;
};

#pragma once
#include "cinematics/kit/CinematicLines.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class Object;
class Sprite;
} // namespace engine
class NPCController;
class TweenUtilities;
class WayPoint;

// The forest's crypt: its entrance pulses until Zad finds the secret fraternity of the bear and the
// raccoon; the first look plays their thanks and the bear's lines, all three walk in, and the game
// changes to the fraternity's scene. Once discovered the crypt shows its discovered look.
class BearMapacheCutscene final : public engine::Component {
public:
    static constexpr const char* FraternityScene = "004_Forest_Fraternity";
    static constexpr float ArrivalX = -24.53f;
    static constexpr float ArrivalY = -27.12f;
    static constexpr int FraternityRecordId = 63;
    static constexpr const char* BearId = "NPC_BEAR_05";
    static constexpr float WalkSpeed = 2.5f;

    engine::Ref<engine::Object> cameraCutscene;
    engine::Ref<TweenUtilities> tweenCrypt;
    engine::Ref<engine::Object> interactionSource;
    engine::Ref<WayPoint> pathBear;
    engine::Ref<WayPoint> pathMapache;
    engine::Ref<WayPoint> pathZad;
    engine::Ref<NPCController> npcBearCinematic;
    engine::Ref<NPCController> npcMapacheCinematic;
    std::shared_ptr<engine::Sprite> bearHeadSprite;
    std::vector<engine::Ref<engine::Object>> objsToEnable;
    std::vector<engine::Ref<engine::Object>> objsToDisable;
    std::shared_ptr<engine::Sprite> dialogue_01;
    std::shared_ptr<engine::Sprite> dialogue_02;
    std::shared_ptr<engine::Sprite> dialogue_03;
    float initialSpeedZad = 0.0f;

    void StartCutscene();
    void ZadArrived();

    bool IsHoldingHero() const { return holdingHero; }

protected:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    engine::Routine Sequence();
    engine::Routine Say(const char* key, std::shared_ptr<engine::Sprite> bubble);
    // Pause and bag, the controls canvas, the hero's speeds and his controller, as before the walk.
    void GiveHeroBack();

    CinematicLines lines;
    engine::RoutineSlot sequence;
    bool holdingHero = false;
};

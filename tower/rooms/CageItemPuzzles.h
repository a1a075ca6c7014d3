#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include <memory>
#include <string_view>

namespace engine {
class CapsuleCollider2D;
class Object;
class SortingGroup;
class SpriteRenderer;
} // namespace engine
class GameData;
class HeroControl;
class TweenGroup;
class TweenSettings;
class TweenUtilities;

// The cage hanging over a room's reward: lowered and opened by a short camera sequence once the room
// is solved, or shown open at once when a solved room is entered again. Once down it stays down.
class CageItemPuzzles final : public engine::Component {
public:
    static constexpr std::string_view HeroKey = "cageitempuzzles";
    static constexpr std::string_view ChainSound = "LV_00_TOWER_BIRDCAGE_CHAIN_FULL";
    static constexpr float CameraBlendSeconds = 1.0f;
    static constexpr float ShadowFadeSeconds = 0.5f;
    static constexpr float HighlightSeconds = 1.0f;
    static constexpr float LoweringSeconds = 2.2f;
    static constexpr float ItemViewSeconds = 1.2f;
    static constexpr float DoorSeconds = 1.2f;
    static constexpr float EndSeconds = 1.2f;

    // The end value of each group's first tween is where the cage and its door stand when done.
    engine::Ref<TweenGroup> cageGoDownTween;
    engine::Ref<TweenGroup> cageDoorTween;
    engine::Ref<engine::SortingGroup> sortingGroupCage;
    engine::Ref<engine::Object> vCamHighlight;
    engine::Ref<engine::Object> vCamHighlightItem;
    engine::Ref<engine::SpriteRenderer> shadowRenderer;
    engine::Ref<engine::CapsuleCollider2D> collider; // the reward's pick-up area
    std::shared_ptr<GameData> gameData;
    engine::Event<> OnCageStart;
    engine::Event<> OnCageEnd;

    // Does nothing on a cage that is down already or on its way down, so restoring code and the
    // reward sequence may both call it.
    void UnlockItem();
    void ItemAlreadyUnlocked();
    bool IsCageDown() const;
    bool IsRunning() const { return cageSequence.IsRunning(); }

private:
    engine::Routine CageSequence();
    engine::Routine ShadowFade();
    HeroControl* Hero() const;
    void SetShadowAlpha(float alpha) const;
    void PutOnTop() const;

    engine::RoutineSlot cageSequence;
    engine::RoutineSlot shadowFade;
};

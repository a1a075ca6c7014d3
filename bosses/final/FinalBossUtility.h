#pragma once
#include "cinematics/kit/CinematicLines.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "player/HeroHold.h"
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Object;
class ParticleSystem;
class SortingGroup;
class Sprite;
} // namespace engine
namespace engine::ui {
class Image;
}
class NPCController;
class TweenUtilities;

// The room where Zad faces his father before the last fight: the father's lines, his change into the
// cult master and the white flash into the arena; a thunder flash; and a window-borne way to fight
// the battle in the room itself, which the scene may wire.
class FinalBossUtility final : public engine::Component {
public:
    static constexpr const char* HeroKey = "prefinalbattle_intro";
    static constexpr const char* Speaker = "NPC_COYOTE_02";
    static constexpr const char* ArenaScene = "Final_Battle_v2";
    static constexpr float ArenaX = -0.8f;
    static constexpr float ArenaY = -4.8f;
    static constexpr const char* ExteriorScene = "000_TowerExterior";
    static constexpr float ExteriorX = -0.76f;
    static constexpr float ExteriorY = 19.61f;
    static constexpr const char* LossVideo = "ZadLosses";
    static constexpr int ChapterAfterBattle = 6;

    engine::Ref<engine::Object> thunders;
    engine::Ref<engine::Object> fadeBlack;
    std::vector<engine::Ref<engine::Object>> objsToEnableDuringBattle;
    engine::Ref<engine::Object> finalPuzzleUI; // shown at scale 1, hidden at scale 0
    engine::Ref<TweenUtilities> tweenWhiteFade;
    engine::Ref<engine::Object> initialArrow;
    engine::Ref<engine::ui::Image> blackBgImage;
    std::shared_ptr<engine::Sprite> headDialogSprite;
    engine::Ref<engine::SortingGroup> sortingGroupZadDad;
    engine::Ref<NPCController> zadDadController;
    engine::Ref<TweenUtilities> tweenZadDad;
    engine::Ref<engine::Object> vCamZadDad;
    engine::Ref<engine::Object> demonicEye;
    engine::Ref<engine::Object> shadowBehindZadDad;
    engine::Ref<engine::ParticleSystem> particlesCharging;
    engine::Event<> OnBattleFinished;

    void GoToFinalBattleScene();
    void StartThunders();
    void StartFinalBattle();
    void ZadWins();
    void EvilDadWins();
    void ResetBattle();
    // Shows the image and raises its alpha to full over `time`; the battle's own white uses it too.
    static engine::Routine FadeInWhite(engine::Ref<engine::ui::Image> image, float time);

    bool HoldsHero() const { return hold.IsHeld(); }

protected:
    void OnStart() override;
    void OnDeactivate() override;

private:
    engine::Routine TalkSequence();
    engine::Routine Thunder();
    engine::Routine StartBattleSequence();
    engine::Routine WinSequence();
    engine::Routine ResetSequence();
    void ScalePanel(float scale);
    void ShowBattleObjects(bool shown);
    void RestoreHeroGroup();

    HeroHold hold{HeroKey};
    engine::Subscription videoStops;
    engine::RoutineSlot talk;
    engine::RoutineSlot battle;
    CinematicLines lines; // the talk's box, closed if the object goes mid-line
    bool heroGroupLifted = false;
    std::string heroLayer;
    int heroOrder = 0;
    bool heroGroupWasEnabled = false;
};

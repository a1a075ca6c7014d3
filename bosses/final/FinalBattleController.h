#pragma once
#include "cinematics/kit/CinematicLines.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "player/HeroHold.h"
#include <array>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Animator;
class AudioClip;
class Light2D;
class Object;
class Sprite;
class SpriteRenderer;
} // namespace engine
namespace engine::ui {
class Image;
}
class CowNChickenPuzzleController;
class DorothyPuzzleController;
class MemoramaPuzzleController;
class NPCController;
class SavePuzzleController;
class TangramPuzzleController;
class TimerSliderFinalBattle;
class WayPoint;

// The last fight: the cult master charges an orb while the bar fills; the flame reveals a pedestal,
// the pedestal opens a random board, and each solved board throws the orb back at him. The last
// phase's board is the final blow and the good ending; a full bar is the defeat and a fresh start.
class FinalBattleController final : public engine::Component {
public:
    static constexpr float OrbFull = 2.5f;
    static constexpr float OrbStart = 0.4f;
    static constexpr int Boards = 4;
    static constexpr const char* BattleKey = "finalbattle";
    static constexpr const char* AttackKey = "ZadAttacking";
    static constexpr const char* BlowKey = "FinalBlow";
    static constexpr const char* LoserKey = "Loser";
    static constexpr const char* GuideSpeaker = "NPC_FAIRY_01";
    static constexpr const char* BossSpeaker = "NPC_COYOTE_02";
    static constexpr const char* WinVideo = "ZadWins";
    static constexpr const char* LossVideo = "ZadLosses";
    static constexpr const char* CreditsScene = "002_Credits";
    static constexpr int ChapterAfterBattle = 6;

    engine::Ref<DorothyPuzzleController> pianoPuzzleController;           // board 0
    engine::Ref<CowNChickenPuzzleController> cowNChickenPuzzleController; // board 3
    engine::Ref<TangramPuzzleController> tangramPuzzleController;         // board 1
    engine::Ref<MemoramaPuzzleController> memoramaPuzzleController;       // board 2
    engine::Ref<engine::Object> shakeCameraObject;
    engine::Ref<engine::Object> beastFormObject;
    engine::Ref<engine::Object> cultMasterObject;
    std::shared_ptr<engine::Sprite> ZadDadHead;
    std::shared_ptr<engine::AudioClip> flameAudio;
    engine::Ref<TimerSliderFinalBattle> slider;
    engine::Ref<engine::Animator> cultLeaderAnimator;
    engine::Ref<engine::Object> orbTransform; // its uniform scale is the orb's size
    std::vector<engine::Ref<engine::SpriteRenderer>> pedestals;
    std::vector<float> phasesDuration;
    engine::Ref<engine::Object> flameToRevealPedestal;
    engine::Ref<engine::ui::Image> whiteFadeBehind;
    engine::Ref<engine::ui::Image> whiteFadeAbove;
    engine::Ref<engine::Light2D> bossHitLight;
    engine::Ref<engine::Light2D> shieldLight;
    engine::Ref<engine::Object> vCamHighlightPedestal;
    engine::Ref<NPCController> coronya;
    engine::Ref<WayPoint> coronyaPath;
    engine::Ref<WayPoint> coronyaPathExit;
    engine::Ref<engine::Object> coronyaDialog;
    std::shared_ptr<engine::Sprite> coronyaHeadSprite;
    engine::Ref<SavePuzzleController> savePuzzleController;

    int currentPhase = 0;
    int lastOpenedPuzzle = 0;
    engine::RoutineSlot genkidamaRoutine;
    bool gameOverTriggered = false;
    bool nextPhaseTriggered = false;

    void OnCoronyaArrived();
    void ShowRandomPedestal();
    void SoundFlame();
    void OpenPuzzleBasedOnPhase();
    void GoToNextPhase();
    void EndFinalBattle();
    void RunOutOfTime();
    void ResetFinalBattle();
    void GoToCreditsScene();

    engine::Routine GrowGenkidama(float time);
    engine::Routine GrowGenkidama(float time, float initialValue);
    engine::Routine ShrinkGenkidama(float time);
    engine::Routine FadeInWhite(engine::Ref<engine::ui::Image> image, float time);

    // The board's completion event: the piano's, the tangram's, the memory's and the
    // cow-and-chicken's, by puzzle number; none for another number or a missing board.
    engine::Event<>* CompletionOf(int puzzle) const;
    int PhaseCount() const { return static_cast<int>(phasesDuration.size()); }
    float OrbSize() const;
    bool IsRunOutOfTimeAttached() const { return runOutOfTime.IsConnected(); }

protected:
    void OnStart() override;
    void OnDeactivate() override;
    void OnDestroy() override;

private:
    engine::Routine StartSequence();
    engine::Routine Introduction();
    engine::Routine Reveal(int pedestal);
    engine::Routine NextPhaseSequence();
    engine::Routine FinalBlowSequence();
    engine::Routine DefeatSequence();
    engine::Routine SayLine(std::shared_ptr<engine::Sprite> head, const char* speaker, std::string key,
                            float beforeArrow);
    void ChargePhase();
    void OpenBoard(int puzzle);
    void EmptyBoardEvents();
    void AttachRunOutOfTime();
    void HidePedestals();
    void SetOrb(float scale);
    void ShowOrb(bool shown);
    void SetFlash(float alpha);
    void SetShown(const engine::Ref<engine::Object>& object, bool shown);
    void SetAnimationSpeed(float speed);
    void HeroInteraction(bool enabled);
    void HubPieces(bool shown);
    float PhaseSeconds() const;

    HeroHold battleHold{BattleKey};
    HeroHold attackHold{AttackKey};
    HeroHold blowHold{BlowKey};
    HeroHold loserHold{LoserKey};
    engine::Subscription runOutOfTime;
    engine::Subscription videoStops;
    engine::RoutineSlot sequence;
    engine::RoutineSlot phaseSequence;
    engine::RoutineSlot reveal;
    CinematicLines lines; // the talk's box, closed if the object goes mid-line
    bool interactionOff = false;
    bool hubPiecesOff = false;
    bool slowed = false;
};

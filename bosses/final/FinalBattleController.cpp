/*
 * Runs the last boss fight as a chain of timed routines: an entrance, a spoken introduction,
 * charging phases, then victory or defeat. While the orb and the timer bar fill together, a flame
 * can reveal a pedestal and a random puzzle board can be opened. Solving the board turns the orb
 * on the boss and leads to the next phase, or to the final blow in the last one; a full bar means
 * defeat. gameOverTriggered lets just one ending start. Changes to the hero, the HUD and the holds
 * reach beyond this object, so OnDeactivate undoes them.
 */
#include "bosses/final/FinalBattleController.h"
#include "bosses/final/FinalBossUtility.h"
#include "bosses/final/TimerSliderFinalBattle.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Light2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "foundation/audio/AudioManagerController.h"
#include "foundation/core/SceneController.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HubHud.h"
#include "foundation/faces/HubStory.h"
#include "foundation/faces/HubWorld.h"
#include "foundation/platform/Achievements.h"
#include "foundation/save/SaveData.h"
#include "foundation/ui/UIFader.h"
#include "npc/older/NPCController.h"
#include "player/interaction/PlayerInteraction.h"
#include "player/movement/Movement.h"
#include "player/movement/WayPoint.h"
#include "puzzles/boards/cowchicken/CowNChickenPuzzleController.h"
#include "puzzles/boards/memory/MemoramaPuzzleController.h"
#include "puzzles/boards/piano/DorothyPuzzleController.h"
#include "puzzles/boards/tangram/TangramPuzzleController.h"
#include "tower/rooms/SavePuzzleController.h"
#include <utility>

namespace {

constexpr float DefaultPhaseSeconds = 20.0f;
// The order is the board index used by CompletionOf and OpenBoard: 0 is the piano, 3 the cow and
// chicken. A reordering has to be made in all three places.
constexpr const char* BoardNames[FinalBattleController::Boards] = {"piano", "tangram", "memory",
                                                                   "cow-and-chicken"};
constexpr const char* IntroLines[3] = {"Coronya_BossIntroduction_01", "Coronya_BossIntroduction_02",
                                       "Coronya_BossIntroduction_03"};

void Play(const char* id) {
    if (AudioManagerController* audio = AudioManagerController::Instance()) audio->PlaySFX(id);
}

void Stop(const char* id) {
    if (AudioManagerController* audio = AudioManagerController::Instance()) audio->StopSFX(id);
}

// Gives null if the HUD, its fader or the fader's image is absent, so ShowFader then does nothing.
engine::ui::Image* FaderImage() {
    HubHud* hud = HubHud::Current();
    UIFader* fader = hud ? hud->GetFadeInGame() : nullptr;
    return fader ? fader->uiElement.Get() : nullptr;
}

void ShowFader(bool shown, engine::Color colour) {
    if (engine::ui::Image* image = FaderImage()) {
        image->GetObject().SetActive(shown);
        image->color = colour;
    }
}

void SetLight(engine::Light2D* light, bool on) {
    if (light) light->SetEnabled(on);
}

void HeroTrigger(const char* name) {
    if (HeroBody* hero = HeroBody::Current())
        if (engine::Animator* animator = hero->GetAnimator()) animator->SetTrigger(name);
}

engine::SortingGroup* HeroGroup() {
    HeroBody* hero = HeroBody::Current();
    return hero ? hero->GetObject().GetComponent<engine::SortingGroup>() : nullptr;
}

} // namespace

void FinalBattleController::OnStart() {
    // PhaseSeconds indexes this list without checking for emptiness, so one entry has to exist
    // before the sequence starts.
    if (phasesDuration.empty()) {
        engine::Log::Error("FinalBattleController has no phase durations; the battle runs one phase of 20 s",
                           &GetObject());
        phasesDuration = {DefaultPhaseSeconds};
    }
    sequence = StartRoutine(StartSequence());
}

// The phase is clamped to the list: with three durations, phase 5 would read index 2. Needs a list
// that is not empty, which OnStart provides.
float FinalBattleController::PhaseSeconds() const {
    const int phase = engine::Mathf::Clamp(currentPhase, 0, PhaseCount() - 1);
    return phasesDuration[static_cast<std::size_t>(phase)];
}

// SetOrb scales all axes alike, so x stands for the whole size. Without an orb the size counts as
// zero.
float FinalBattleController::OrbSize() const {
    engine::Object* orb = orbTransform.Get();
    return orb ? orb->transform.LocalScale().x : 0.0f;
}

void FinalBattleController::SetOrb(float scale) {
    if (engine::Object* orb = orbTransform.Get()) orb->transform.SetLocalScale({scale, scale, scale});
}

void FinalBattleController::ShowOrb(bool shown) {
    SetShown(orbTransform, shown);
}

void FinalBattleController::SetShown(const engine::Ref<engine::Object>& object, bool shown) {
    if (engine::Object* o = object.Get()) o->SetActive(shown);
}

void FinalBattleController::SetFlash(float alpha) {
    if (engine::ui::Image* flash = whiteFadeAbove.Get()) flash->color.a = alpha;
}

// Sets the boss and the hero together and remembers whether they are off normal speed. The hero's
// animator is used beyond this battle, so OnDeactivate reads slowed to know whether to put the
// speed back.
void FinalBattleController::SetAnimationSpeed(float speed) {
    slowed = speed != 1.0f;
    if (engine::Animator* boss = cultLeaderAnimator.Get()) boss->speed = speed;
    if (HeroBody* hero = HeroBody::Current())
        if (engine::Animator* animator = hero->GetAnimator()) animator->speed = speed;
}

void FinalBattleController::HeroInteraction(bool enabled) {
    // Recorded even when no hero is found, so that OnDeactivate still tries to turn interaction on
    // again.
    interactionOff = !enabled;
    if (HeroBody* hero = HeroBody::Current())
        if (PlayerInteraction* interaction = hero->Interaction()) interaction->SetEnabled(enabled);
}

void FinalBattleController::HubPieces(bool shown) {
    HubHud* hud = HubHud::Current();
    // Set before the null check: if the HUD is absent now but present at deactivation, the pieces
    // are still brought back.
    hubPiecesOff = !shown;
    if (!hud) return;
    if (shown) {
        hud->ActivatePauseWindowAndBag();
        hud->ActivatePrincipalUI();
    } else {
        hud->DeactivatePauseWindowAndBag();
        hud->DeactivatePrincipalUI();
    }
}

void FinalBattleController::HidePedestals() {
    for (const engine::Ref<engine::SpriteRenderer>& pedestal : pedestals)
        if (engine::SpriteRenderer* look = pedestal.Get()) look->GetObject().SetActive(false);
}

// The head and key are copied into the coroutine's frame, and line stays alive there across the
// wait. The speaker is a bare pointer, so it has to outlive the line, as a constant does.
engine::Routine FinalBattleController::SayLine(std::shared_ptr<engine::Sprite> head, const char* speaker,
                                               std::string key, float beforeArrow) {
    const ScriptLine line{std::move(head), speaker, std::move(key)};
    co_await lines.Confirmed(line, beforeArrow, 0.5f);
}

// Covers the screen in white, takes control from the hero and plays the boss's rise under it. It
// ends by sending Coronya along her path; the introduction starts from OnCoronyaArrived, not from
// here.
engine::Routine FinalBattleController::StartSequence() {
    ShowFader(true, engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    SetShown(shakeCameraObject, true);
    HubPieces(false);
    battleHold.Hold();
    HeroInteraction(false);
    currentPhase = 0;
    Play("LV_05_FINAL_STAGE_BOSS_F2_INTRO");
    if (engine::Animator* boss = cultLeaderAnimator.Get()) boss->SetTrigger("StartFight");
    engine::Log::Info("Final battle: the cult master rises");
    co_await engine::WaitForSeconds{0.6f};

    if (HubHud* hud = HubHud::Current())
        if (UIFader* fader = hud->GetFadeInGame()) fader->FadeOut();
    co_await engine::WaitForSeconds{4.0f};

    Play("LV_05_FINAL_STAGE_CORONYA_01");
    SetShown(shakeCameraObject, false);
    if (WayPoint* path = coronyaPath.Get()) {
        path->FollowPath();
    } else {
        // Without her walk nobody would say she arrived.
        engine::Log::Warning("FinalBattleController has no path for Coronya; she speaks where she is",
                             &GetObject());
        OnCoronyaArrived();
    }
}

// Takes over the slot of the start sequence, which has nothing left to do once she is on her way.
// StartSequence calls this directly as its last act when there is no path.
void FinalBattleController::OnCoronyaArrived() {
    sequence = StartRoutine(Introduction());
}

engine::Routine FinalBattleController::Introduction() {
    // A reload's arrival brings the HUD back after the start sequence took it away.
    HubPieces(false);
    Play("LV_05_FINAL_STAGE_CORONYA_DIAL");
    if (NPCController* guide = coronya.Get()) guide->StartTalking();
    SetShown(coronyaDialog, true);
    co_await engine::WaitForSeconds{4.0f};

    // Each line is awaited to its end before the next begins, so the three never overlap.
    for (const char* key : IntroLines)
        co_await SayLine(coronyaHeadSprite, GuideSpeaker, key, 2.0f);

    SetShown(coronyaDialog, false);
    if (NPCController* guide = coronya.Get()) guide->StopTalking();
    co_await engine::WaitForSeconds{1.0f};

    Play("LV_05_FINAL_STAGE_CORONYA_02");
    if (WayPoint* exit = coronyaPathExit.Get()) exit->FollowPath();
    co_await engine::WaitForSeconds{1.0f};

    ChargePhase();
    co_await engine::WaitForSeconds{1.0f};

    // The hold, the interaction and the HUD were taken in StartSequence and come back here, a
    // second after the first charge has begun.
    battleHold.Release();
    HeroInteraction(true);
    HubPieces(true);
    AttachRunOutOfTime();
}

// The orb and the bar get the same duration, so the orb reaches full size as the time runs out.
// Used for the first phase; later phases do the same steps at the end of NextPhaseSequence.
void FinalBattleController::ChargePhase() {
    if (engine::Animator* boss = cultLeaderAnimator.Get()) boss->SetBool("isChargingAttack", true);
    SetShown(flameToRevealPedestal, true);
    ShowOrb(true);
    genkidamaRoutine = StartRoutine(GrowGenkidama(PhaseSeconds()));
    if (TimerSliderFinalBattle* bar = slider.Get()) bar->IncreaseSliderOnTime(PhaseSeconds());
    engine::Log::Info("Final battle: phase " + std::to_string(currentPhase + 1) + " of " +
                      std::to_string(PhaseCount()) + " charges");
}

void FinalBattleController::AttachRunOutOfTime() {
    TimerSliderFinalBattle* bar = slider.Get();
    if (!bar) return;
    // The listener holds a Ref instead of a bare this, so a call that comes after the battle is
    // destroyed finds null and does nothing.
    const engine::Ref<FinalBattleController> self(this);
    runOutOfTime = bar->OnRunOutOfTime.Subscribe([self] {
        if (FinalBattleController* battle = self.Get()) battle->RunOutOfTime();
    });
}

void FinalBattleController::SoundFlame() {
    if (AudioManagerController* audio = AudioManagerController::Instance())
        audio->PlayCustomSFX(flameAudio, 0.5f, 1.0f);
}

void FinalBattleController::ShowRandomPedestal() {
    Play("LV_05_FINAL_STAGE_BOSS_F2_FLAME_OFF");
    // An empty list would leave no valid index for Reveal to read.
    if (pedestals.empty()) {
        engine::Log::Error("FinalBattleController has no pedestal to reveal", &GetObject());
        return;
    }
    // Relies on the integer Range leaving out its upper bound, as r indexes the list directly.
    const int r = engine::Random::Range(0, static_cast<int>(pedestals.size()));
    // Each touch its own reveal, as the flame allows a second touch while one runs.
    StartRoutine(Reveal(r));
}

// Puts the highlight camera on the chosen pedestal, fades the pedestal in over two seconds, then
// removes the flame and the camera. The references are resolved again on each frame because the
// objects may go during the waits.
engine::Routine FinalBattleController::Reveal(int index) {
    engine::Ref<engine::SpriteRenderer> pedestal = pedestals[static_cast<std::size_t>(index)];
    engine::Log::Info("Final battle: the flame reveals pedestal " + std::to_string(index + 1));
    if (engine::Object* view = vCamHighlightPedestal.Get(); view && pedestal) {
        view->transform.SetParent(&pedestal->GetTransform(), false);
        view->transform.SetLocalPosition({0.0f, 0.33f, -30.0f});
        view->SetActive(true);
    }
    if (engine::SpriteRenderer* look = pedestal.Get()) look->GetObject().SetActive(true);
    float elapsed = 0.0f;
    while (elapsed < 2.0f) {
        elapsed += engine::Time::DeltaTime();
        if (engine::SpriteRenderer* look = pedestal.Get())
            look->color.a = engine::Mathf::Clamp01(elapsed * 0.5f);
        co_await engine::NextFrame{};
    }
    SetShown(flameToRevealPedestal, false);
    if (engine::Object* view = vCamHighlightPedestal.Get()) {
        // Detached before it is switched off, so the camera is no longer a child of a pedestal
        // that HidePedestals turns off.
        view->transform.SetParent(nullptr, true);
        view->SetActive(false);
    }
}

// Maps a board index to the event that reports its completion, whose name differs for the memory
// board. The pointer leads into the board itself and is null when that board is not assigned or
// the index is out of range.
engine::Event<>* FinalBattleController::CompletionOf(int puzzle) const {
    switch (puzzle) {
    case 0:
        return pianoPuzzleController ? &pianoPuzzleController->eventWhenRandomPuzzleCompleted : nullptr;
    case 1:
        return tangramPuzzleController ? &tangramPuzzleController->eventWhenRandomPuzzleCompleted : nullptr;
    case 2:
        return memoramaPuzzleController ? &memoramaPuzzleController->OnPuzzleCompleted : nullptr;
    case 3:
        return cowNChickenPuzzleController ? &cowNChickenPuzzleController->eventWhenRandomPuzzleCompleted
                                           : nullptr;
    default:
        return nullptr;
    }
}

// Clears the completion events of all the boards, not just the last one opened, so no earlier
// listener can advance or end the battle.
void FinalBattleController::EmptyBoardEvents() {
    for (int puzzle = 0; puzzle < Boards; ++puzzle)
        if (engine::Event<>* completed = CompletionOf(puzzle)) completed->Clear();
}

void FinalBattleController::OpenBoard(int puzzle) {
    switch (puzzle) {
    case 0:
        if (DorothyPuzzleController* piano = pianoPuzzleController.Get()) piano->OpenRandomPhase();
        break;
    case 1:
        if (TangramPuzzleController* tangram = tangramPuzzleController.Get()) tangram->OpenRandomPuzzle();
        break;
    case 2:
        if (MemoramaPuzzleController* memory = memoramaPuzzleController.Get()) memory->OpenRandomPuzzle();
        break;
    case 3:
        if (CowNChickenPuzzleController* pen = cowNChickenPuzzleController.Get()) pen->OpenRandomPuzzle();
        break;
    default:
        break;
    }
}

// Draws a board, opens it and ties its completion to the next step. The listener is chosen from
// the phase at opening: with three phases, boards opened in phases 0 and 1 lead to GoToNextPhase,
// and one in phase 2 to EndFinalBattle.
void FinalBattleController::OpenPuzzleBasedOnPhase() {
    // A board opened after the battle ended could only hold the hero.
    if (gameOverTriggered) return;
    int drawn = engine::Random::Range(0, Boards);
    // From the second phase on, the draw repeats until it differs from the last board. This needs
    // at least two boards, or the loop would not end. In the first phase any of them may come.
    if (currentPhase > 0)
        while (drawn == lastOpenedPuzzle)
            drawn = engine::Random::Range(0, Boards);
    lastOpenedPuzzle = drawn;
    // Dropped before the new listener is added; otherwise a board drawn again would still carry
    // the one from its earlier opening.
    EmptyBoardEvents();
    const bool finalBlow = currentPhase >= PhaseCount() - 1;
    engine::Log::Info(std::string("Final battle: the ") + BoardNames[drawn] + " board opens");
    OpenBoard(drawn);
    engine::Event<>* completed = CompletionOf(drawn);
    if (!completed) {
        engine::Log::Error(std::string("FinalBattleController has no ") + BoardNames[drawn] + " board",
                           &GetObject());
        return;
    }
    const engine::Ref<FinalBattleController> self(this);
    if (finalBlow)
        completed->AddListener([self] {
            if (FinalBattleController* battle = self.Get()) battle->EndFinalBattle();
        });
    else
        completed->AddListener([self] {
            if (FinalBattleController* battle = self.Get()) battle->GoToNextPhase();
        });
}

// Turns a solved board into a phase change: the charge is cancelled, the orb starts again from
// nothing and NextPhaseSequence plays the counterblow.
void FinalBattleController::GoToNextPhase() {
    // A board that reports late, once the battle is lost or won, starts nothing.
    if (nextPhaseTriggered || gameOverTriggered) return;
    // A call in the last phase ends the battle, so currentPhase does not move past the last index.
    if (currentPhase >= PhaseCount() - 1) {
        EndFinalBattle();
        return;
    }
    // Stays set until NextPhaseSequence ends, so a second completion in between cannot skip a
    // phase.
    nextPhaseTriggered = true;
    ++currentPhase;
    if (engine::Animator* boss = cultLeaderAnimator.Get()) boss->SetBool("isChargingAttack", false);
    HidePedestals();
    SetOrb(0.0f);
    if (TimerSliderFinalBattle* bar = slider.Get()) bar->StopSliderTimer();
    // The growth takes 1.5 s, as long as the wait before the attack in NextPhaseSequence, so the
    // orb is full when it is thrown. Assigning the slot replaces the charging routine, which would
    // otherwise go on setting the size.
    genkidamaRoutine = StartRoutine(GrowGenkidama(1.5f, 0.0f));
    Play("LV_05_FINAL_STAGE_BOSS_F2_ATTACK_RELEASE");
    phaseSequence = StartRoutine(NextPhaseSequence());
}

// Plays the reflected attack, the boss's moment as a beast and his line, then starts the next
// charge. Time cannot run out meanwhile, because the listener on the bar is released at the start
// and attached again only with the new charge.
engine::Routine FinalBattleController::NextPhaseSequence() {
    attackHold.Hold();
    runOutOfTime.Release();
    co_await engine::WaitForSeconds{1.5f};

    if (engine::Animator* boss = cultLeaderAnimator.Get()) boss->SetBool("isAttacking", true);
    Play("LV_05_FINAL_STAGE_ZAD_REFLECT");
    HeroTrigger("shield");
    if (engine::Light2D* shield = shieldLight.Get()) {
        if (HeroBody* hero = HeroBody::Current())
            shield->GetTransform().SetPosition(hero->GetTransform().Position());
        shield->intensity = 1.0f;
        shield->SetEnabled(true);
    }
    genkidamaRoutine = StartRoutine(ShrinkGenkidama(0.5f));
    // From 1.0 at 1.2 per second the light takes about 0.83 s to go out, longer than the orb's
    // half second of shrinking. The loop also ends if the light is destroyed.
    while (engine::Light2D* shield = shieldLight.Get()) {
        if (shield->intensity <= 0.0f) break;
        shield->intensity -= 1.2f * engine::Time::DeltaTime();
        co_await engine::NextFrame{};
    }
    SetLight(shieldLight.Get(), false);
    co_await engine::WaitForSeconds{0.5f};

    if (engine::Animator* boss = cultLeaderAnimator.Get()) boss->SetBool("isAttacking", false);
    ShowOrb(false);
    SetShown(shakeCameraObject, true);
    Play("LV_05_FINAL_STAGE_BOSS_F2_HIT_01");
    SetFlash(1.0f);
    engine::Log::Info("Final battle: the orb strikes the cult master");
    co_await engine::WaitForSeconds{0.5f};

    // The flash clears in the same frame as the figures are swapped. The beast is seen for 0.6 s,
    // and the second flash begins as the cult master returns.
    SetFlash(0.0f);
    SetShown(cultMasterObject, false);
    SetShown(beastFormObject, true);
    co_await engine::WaitForSeconds{0.6f};

    SetFlash(1.0f);
    SetShown(cultMasterObject, true);
    SetShown(beastFormObject, false);
    co_await engine::WaitForSeconds{0.5f};

    SetFlash(0.0f);
    SetLight(bossHitLight.Get(), true);
    if (engine::Animator* boss = cultLeaderAnimator.Get()) boss->SetTrigger("Damage");
    co_await engine::WaitForSeconds{1.0f};

    co_await SayLine(ZadDadHead, BossSpeaker,
                     engine::Random::Range(0, 2) == 0 ? "FinalBattle_CultMaster_Dialogue_01"
                                                      : "FinalBattle_CultMaster_Dialogue_02",
                     2.0f);

    // The bar is emptied two seconds before it fills again, so the new phase starts from zero.
    if (TimerSliderFinalBattle* bar = slider.Get()) bar->SetTimerToZero();
    SetShown(shakeCameraObject, false);
    co_await engine::WaitForSeconds{2.0f};

    SetLight(bossHitLight.Get(), false);
    if (engine::Animator* boss = cultLeaderAnimator.Get()) boss->SetBool("isChargingAttack", true);
    SetShown(flameToRevealPedestal, true);
    ShowOrb(true);
    attackHold.Release();
    // currentPhase was already raised in GoToNextPhase, so this is the duration of the new phase.
    genkidamaRoutine = StartRoutine(GrowGenkidama(PhaseSeconds()));
    if (TimerSliderFinalBattle* bar = slider.Get()) bar->IncreaseSliderOnTime(PhaseSeconds());
    AttachRunOutOfTime();
    battleHold.Release();
    // Cleared once the new charge is fully set up; from here a solved board counts again.
    nextPhaseTriggered = false;
    engine::Log::Info("Final battle: phase " + std::to_string(currentPhase + 1) + " of " +
                      std::to_string(PhaseCount()) + " charges");
}

// Claims the ending before anything is awaited. Once gameOverTriggered is set, RunOutOfTime
// returns at once, and no further board can open or advance the phase.
void FinalBattleController::EndFinalBattle() {
    if (gameOverTriggered) return;
    blowHold.Hold();
    HidePedestals();
    gameOverTriggered = true;
    EmptyBoardEvents();
    // A phase change still running would otherwise start another charge in the middle of the final
    // blow.
    phaseSequence.Stop();
    sequence = StartRoutine(FinalBlowSequence());
}

engine::Routine FinalBattleController::FinalBlowSequence() {
    engine::Log::Info("Final battle: the final blow");
    SaveData::current().gameFinished = 1;
    if (TimerSliderFinalBattle* bar = slider.Get()) bar->StopSliderTimer();
    // Grows from the size the orb has now, so it swells to full within the one-second wait without
    // a jump.
    genkidamaRoutine = StartRoutine(GrowGenkidama(1.0f, OrbSize()));
    runOutOfTime.Release();
    co_await engine::WaitForSeconds{1.0f};

    if (engine::Animator* boss = cultLeaderAnimator.Get()) boss->SetBool("isAttacking", true);
    Play("LV_05_FINAL_STAGE_ZAD_REFLECT");
    HeroTrigger("shield");
    SetFlash(1.0f);
    // Shrinking takes 3.0 s and the waits that follow add up to 3.1 s, so the orb has reached zero
    // before it is hidden.
    genkidamaRoutine = StartRoutine(ShrinkGenkidama(3.0f));
    co_await engine::WaitForSeconds{0.3f};

    SetFlash(0.0f);
    co_await engine::WaitForSeconds{1.8f};
    co_await engine::WaitForSeconds{1.0f};

    if (engine::Animator* boss = cultLeaderAnimator.Get()) boss->SetBool("isAttacking", false);
    ShowOrb(false);
    SetLight(bossHitLight.Get(), true);
    Play("LV_05_FINAL_STAGE_BOSS_F2_FINAL_BLOW");
    co_await engine::WaitForSeconds{0.5f};

    SetLight(bossHitLight.Get(), false);
    if (TimerSliderFinalBattle* bar = slider.Get()) bar->SetTimerToZero();
    ShowFader(false, engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    if (engine::Animator* boss = cultLeaderAnimator.Get()) boss->SetTrigger("defeat");
    // Slows the animators only; the waits and fades here keep their own lengths. GoToCreditsScene
    // sets normal speed again.
    SetAnimationSpeed(0.3f);
    StartRoutine(FadeInWhite(whiteFadeBehind, 1.0f));
    co_await engine::WaitForSeconds{1.0f};

    co_await SayLine(ZadDadHead, BossSpeaker, "FinalBattle_CultMaster_Dialogue_03", 2.0f);

    ShowOrb(false);
    if (TimerSliderFinalBattle* bar = slider.Get()) bar->GetObject().SetActive(false);
    // Set ahead of the save calls below, as is gameFinished at the start of the sequence.
    SaveData::current().currentChapter = ChapterAfterBattle;
    if (SavePuzzleController* save = savePuzzleController.Get()) {
        save->saveStatueCompleted();
        save->saveItemColected();
        save->savePuzzleCompleted();
    }
    engine::Log::Info("Final battle: Zad wins");
    if (HubStory* story = HubStory::Current()) {
        const engine::Ref<FinalBattleController> self(this);
        // Listening first: a video that cannot play says it stopped within the call.
        videoStops = story->GetEventWhenVideoStops().Subscribe([self] {
            if (FinalBattleController* battle = self.Get()) battle->GoToCreditsScene();
        });
        story->PlayVideo(WinVideo, false, 0.0f);
    } else {
        GoToCreditsScene();
    }
    blowHold.Release();
}

// Reached when the winning video stops, or directly when there is no story object to play it. The
// subscription is released first, so a later video's end cannot bring the battle back here.
void FinalBattleController::GoToCreditsScene() {
    videoStops.Release();
    // Black covers the arena before the scene change is requested.
    ShowFader(true, engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
    SetAnimationSpeed(1.0f);
    battleHold.Release();
    Achievements::Unlock(Achievement::lv_boss);
    if (HubStory* story = HubStory::Current()) story->SetCreditsAfterBossFight(true);
    engine::Log::Info("Final battle: on to the credits");
    HubWorld* world = HubWorld::Current();
    if (SceneController* scenes = world ? world->GetSceneController() : nullptr)
        scenes->ChangeScene(CreditsScene);
}

// Claims the defeat in the same way as EndFinalBattle claims the victory: whichever sets the flag
// first wins, even if the last board is solved as the bar fills.
void FinalBattleController::RunOutOfTime() {
    if (gameOverTriggered) return;
    gameOverTriggered = true;
    runOutOfTime.Release();
    // A board that reports after this (the pens wait half a second) must not start a phase.
    EmptyBoardEvents();
    sequence = StartRoutine(DefeatSequence());
}

// Closes the boards, lifts the hero above the scene for three seconds of slow motion, then plays
// the losing video and reloads.
engine::Routine FinalBattleController::DefeatSequence() {
    engine::Log::Info("Final battle: the bar is full, Zad is defeated");
    loserHold.Hold();
    if (DorothyPuzzleController* piano = pianoPuzzleController.Get()) {
        piano->canClosePuzzle = true;
        piano->ClosePuzzle();
    }
    if (CowNChickenPuzzleController* pen = cowNChickenPuzzleController.Get()) pen->ClosePuzzle();
    if (TangramPuzzleController* tangram = tangramPuzzleController.Get()) tangram->ClosePuzzle();
    if (MemoramaPuzzleController* memory = memoramaPuzzleController.Get()) {
        memory->canClosePuzzle = true;
        memory->ClosePuzzle();
    }
    // The hero's layer and order are kept in the coroutine's frame, so they last through the wait
    // until they are put back.
    std::string heroLayer;
    int heroOrder = 0;
    if (engine::SortingGroup* group = HeroGroup()) {
        heroLayer = group->sortingLayerName;
        heroOrder = group->sortingOrder;
        group->sortingLayerName = "UI";
        group->sortingOrder = 2;
        group->SetEnabled(true);
    }
    Play("LV_05_FINAL_STAGE_BOSS_F2_ZAD_DAMAGE");
    ShowFader(false, engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    SetAnimationSpeed(0.3f);
    ShowOrb(true);
    SetOrb(OrbFull);
    StartRoutine(FadeInWhite(whiteFadeBehind, 3.0f));
    co_await engine::WaitForSeconds{3.0f};

    ShowOrb(false);
    if (TimerSliderFinalBattle* bar = slider.Get()) bar->GetObject().SetActive(false);
    if (engine::SortingGroup* group = HeroGroup()) {
        // The hero goes on to other scenes: his group goes back as it was.
        group->sortingLayerName = heroLayer;
        group->sortingOrder = heroOrder;
        group->SetEnabled(false);
    }
    if (HubStory* story = HubStory::Current()) {
        const engine::Ref<FinalBattleController> self(this);
        // Subscribed before the video is started, for the same reason as in the victory: its end
        // may be reported within the call.
        videoStops = story->GetEventWhenVideoStops().Subscribe([self] {
            if (FinalBattleController* battle = self.Get()) battle->ResetFinalBattle();
        });
        story->PlayVideo(LossVideo, false, 0.0f);
    } else {
        ResetFinalBattle();
    }
    loserHold.Release();
}

// Resets none of the battle's own flags; the reload is what begins the fight anew. The animator
// speed is put back beforehand because the hero's animator was slowed too.
void FinalBattleController::ResetFinalBattle() {
    videoStops.Release();
    SetAnimationSpeed(1.0f);
    engine::Log::Info("Final battle: the arena starts again");
    HubWorld* world = HubWorld::Current();
    if (SceneController* scenes = world ? world->GetSceneController() : nullptr) scenes->ReloadScene();
}

// The charge of a phase, from OrbStart to OrbFull. With a time of 20 s, the orb is a quarter of
// the way after 5 s. A time of zero skips the loop, so nothing is divided by it and the size stays
// as it was.
engine::Routine FinalBattleController::GrowGenkidama(float time) {
    Play("LV_05_FINAL_STAGE_BOSS_F2_ATTACK_CHARGE");
    Play("LV_05_FINAL_STAGE_BOSS_F2_ATTACK_LOOP");
    float elapsed = 0.0f;
    while (elapsed < time) {
        // Advanced before the size is set, so the last pass clamps to 1 and ends exactly at
        // OrbFull.
        elapsed += engine::Time::DeltaTime();
        SetOrb(OrbStart + (OrbFull - OrbStart) * engine::Mathf::Clamp01(elapsed / time));
        co_await engine::NextFrame{};
    }
    Stop("LV_05_FINAL_STAGE_BOSS_F2_ATTACK_LOOP");
}

// The short growth before a counterblow, from a size the caller gives: with 0 and 1.5 s, the orb
// is at half of OrbFull after 0.75 s. It plays the loop without the charging sound.
engine::Routine FinalBattleController::GrowGenkidama(float time, float initialValue) {
    Play("LV_05_FINAL_STAGE_BOSS_F2_ATTACK_LOOP");
    float elapsed = 0.0f;
    while (elapsed < time) {
        elapsed += engine::Time::DeltaTime();
        SetOrb(initialValue + (OrbFull - initialValue) * engine::Mathf::Clamp01(elapsed / time));
        co_await engine::NextFrame{};
    }
    Stop("LV_05_FINAL_STAGE_BOSS_F2_ATTACK_LOOP");
}

engine::Routine FinalBattleController::ShrinkGenkidama(float time) {
    // A growth replaced in its slot does not reach its own Stop, so the looping sound is ended
    // here as well.
    Stop("LV_05_FINAL_STAGE_BOSS_F2_ATTACK_LOOP");
    float elapsed = 0.0f;
    while (elapsed < time) {
        elapsed += engine::Time::DeltaTime();
        // Starts from OrbFull whatever the present size, so callers let a growth finish first.
        SetOrb(OrbFull * (1.0f - engine::Mathf::Clamp01(elapsed / time)));
        co_await engine::NextFrame{};
    }
}

// Not a coroutine itself: it hands on the utility's routine, which the caller has to start.
engine::Routine FinalBattleController::FadeInWhite(engine::Ref<engine::ui::Image> image, float time) {
    return FinalBossUtility::FadeInWhite(std::move(image), time);
}

// Gives back what the battle took, whichever step it was in when it went. The subscriptions go
// first, so neither the bar nor a video can call in afterwards. The three flags limit the rest to
// what this battle changed and has not yet restored.
void FinalBattleController::OnDeactivate() {
    runOutOfTime.Release();
    videoStops.Release();
    lines.Abandon();
    battleHold.Release();
    attackHold.Release();
    blowHold.Release();
    loserHold.Release();
    if (interactionOff) HeroInteraction(true);
    if (hubPiecesOff) HubPieces(true);
    if (slowed) SetAnimationSpeed(1.0f);
}

void FinalBattleController::OnDestroy() {
    // The boards' completion events are not held in a subscription slot, so their listeners are
    // removed by hand.
    EmptyBoardEvents();
}

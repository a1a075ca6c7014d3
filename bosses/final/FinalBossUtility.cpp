/*
 * Runs the room's scenes as coroutines that share one hold on the hero: the talk that leads to the
 * arena, and a battle fought in the room. The talk lifts the hero's sorting group, keeps its old
 * values and puts them back at the end or when the room goes. The battle takes the hold on
 * starting and gives it back just before the exterior is asked for, or at the end of the reset
 * after a defeat.
 */
#include "bosses/final/FinalBossUtility.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SortingGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "foundation/audio/AudioManagerController.h"
#include "foundation/core/SceneController.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HubHud.h"
#include "foundation/faces/HubStory.h"
#include "foundation/faces/HubWorld.h"
#include "foundation/save/SaveData.h"
#include "foundation/tween/TweenUtilities.h"
#include "foundation/ui/UIFader.h"
#include "npc/older/NPCController.h"

namespace {

// Spoken in array order. The size is written out, so taking a key away without lowering it would
// leave a null pointer at the end for the talk to use.
constexpr const char* TalkLines[5] = {"CoyoteDad_preBossBattle_01", "CoyoteDad_preBossBattle_02",
                                      "CoyoteDad_preBossBattle_03", "CoyoteDad_preBossBattle_04",
                                      "CoyoteDad_preBossBattle_05"};
// Where the window battle sets the hero down when it starts the room again.
constexpr engine::Vector3 HeroAfterReset{58.58f, -3.98f, 0.0f};

UIFader* Fader() {
    HubHud* hud = HubHud::Current();
    return hud ? hud->GetFadeInGame() : nullptr;
}

engine::SortingGroup* HeroGroup() {
    HeroBody* hero = HeroBody::Current();
    return hero ? hero->GetObject().GetComponent<engine::SortingGroup>() : nullptr;
}

void ClearFocus() {
    if (engine::ui::EventSystem* events = engine::ui::EventSystem::Current()) events->ClearSelection();
}

} // namespace

// The panel starts hidden by scale, which leaves its active state alone. Listeners of
// OnBattleFinished have to be connected before this runs, as the event is invoked here, and only
// when the saved chapter is exactly ChapterAfterBattle.
void FinalBossUtility::OnStart() {
    ScalePanel(0.0f);
    if (SaveData::current().currentChapter == ChapterAfterBattle) {
        engine::Log::Info("Pre-battle room: the final battle is already won");
        OnBattleFinished.Invoke();
    }
}

void FinalBossUtility::ScalePanel(float scale) {
    if (engine::Object* panel = finalPuzzleUI.Get()) panel->transform.SetLocalScale({scale, scale, scale});
}

void FinalBossUtility::ShowBattleObjects(bool shown) {
    for (const engine::Ref<engine::Object>& object : objsToEnableDuringBattle)
        if (engine::Object* o = object.Get()) o->SetActive(shown);
}

void FinalBossUtility::GoToFinalBattleScene() {
    // A second call while the talk runs is dropped; otherwise two talks would speak at once, and
    // the second could save the lifted sorting values as the originals.
    if (talk.IsRunning()) return;
    talk = StartRoutine(TalkSequence());
}

engine::Routine FinalBossUtility::TalkSequence() {
    hold.Hold();
    engine::Log::Info("Pre-battle room: Zad's father speaks");
    for (const char* key : TalkLines) {
        const ScriptLine line{headDialogSprite, Speaker, key};
        co_await lines.Confirmed(line, 0.2f, 0.4f);
    }

    if (AudioManagerController* audio = AudioManagerController::Instance())
        audio->PlaySFX("LV_05_FINAL_STAGE_BOSS_TRANSFORM_FULL");
    if (engine::SortingGroup* group = HeroGroup()) {
        // The old values are saved before they are overwritten, and the flag is set only here, so
        // RestoreHeroGroup does nothing when no group was found to lift.
        heroLayer = group->sortingLayerName;
        heroOrder = group->sortingOrder;
        heroGroupWasEnabled = group->Enabled();
        heroGroupLifted = true;
        group->sortingLayerName = "UI";
        group->sortingOrder = 2;
        group->SetEnabled(true);
    }
    if (engine::SortingGroup* dad = sortingGroupZadDad.Get()) {
        dad->sortingLayerName = "UI";
        dad->sortingOrder = 2;
        dad->SetEnabled(true);
    }
    // The fade runs beside this routine and is not awaited: its 1.5 seconds fit inside the 1.6
    // second wait below, so the tweens start on a filled backdrop.
    StartRoutine(FadeInWhite(blackBgImage, 1.5f));
    co_await engine::WaitForSeconds{1.6f};

    if (TweenUtilities* tweens = tweenZadDad.Get()) tweens->TweenAll();
    co_await engine::WaitForSeconds{1.2f};

    if (engine::Object* view = vCamZadDad.Get()) view->SetActive(true);
    co_await engine::WaitForSeconds{1.2f};

    if (engine::ParticleSystem* particles = particlesCharging.Get()) particles->Play();
    co_await engine::WaitForSeconds{1.2f};

    if (NPCController* dad = zadDadController.Get()) dad->StartSpecialActivity();
    if (engine::Object* eye = demonicEye.Get()) eye->SetActive(true);
    if (engine::Object* shadow = shadowBehindZadDad.Get()) shadow->SetActive(true);
    engine::Log::Info("Pre-battle room: the father becomes the cult master");
    co_await engine::WaitForSeconds{1.0f};

    if (engine::ParticleSystem* particles = particlesCharging.Get()) particles->Stop();
    if (HeroBody* hero = HeroBody::Current()) hero->Suprise();
    co_await engine::WaitForSeconds{1.5f};

    if (UIFader* fader = Fader()) {
        if (engine::ui::Image* image = fader->uiElement.Get()) {
            image->GetObject().SetActive(true);
            image->color = engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
        }
        fader->FadeIn();
    }
    co_await engine::WaitForSeconds{1.0f};

    hold.Release();
    engine::Log::Info("Pre-battle room: into the arena");
    HubWorld* world = HubWorld::Current();
    if (SceneController* scenes = world ? world->GetSceneController() : nullptr)
        scenes->ChangeScene(ArenaScene, ArenaX, ArenaY);
    RestoreHeroGroup();
}

void FinalBossUtility::RestoreHeroGroup() {
    // Called at the talk's end and again on deactivation; the flag lets only the first call after
    // a lift write, so a later one can't put old values over newer ones.
    if (!heroGroupLifted) return;
    heroGroupLifted = false;
    if (engine::SortingGroup* group = HeroGroup()) {
        group->sortingLayerName = heroLayer;
        group->sortingOrder = heroOrder;
        // The hero's group is his for the whole game: it goes back as it was before the lift.
        group->SetEnabled(heroGroupWasEnabled);
    }
}

void FinalBossUtility::StartThunders() {
    StartRoutine(Thunder());
}

engine::Routine FinalBossUtility::Thunder() {
    if (engine::Object* dark = fadeBlack.Get()) dark->SetActive(true);
    co_await engine::WaitForSeconds{0.12f};
    if (engine::Object* flash = thunders.Get()) flash->SetActive(true);
    co_await engine::WaitForSeconds{1.8f};
    if (engine::Object* dark = fadeBlack.Get()) dark->SetActive(false);
    if (engine::Object* flash = thunders.Get()) flash->SetActive(false);
}

void FinalBossUtility::StartFinalBattle() {
    battle = StartRoutine(StartBattleSequence());
}

engine::Routine FinalBossUtility::StartBattleSequence() {
    hold.Hold();
    if (UIFader* fader = Fader()) fader->FadeIn();
    co_await engine::WaitForSeconds{2.0f};

    // The two seconds before this give the fade time to cover the screen, so the panel and the
    // battle objects don't pop up in view.
    ShowBattleObjects(true);
    ScalePanel(1.0f);
    if (HubHud* hud = HubHud::Current()) hud->DeactivatePauseWindowAndBag();
    if (UIFader* fader = Fader()) fader->FadeOut();
    co_await engine::WaitForSeconds{2.0f};

    if (engine::ui::EventSystem* events = engine::ui::EventSystem::Current())
        events->SetSelectedGameObject(initialArrow.Get());
}

void FinalBossUtility::ZadWins() {
    battle = StartRoutine(WinSequence());
}

engine::Routine FinalBossUtility::WinSequence() {
    ClearFocus();
    float seconds = 0.0f;
    // Only the first tween is played, and its own duration sets the wait: 1.5 there means 1.5
    // seconds here. With no tween the wait is zero and the room still goes on to the exterior.
    if (TweenUtilities* tweens = tweenWhiteFade.Get(); tweens && !tweens->tweens.empty()) {
        tweens->TweenSingle(0);
        seconds = tweens->tweens.front().tweenDuration;
    }
    co_await engine::WaitForSeconds{seconds};

    if (HubWorld* world = HubWorld::Current()) world->DisableAlwaysNightMode();
    hold.Release();
    HubWorld* world = HubWorld::Current();
    if (SceneController* scenes = world ? world->GetSceneController() : nullptr)
        scenes->ChangeScene(ExteriorScene, ExteriorX, ExteriorY);
}

void FinalBossUtility::EvilDadWins() {
    ScalePanel(0.0f);
    HubStory* story = HubStory::Current();
    if (!story) {
        ResetBattle();
        return;
    }
    // The callback holds a Ref instead of a raw pointer, so a room destroyed while the video plays
    // is found missing and left alone.
    const engine::Ref<FinalBossUtility> self(this);
    // Listening first: a video that cannot play says it stopped within the call.
    videoStops = story->GetEventWhenVideoStops().Subscribe([self] {
        if (FinalBossUtility* room = self.Get()) room->ResetBattle();
    });
    story->PlayVideo(LossVideo, false, 3.0f);
}

void FinalBossUtility::ResetBattle() {
    // Dropped first, so that the next video to stop, whatever started it, does not reset the room
    // again.
    videoStops.Release();
    ClearFocus();
    ShowBattleObjects(false);
    if (HeroBody* hero = HeroBody::Current()) hero->GetTransform().SetPosition(HeroAfterReset);
    ScalePanel(0.0f);
    battle = StartRoutine(ResetSequence());
}

engine::Routine FinalBossUtility::ResetSequence() {
    if (HubHud* hud = HubHud::Current()) hud->ActivatePauseWindowAndBag();
    if (UIFader* fader = Fader()) fader->FadeOut();
    co_await engine::WaitForSeconds{2.0f};
    // A lost battle gives the hero back: he can walk up and try again.
    hold.Release();
}

// The image is passed by value so the coroutine keeps its own Ref across frames. Time is added
// before the alpha is set, so the last pass writes exactly 1: with 0.5 second frames and a time of
// 1.5 the alphas are 0.33, 0.67 and 1. A time of zero or less skips the loop and shows the image
// with the alpha it had.
engine::Routine FinalBossUtility::FadeInWhite(engine::Ref<engine::ui::Image> image, float time) {
    if (engine::ui::Image* shown = image.Get()) shown->GetObject().SetActive(true);
    float elapsed = 0.0f;
    while (elapsed < time) {
        elapsed += engine::Time::DeltaTime();
        if (engine::ui::Image* target = image.Get()) target->color.a = engine::Mathf::Clamp01(elapsed / time);
        co_await engine::NextFrame{};
    }
}

// The room can go in the middle of a talk, a battle or the defeat video, so what it borrowed is
// handed back here.
void FinalBossUtility::OnDeactivate() {
    videoStops.Release();
    lines.Abandon();
    hold.Release();
    RestoreHeroGroup();
}

/*
 * Drives a view that the hero opens over the game. Each frame OnFrame reads the clock, tints the
 * sky, starts a star sweep when the night window is crossed and picks the music. BeginOpening and
 * BeginClosing start routines that raise a cover, swap the view beneath it and clear it again,
 * calling the derived class's hooks on the way. Nothing follows the clock until timeController is
 * set, and the hero's hold and the input map taken on opening are given back on closing.
 */
#include "world/views/RelaxationView.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIInputModule.h"
#include "foundation/audio/MusicController.h"
#include "foundation/core/GameData.h"
#include "foundation/faces/HubHud.h"
#include "foundation/faces/HubWorld.h"
#include "player/InputController.h"
#include "world/hours/TimeController.h"
#include <cmath>

int RelaxationView::NightTimeId() {
    static const int id = engine::Material::PropertyToID("_NightTime");
    return id;
}

// Two straight lines that meet at noon and agree at midnight, so the tint has no jump: 21:00 gives
// 9 / 12 = 0.75, and so does 3:00.
float RelaxationView::NightTimeAt(float t) {
    return t >= 12.0f ? (t - 12.0f) / 12.0f : std::fabs(1.0f - t / 12.0f);
}

bool RelaxationView::StarsOutAt(float t) {
    // Both ends are excluded: at exactly 20:00 there are no stars yet, though MusicNightAt already
    // counts hour 20 as night.
    return t > 20.0f || t < 4.0f;
}

void RelaxationView::OnStart() {
    FillStars();
    StartRoutine(TakeClockLater());
}

void RelaxationView::FillStars() {
    // Cleared first so that a repeated call does not list the stars twice.
    starsRenderers.clear();
    engine::Object* sky = stars.Get();
    if (!sky) return;
    engine::Transform& parent = sky->transform;
    for (int i = 0; i < parent.ChildCount(); ++i)
        if (engine::Transform* child = parent.GetChild(i))
            starsRenderers.emplace_back(child->GetObject().GetComponent<engine::ui::Image>());
}

engine::Routine RelaxationView::TakeClockLater() {
    co_await engine::WaitForSeconds{SetUpDelay};
    if (HubWorld* hub = HubWorld::Current()) {
        HubHud* hud = HubHud::Current();
        mainCanvas = hud ? hud->GetMainCanves() : nullptr;
        timeController = hub->GetTimeController();
        // The game data's clock is only a fallback for a hub that has none itself.
        if (!timeController && hub->SharedGameData() && hub->GetGameData()->TimeController())
            timeController = engine::Ref<TimeController>(hub->GetGameData()->TimeController());
    }
    ReadClock();
}

void RelaxationView::ReadClock() {
    const TimeController* clock = timeController.Get();
    if (!clock) return;
    // Minutes become a fraction of an hour, so 18:30 reads 18.5.
    hoursPlusMinutes =
        static_cast<float>(clock->CurrentHours()) + static_cast<float>(clock->CurrentMinutes()) / 60.0f;
    if (matNightCycle) matNightCycle->SetFloat(NightTimeId(), NightTimeAt(hoursPlusMinutes));
}

void RelaxationView::OnFrame() {
    if (!timeController) return;
    ReadClock();
    // A sweep only when the window is crossed; stopping the one in flight gives the stars the same
    // states at the same times as sweeping again every frame would.
    const int wanted = StarsOutAt(hoursPlusMinutes) ? 1 : 0;
    // As starsShown begins at -1, the first frame with a clock sweeps in either case, which also
    // turns the stars off by day.
    if (wanted != starsShown) {
        starsShown = wanted;
        starsRoutine = StartRoutine(StarSweep(wanted == 1));
    }
    StepMusic();
}

void RelaxationView::StepMusic() {
    if (!activeASMR) return;
    const TimeController* clock = timeController.Get();
    if (!clock) return;
    HubWorld* hub = HubWorld::Current();
    MusicController* music = hub ? hub->GetMusicController() : nullptr;
    // stateChanged is true while the day track is the current one, so each track is requested once
    // per change and not every frame.
    if (MusicNightAt(clock->CurrentHours())) {
        ASMRNightTime = true;
        if (stateChanged) {
            stateChanged = false;
            if (music) music->PlayMusic(NightKey());
        }
    } else {
        ASMRNightTime = false;
        if (!stateChanged) {
            stateChanged = true;
            if (music) music->PlayMusic(DayKey());
        }
    }
}

engine::Routine RelaxationView::StarSweep(bool on) {
    OnSweepStart(on);
    for (const engine::Ref<engine::ui::Image>& star : starsRenderers) {
        if (engine::ui::Image* image = star.Get()) image->GetObject().SetActive(on);
        co_await engine::WaitForSeconds{StarStepSeconds};
    }
    // Reached only by a sweep that runs to its end: ten stars take 2 seconds, and a replaced sweep
    // never reports.
    OnSweepEnd(on);
}

void RelaxationView::BeginOpening() {
    openScene = true;
    activeASMR = true;
    StartRoutine(OpenSequence());
    maps.TakeInterfaceMap();
    const TimeController* clock = timeController.Get();
    ASMRNightTime = clock ? MusicNightAt(clock->CurrentHours()) : false;
    // Set to the opposite of what StepMusic leaves behind: true by night makes it play the night
    // key, false by day the day key.
    stateChanged = ASMRNightTime; // the next frame plays the key of the present time
}

engine::Routine RelaxationView::OpenSequence() {
    HoldHero();
    co_await CoverRise();
    // Switched only after the cover has risen, so the swap is hidden.
    if (engine::Object* view = FirstChild()) view->SetActive(true);
    HoldHero();
    co_await CoverClear(true);
    OnUncovered();
    co_await engine::WaitForSeconds{CloseInputDelay};
    HubWorld* hub = HubWorld::Current();
    // Subscribed last, so the close action is not heard while the view is still being uncovered.
    if (InputController* input = hub ? hub->GetInputController() : nullptr)
        closeInput = input->ActionCloseWindow.Subscribe([this] { HideASMR(); });
}

void RelaxationView::BeginClosing() {
    closeInput.Release();
    HubWorld* hub = HubWorld::Current();
    if (MusicController* music = hub ? hub->GetMusicController() : nullptr) music->PlayMusic(LeavingKey());
    SetShown(mainCanvas, true);
    StartRoutine(CloseSequence());
    // Cleared at once, not at the end of the sequences, so that another HideASMR does not begin a
    // second closing.
    openScene = false;
    // Runs alongside CloseSequence: at the default timings the map returns while the cover is
    // still rising.
    StartRoutine(ReleaseSequence());
}

engine::Routine RelaxationView::CloseSequence() {
    co_await CoverRise();
    if (engine::Object* view = FirstChild()) view->SetActive(false);
    ReleaseHero();
    co_await CoverClear(false);
    if (engine::ui::CanvasGroup* cover = canvasLoadingScreen.Get()) cover->GetObject().SetActive(false);
    OnCloseUncovered();
}

engine::Routine RelaxationView::ReleaseSequence() {
    co_await engine::WaitForSeconds{ReleaseStepSeconds};
    maps.GiveBackMap();
    // Drops whatever control the view left focused.
    if (auto* module = GetRuntime().FindObjectOfType<engine::ui::UIInputModule>()) module->ResetState();
    if (HubHud* hub = HubHud::Current()) hub->ActivatePrincipalUI();
    OnReleaseShowsHud();
    // With a transition shorter than the first wait, CloseSequence has already released the hero;
    // this holds him for the second wait too.
    HoldHero();
    co_await engine::WaitForSeconds{ReleaseStepSeconds};
    ReleaseHero();
}

engine::Routine RelaxationView::CoverRise() {
    if (engine::ui::CanvasGroup* cover = canvasLoadingScreen.Get()) cover->GetObject().SetActive(true);
    float elapsed = 0.0f;
    while (elapsed <= transitionDuration) {
        // The elapsed seconds are used directly as alpha, so 0.4 seconds in gives 0.4.
        SetCover(elapsed);
        co_await engine::NextFrame{};
        elapsed += engine::Time::DeltaTime();
    }
}

engine::Routine RelaxationView::CoverClear(bool reportUncovering) {
    float remaining = transitionDuration;
    // The last alpha set can stay above zero: frames of 0.3 seconds give 1, 0.7, 0.4 and 0.1.
    // Switching the cover object off afterwards removes what remains.
    while (remaining >= 0.0f) {
        SetCover(remaining);
        if (reportUncovering)
            if (engine::ui::CanvasGroup* cover = canvasLoadingScreen.Get()) OnUncovering(cover->Alpha());
        co_await engine::NextFrame{};
        remaining -= engine::Time::DeltaTime();
    }
}

void RelaxationView::SetCover(float alpha) {
    if (engine::ui::CanvasGroup* cover = canvasLoadingScreen.Get()) cover->SetAlpha(alpha);
}

void RelaxationView::SetShown(const engine::Ref<engine::Object>& object, bool shown) {
    if (engine::Object* target = object.Get()) target->SetActive(shown);
}

engine::Object* RelaxationView::FirstChild() const {
    engine::Transform& own = GetTransform();
    engine::Transform* child = own.ChildCount() > 0 ? own.GetChild(0) : nullptr;
    return child ? &child->GetObject() : nullptr;
}

void RelaxationView::OnDestroy() {
    // The subscribed callback captures this view, so it must not outlive it.
    closeInput.Release();
}

void RelaxationView::HoldHero() {
    // The key comes from a virtual method, which a base constructor could not call in its derived
    // form, so it is passed here.
    hold.Hold(HeroKey());
}

#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/ui/WindowSession.h"
#include "player/HeroHold.h"
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Material;
class Object;
} // namespace engine
namespace engine::ui {
class CanvasGroup;
class Image;
} // namespace engine::ui
class TimeController;

// What the post-game relaxation views share: the sky's night tint and the stars by the clock, day
// and night music while open, a cover that hides the switch, and the close input to leave.
class RelaxationView : public engine::Component {
public:
    static constexpr float StarStepSeconds = 0.2f;
    static constexpr float CloseInputDelay = 0.5f;
    static constexpr float ReleaseStepSeconds = 0.5f;
    static constexpr float SetUpDelay = 0.5f;
    static int NightTimeId();
    // 1 at midnight, 0.5 at 6:00 and 18:00, 0 at noon.
    static float NightTimeAt(float hoursPlusMinutes);
    // The stars' window: after 20:00 and before 4:00.
    static bool StarsOutAt(float hoursPlusMinutes);
    // The music's night: before 6:00, or from 20:00.
    static bool MusicNightAt(int hours) { return hours < 6 || hours >= 20; }

    engine::Ref<TimeController> timeController;
    std::shared_ptr<engine::Material> matNightCycle;
    engine::Ref<engine::Object> stars;
    std::vector<engine::Ref<engine::ui::Image>> starsRenderers;
    engine::Ref<engine::ui::CanvasGroup> canvasLoadingScreen;
    float transitionDuration = 1.0f;
    engine::Ref<engine::Object> cameraASMR;
    engine::Ref<engine::Object> mainCanvas;
    float hoursPlusMinutes = 0.0f;
    engine::RoutineSlot starsRoutine;
    bool openScene = false;
    bool activeASMR = false;
    bool stateChanged = false;
    bool ASMRNightTime = false;

    virtual void ShowASMR() = 0;
    virtual void HideASMR() = 0;
    bool StarsShown() const { return starsShown == 1; }

protected:
    virtual const char* HeroKey() const = 0;
    virtual const char* DayKey() const = 0;
    virtual const char* NightKey() const = 0;
    virtual std::string LeavingKey() const = 0;
    // Hooks of the star sweep, at its start and once every star has its state.
    virtual void OnSweepStart(bool /*on*/) {}
    virtual void OnSweepEnd(bool /*on*/) {}
    // Each frame of the opening's uncovering, with the cover's alpha as it reads.
    virtual void OnUncovering(float /*coverAlpha*/) {}
    virtual void OnUncovered() {}
    virtual void OnCloseUncovered() {}
    virtual void OnReleaseShowsHud() {}

    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    void FillStars();
    engine::Routine TakeClockLater();
    void ReadClock();
    // Opening from `ShowASMR`: music by the hour from the next frame, cover, view, close input.
    void BeginOpening();
    // Closing from `HideASMR` while open: close input off, leaving music, cover, release.
    void BeginClosing();
    void SetCover(float alpha);
    void SetShown(const engine::Ref<engine::Object>& object, bool shown);
    engine::Object* FirstChild() const;
    void StepMusic();
    // Under the view's own key; holding again while held changes nothing.
    void HoldHero();
    void ReleaseHero() { hold.Release(); }

private:
    engine::Routine StarSweep(bool on);
    engine::Routine OpenSequence();
    engine::Routine CloseSequence();
    // The cover over the swap of view and game: it rises over transitionDuration (shown first), then
    // clears over the same time; the opening hears each step of its clearing.
    engine::Routine CoverRise();
    engine::Routine CoverClear(bool reportUncovering);
    engine::Routine ReleaseSequence();

    int starsShown = -1; // -1 before the clock is known
    engine::Subscription closeInput;
    HeroHold hold;          // keyed on the first hold: the key is the view's own
    WindowSession maps{""}; // the interface's map alone: the hero is held by `hold` above
};

#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/ui/ScreenCover.h"
#include "player/HeroHold.h"
#include <memory>

namespace engine {
class Sprite;
namespace ui {
class Image;
class Text;
} // namespace ui
} // namespace engine
class TextTranslate;
class WindowManager;

// The hub's window that sells skipped time inside a house: before 13:00 a wait until the evening,
// from 13:00 a sleep until the morning. Paying covers the screen, puts the hero in the bedroom and
// jumps the clock.
class PassTheTimeController final : public engine::Component {
public:
    static constexpr const char* HeroKey = "passthetimecontroller";
    static constexpr const char* WaitCaptionKey = "DayNight_Window";
    static constexpr const char* SleepCaptionKey = "NightDay_Window";
    static constexpr int FirstSleepHour = 13;
    static constexpr int EveningHour = 18;
    static constexpr int MorningHour = 6;
    static constexpr float CoveredSeconds = 2.0f;
    static constexpr float BedroomSeconds = 1.0f;

    engine::Ref<WindowManager> Window;
    engine::Ref<engine::ui::Image> zadImageHolder;
    std::shared_ptr<engine::Sprite> nightDaySprite; // sleeping until the morning
    std::shared_ptr<engine::Sprite> dayNightSprite; // waiting until the evening
    engine::Ref<engine::ui::Text> qntText;
    engine::Ref<engine::ui::Text> qntMoneyText;
    int priceToWait = 10;
    int priceToSleep = 10;
    engine::Ref<TextTranslate> nightDayTextTranslate;

    void openWindow();
    void HideWindow();
    // The confirm button. Ignored while a bought skip is still running, so one offer is paid once.
    void WaitForTime();
    bool IsPassingTime() const { return timeSequence.IsRunning(); }

protected:
    void OnDeactivate() override;
    void OnDestroy() override;

private:
    engine::Routine TimeSequence(int targetHour);
    void RefreshCoins() const;
    void ReleaseHero();
    static int CurrentHour();

    engine::Subscription closeWindowInput;
    engine::RoutineSlot timeSequence;
    HeroHold hold{HeroKey};
    ScreenCover cover;
};

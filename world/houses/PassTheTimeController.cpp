#include "world/houses/PassTheTimeController.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/core/GameData.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HeroControl.h"
#include "foundation/faces/HubHud.h"
#include "foundation/faces/HubWorld.h"
#include "foundation/localization/TextTranslate.h"
#include "foundation/save/SaveData.h"
#include "foundation/ui/UIFader.h"
#include "foundation/ui/WindowManager.h"
#include "player/InputController.h"
#include "world/hours/TimeController.h"
#include "world/houses/InternalRoomsController.h"
#include <string>

namespace {

TimeController* Clock() {
    HubWorld* hub = HubWorld::Current();
    if (!hub) return nullptr;
    if (GameData* registry = hub->GetGameData())
        if (TimeController* clock = registry->TimeController()) return clock;
    return hub->GetTimeController();
}

InputController* InputHub() {
    HubWorld* hub = HubWorld::Current();
    if (!hub) return nullptr;
    if (GameData* registry = hub->GetGameData())
        if (InputController* input = registry->InputController()) return input;
    return hub->GetInputController();
}

UIFader* Fader() {
    HubHud* hub = HubHud::Current();
    return hub ? hub->GetFadeInGame() : nullptr;
}

} // namespace

int PassTheTimeController::CurrentHour() {
    TimeController* clock = Clock();
    return clock ? clock->CurrentHours() : 0;
}

void PassTheTimeController::openWindow() {
    if (InputController* input = InputHub())
        closeWindowInput = input->ActionCloseWindow.Subscribe([this] { HideWindow(); });
    if (WindowManager* window = Window.Get())
        window->OpenWindow();
    else
        engine::Log::Warning("PassTheTimeController has no Window to open", &GetObject());

    const bool sleep = CurrentHour() >= FirstSleepHour;
    if (engine::ui::Image* picture = zadImageHolder.Get())
        picture->sprite = sleep ? nightDaySprite : dayNightSprite;
    if (engine::ui::Text* price = qntText.Get())
        price->text = std::to_string(sleep ? priceToSleep : priceToWait);
    if (TextTranslate* caption = nightDayTextTranslate.Get()) {
        caption->ChangeKeyAt0(sleep ? SleepCaptionKey : WaitCaptionKey);
        caption->TranslateTexts();
    }
    RefreshCoins();
}

void PassTheTimeController::HideWindow() {
    if (HeroControl* hero = HeroControl::Current()) hero->SetIsInteracting(false);
    if (WindowManager* window = Window.Get()) window->CloseWindow();
    closeWindowInput.Release();
}

void PassTheTimeController::WaitForTime() {
    if (HeroControl* hero = HeroControl::Current()) hero->SetIsInteracting(false);
    if (timeSequence.IsRunning()) return; // the first confirm has paid already
    const bool sleep = CurrentHour() >= FirstSleepHour;
    const int price = sleep ? priceToSleep : priceToWait;
    SaveData& record = SaveData::current();
    if (record.PlayerCoins < price) return;
    HeroBody* hero = HeroBody::Current();
    if (!hero) {
        engine::Log::Warning("PassTheTimeController: no hero to pay for the skipped time", &GetObject());
        return;
    }
    hero->coins(hero->coins() - price);
    record.SetCoins(hero->coins());
    RefreshCoins();
    timeSequence = StartRoutine(TimeSequence(sleep ? MorningHour : EveningHour));
}

engine::Routine PassTheTimeController::TimeSequence(int targetHour) {
    if (HeroControl* hero = HeroControl::Current()) {
        hero->SetIsInteracting(false);
        hold.Hold();
    }
    co_await engine::WaitForEndOfFrame{};
    cover.Cover(Fader());
    co_await engine::WaitForSeconds{CoveredSeconds};
    if (InternalRoomsController* house = engine::FindObjectOfType<InternalRoomsController>())
        house->GoToBeds();
    co_await engine::WaitForSeconds{BedroomSeconds};
    cover.Uncover();
    if (TimeController* clock = Clock()) clock->SetTime(targetHour);
    ReleaseHero();
}

void PassTheTimeController::RefreshCoins() const {
    engine::ui::Text* money = qntMoneyText.Get();
    if (!money) return;
    HeroBody* hero = HeroBody::Current();
    money->text = std::to_string(hero ? hero->coins() : SaveData::current().PlayerCoins);
}

void PassTheTimeController::ReleaseHero() {
    hold.Release();
}

void PassTheTimeController::OnDeactivate() {
    timeSequence.Stop();
    ReleaseHero();
    // Cut short behind the cover: uncover, or the player would be left with a black screen.
    cover.Uncover();
}

void PassTheTimeController::OnDestroy() {
    closeWindowInput.Release();
    timeSequence.Stop();
}

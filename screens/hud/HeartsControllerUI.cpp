#include "screens/hud/HeartsControllerUI.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "foundation/faces/HubWorld.h"
#include "foundation/save/SaveData.h"
#include <string>

namespace {
bool OnTower() {
    HubWorld* hub = HubWorld::Current();
    return hub && hub->CheckIfPlayerOnTower();
}
} // namespace

void HeartsControllerUI::OnStart() {
    startUp = StartRoutine(StartUp());
}

engine::Routine HeartsControllerUI::StartUp() {
    co_await engine::WaitForSeconds{startDelaySeconds};
    showing = true;
    UpdateHeartsValues();
}

void HeartsControllerUI::WriteTotal() {
    if (engine::ui::Text* number = heartsText.Get())
        number->text = std::to_string(SaveData::current().HeartsCollected);
}

void HeartsControllerUI::UpdateHeartsValues() {
    if (engine::Object* counter = heartsContainer.Get()) counter->SetActive(true);
    WriteTotal();
}

void HeartsControllerUI::IngreaseHearts(int qnt) {
    SaveData::current().HeartsCollected += qnt;
    // The counter stays up from start-up on, so a show that cannot run again must not leave the
    // number behind the total.
    WriteTotal();
    if (!OnTower()) ShowConter();
}

void HeartsControllerUI::ShowConter() {
    // A show in flight keeps running; replacing it would leave the counter up for good.
    if (showing) return;
    show = StartRoutine(Show());
}

engine::Routine HeartsControllerUI::Show() {
    if (showing) co_return;
    showing = true;
    UpdateHeartsValues();
    co_await engine::WaitForSeconds{showSeconds};
    co_await engine::WaitForSeconds{hideDelaySeconds};
    if (engine::Object* counter = heartsContainer.Get()) counter->SetActive(false);
    showing = false;
}

void HeartsControllerUI::setUp() {
    setUpRoutine = StartRoutine(SetUpRoutine());
}

engine::Routine HeartsControllerUI::SetUpRoutine() {
    co_await engine::WaitForSeconds{setUpDelaySeconds};
    if (OnTower())
        UpdateHeartsValues();
    else if (engine::Object* counter = heartsContainer.Get())
        counter->SetActive(false);
}

#include "screens/hud/HeartsControllerUI.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "foundation/save/SaveData.h"
#include <string>

void HeartsControllerUI::UpdateHeartsValues() {
    if (engine::Object* counter = heartsContainer.Get()) counter->SetActive(true);
    if (engine::ui::Text* number = heartsText.Get())
        number->text = std::to_string(SaveData::current().HeartsCollected);
}

#include "screens/prompts/ButtonLooksKeeper.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "screens/prompts/ButonsHiligthController.h"

int ButtonLooksKeeper::GiveNewButtons() {
    if (!give) return 0;
    int given = 0;
    // Hidden buttons wait: they are looked at again once their window shows them.
    for (engine::ui::Button* button : GetObject().GetComponentsInChildren<engine::ui::Button>()) {
        if (button->GetComponent<ButonsHiligthController>()) continue;
        give(*button);
        ++given;
    }
    return given;
}

void ButtonLooksKeeper::OnLateFrame() {
    // Real time: the menus that make buttons stop game time.
    const double now = engine::Time::UnscaledTimePrecise();
    if (now < nextLook) return;
    nextLook = now + IntervalSeconds;
    GiveNewButtons();
}

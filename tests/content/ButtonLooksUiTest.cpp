/*
 * Opens the title's language window, which makes its buttons at run time, and checks that each
 * button under the scroll view then carries the highlight and click components. The window is
 * opened and filled first, and the looks are expected only after time has passed.
 */
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "foundation/localization/LanguagesControllerWindow.h"
#include "foundation/ui/WindowManager.h"
#include "screens/prompts/ButonsHiligthController.h"
#include "screens/prompts/ButtonClickController.h"
#include "screens/prompts/ButtonLooksKeeper.h"
#include "tests/content/PackRoadTest.h"
#include <gtest/gtest.h>

namespace {

class ButtonLooksUiTest : public PackTest {};

TEST_F(ButtonLooksUiTest, TheTitlesLanguageButtonsMadeOnOpeningGetTheLooks) {
    ToTheTitleMenu(world);
    LanguagesControllerWindow* list = world.runtime.FindObjectOfType<LanguagesControllerWindow>(true);
    ASSERT_NE(list, nullptr);
    WindowManager* window = list->GetComponent<WindowManager>();
    ASSERT_NE(window, nullptr);
    window->OpenWindow();
    list->setWindow();
    ASSERT_NE(list->scrollView.Get(), nullptr);
    // Two intervals leave room for a full pass of the keeper after the buttons exist, wherever in
    // its interval they were made.
    world.StepSeconds(2.0f * ButtonLooksKeeper::IntervalSeconds);
    const auto made = list->scrollView.Get()->GetComponentsInChildren<engine::ui::Button>();
    ASSERT_FALSE(made.empty()) << "the open window shows its language buttons";
    for (engine::ui::Button* button : made) {
        EXPECT_NE(button->GetComponent<ButonsHiligthController>(), nullptr) << button->GetObject().name;
        EXPECT_NE(button->GetComponent<ButtonClickController>(), nullptr) << button->GetObject().name;
    }
}

} // namespace

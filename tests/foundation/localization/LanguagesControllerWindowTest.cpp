/*
 * Drives the language window through a scene built in code: the fixture makes the window, its
 * list, the yes and no buttons and a template for the list entries, then hands over the settings
 * from the rig. setWindow fills the list, and pressing an entry runs the template's click binding
 * into changeLanguage. The tests read the outcome from the window's fields, the key-value store, a
 * translated text and two event counters. The selection goes through the current event system,
 * which SetUp has to set before a window is built.
 */
#include "foundation/localization/LanguagesControllerWindow.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "foundation/localization/LanguagesButton.h"
#include "foundation/localization/TextTranslate.h"
#include "tests/foundation/localization/LocalizationRig.h"
#include <gtest/gtest.h>
#include <string>

namespace {

class LanguagesControllerWindowTest : public ::testing::Test {
protected:
    // Declared first because the references below are initialised from its world, and members are
    // initialised in declaration order.
    LocalizationRig rig;
    engine::ui::EventSystem& events =
        rig.world.CreateObject("EventSystem").AddComponent<engine::ui::EventSystem>();
    engine::Object& windowObject = rig.world.CreateObject("LanguageWindow");
    LanguagesControllerWindow& window = windowObject.AddComponent<LanguagesControllerWindow>();
    engine::Object& list = windowObject.CreateChild("List");
    engine::ui::Button& yes = windowObject.CreateChild("Yes").AddComponent<engine::ui::Button>();
    engine::ui::Button& no = windowObject.CreateChild("No").AddComponent<engine::ui::Button>();
    int opened = 0;
    int closed = 0;

    void SetUp() override {
        engine::ui::EventSystem::SetCurrent(&events);
        // The template: a LanguagesButton whose first child holds the button and the two looks.
        rig.world.runtime.RegisterTemplate("LanguageButton", [](engine::Object& root) {
            LanguagesButton& entry = root.AddComponent<LanguagesButton>();
            engine::Object& face = root.CreateChild("Button");
            entry.button = &face.AddComponent<engine::ui::Button>();
            engine::Object& normal = face.CreateChild("Text");
            // Starts inactive, so the ActiveSelf check in the listing test passes only if building
            // the list switches this look on.
            normal.SetActive(false);
            entry.lengText = &normal.AddComponent<engine::ui::Text>();
            entry.lengText_Selected = &face.CreateChild("Selected").AddComponent<engine::ui::Text>();
            entry.button->onClick.Bind(engine::Ref<LanguagesButton>(&entry),
                                       &LanguagesButton::changeLanguage);
        });
        window.SelectButton = "LanguageButton";
        window.scrollView = &list;
        window.settings = rig.settings;
        window._yesButton = &yes;
        window._noButton = &no;
        window.eventOpenWindow.AddListener([this] { ++opened; });
        window.eventCloseWindow.AddListener([this] { ++closed; });
    }
    // GetLanguageIndex takes an object, so a fresh one carrying the wanted name stands in for a
    // list entry. It shares nothing else with the entries, so a match can only come from its name;
    // a name outside the list gives -1.
    int GetLanguageIndexOf(const std::string& name) {
        engine::Object& probe = rig.world.CreateObject(name);
        return window.GetLanguageIndex(&probe);
    }
    // i must be a valid position in _languagues, and that entry must carry a LanguagesButton on
    // its root, since both are used unchecked.
    LanguagesButton& Button(int i) {
        return *window._languagues[static_cast<std::size_t>(i)]->GetComponent<LanguagesButton>();
    }
};

TEST_F(LanguagesControllerWindowTest, ListsTheShownLanguagesWithExplicitNavigation) {
    window.setWindow();
    EXPECT_EQ(opened, 1);
    // ASSERT ends the test on a shorter list, because the lines below index entries 0 and 1.
    ASSERT_EQ(window._languagues.size(), 2u); // French is hidden
    EXPECT_EQ(window._languagues[0]->name, "English");
    EXPECT_EQ(Button(1).button->GetObject().name, "Español");
    EXPECT_EQ(Button(1).index, 1);
    EXPECT_EQ(Button(1).lengText->text, "Español");
    EXPECT_TRUE(Button(1).lengText->GetObject().ActiveSelf());
    EXPECT_EQ(Button(0).windowLaun.Get(), &window);

    // With two entries the way down runs first, second, no. Both yes and no lead up to the second,
    // the last entry, and right and left move between the two.
    engine::ui::Button& first = *Button(0).button;
    engine::ui::Button& second = *Button(1).button;
    EXPECT_EQ(first.navigation.mode, engine::ui::NavigationMode::Explicit);
    EXPECT_EQ(first.navigation.selectOnDown.Get(), &second);
    EXPECT_EQ(first.navigation.selectOnUp.Get(), nullptr);
    EXPECT_EQ(second.navigation.selectOnUp.Get(), &first);
    EXPECT_EQ(second.navigation.selectOnDown.Get(), &no);
    EXPECT_EQ(yes.navigation.selectOnUp.Get(), &second);
    EXPECT_EQ(yes.navigation.selectOnRight.Get(), &no);
    EXPECT_EQ(no.navigation.selectOnUp.Get(), &second);
    EXPECT_EQ(no.navigation.selectOnLeft.Get(), &yes);
    EXPECT_EQ(events.CurrentSelectedGameObject(), &first.GetObject());
}

TEST_F(LanguagesControllerWindowTest, RebuildingReplacesTheOldButtons) {
    window.setWindow();
    rig.world.StepFrames(1);
    // If the first build's entries stayed, two builds of two languages would leave 4 children
    // instead of 2. The count waits for another frame so that removals finishing in that frame are
    // included.
    window.setWindow();
    rig.world.StepFrames(1);
    EXPECT_EQ(list.transform.ChildCount(), 2);
    EXPECT_EQ(GetLanguageIndexOf("Español"), 1);
    EXPECT_EQ(GetLanguageIndexOf("Deutsch"), -1);
}

TEST_F(LanguagesControllerWindowTest, ChoosingStoresTheChoiceAndRefreshesEveryText) {
    engine::ui::Text& title = rig.world.CreateObject("Title").AddComponent<engine::ui::Text>();
    TextTranslate& translate = title.GetObject().AddComponent<TextTranslate>();
    translate.translatableObjects = {{&title, nullptr, "title"}};
    rig.world.StepFrames(1);
    EXPECT_EQ(title.text, "Hello");
    int changes = 0;
    engine::Subscription counting =
        LanguagesControllerWindow::OnLenguajeChanged.Subscribe([&] { ++changes; });

    window.setWindow();
    // No frame is stepped after the press, so the store, the title, the rebuilt list and the
    // counters must all be up to date when Press returns.
    Button(1).button->Press();
    EXPECT_EQ(engine::KeyValueStore::GetInt("DefaultLanguage"), 1);
    EXPECT_EQ(engine::KeyValueStore::GetInt("SelectedLanguage"), 1);
    EXPECT_EQ(window.internalIndex, 1);
    EXPECT_EQ(title.text, "Hola");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(closed, 1); // the click also closes the window
    EXPECT_EQ(opened, 2); // the list was rebuilt
    EXPECT_FALSE(window._isOpen);
}

TEST_F(LanguagesControllerWindowTest, StoredChoiceOutlivesTheDeviceLanguage) {
    // French has no entry to press, so the handler is called directly with its id.
    window.yesChangeLanguage(2); // hidden languages still apply when stored
    rig.database->UpdateLaguage();
    EXPECT_EQ(rig.database->osLang, engine::SystemLanguage::French);
    EXPECT_EQ(rig.database->getUIText("title"), "Bonjour");
}

TEST_F(LanguagesControllerWindowTest, EmptyListBuildsNothingAndSelectsNothing) {
    // The rig already hides id 2, so hiding ids 0 and 1 leaves nothing to show.
    rig.settings->languageData[0].hideOnMenu = true;
    rig.settings->languageData[1].hideOnMenu = true;
    window.setWindow();
    EXPECT_TRUE(window._languagues.empty());
    EXPECT_EQ(events.CurrentSelectedGameObject(), nullptr);
    // With no last entry to lead up to, yes must keep its automatic navigation.
    EXPECT_EQ(yes.navigation.mode, engine::ui::NavigationMode::Automatic);
}

TEST_F(LanguagesControllerWindowTest, MissingTemplateIsReportedNotFollowed) {
    window.SelectButton = "NoSuchTemplate";
    window.setWindow();
    EXPECT_TRUE(window._languagues.empty());
    EXPECT_TRUE(rig.world.log.Contains(engine::LogLevel::Error, "NoSuchTemplate"));
}

} // namespace

/*
 * Builds the list of language buttons, applies a choice and keeps the selected button in view.
 * setWindow makes one entry per language not hidden from the menu and links the buttons for
 * directional navigation. A choice is written to the key-value store, reloaded by
 * LanguageDatabase, and followed by a rebuild of the list. While the window is open, each frame
 * compares the event system's selection with the last one seen and scrolls when it moves. The
 * entries in _languagues keep the order in which they were built, and scrolling relies on that.
 */
#include "foundation/localization/LanguagesControllerWindow.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "foundation/localization/LanguageData.h"
#include "foundation/localization/LanguageDatabase.h"
#include "foundation/localization/LanguagesButton.h"
#include "foundation/localization/LocalizationSettings.h"
#include "foundation/localization/TextTranslate.h"

using Localization::LocalizationSettings;

engine::Transform* LanguagesControllerWindow::buttonsParent() const {
    engine::Object* parent = scrollView.Get();
    return parent ? &parent->transform : nullptr;
}

void LanguagesControllerWindow::OnStart() {
    if (engine::ui::RectTransform* content = contentTransform.Get()) content->anchoredPosition.y = 0.0f;
}

void LanguagesControllerWindow::setWindow() {
    // Fires before the checks below, so listeners are told even when no list can be built.
    eventOpenWindow.Invoke();
    engine::Transform* parent = buttonsParent();
    if (!parent) {
        engine::Log::Warning("LanguagesControllerWindow on " + GetObject().name +
                                 " has no scrollView; no language buttons were built.",
                             &GetObject());
        return;
    }
    // Walks a copy, because destroying children may change the parent's own list.
    for (engine::Transform* child : std::vector<engine::Transform*>(parent->Children()))
        engine::Destroy(child->GetObject());
    _languagues.clear();
    if (!settings) {
        engine::Log::Warning("LanguagesControllerWindow on " + GetObject().name + " has no settings.",
                             &GetObject());
        return;
    }

    std::vector<engine::ui::Button*> buttons;
    for (const Localization::LanguageData& language : settings->languageData) {
        if (language.hideOnMenu) continue;
        engine::Object* copy = GetRuntime().InstantiateAsChild(SelectButton, *parent);
        LanguagesButton* entry = copy ? copy->GetComponent<LanguagesButton>() : nullptr;
        if (!entry) {
            engine::Log::Error("The language button template \"" + SelectButton +
                                   "\" is missing or has no LanguagesButton.",
                               &GetObject());
            if (copy) engine::Destroy(*copy);
            // Ends the build early: entries already made stay, but navigation and the first
            // selection are not set up.
            return;
        }
        // The entry and its button object share one name because GetLanguageIndex finds an entry
        // by the name of the selected object.
        copy->name = language.displayName;
        engine::ui::Button* button = entry->button.Get();
        if (button) {
            // Pressing the button closes the window; the language change is not bound here.
            button->onClick.Bind(engine::Ref<LanguagesControllerWindow>(this),
                                 &LanguagesControllerWindow::CloseWindow);
            button->GetObject().name = language.displayName;
            buttons.push_back(button);
        }
        for (const engine::Ref<engine::ui::Text>& label : {entry->lengText, entry->lengText_Selected})
            if (engine::ui::Text* text = label.Get()) text->text = language.displayName;
        if (engine::ui::Text* text = entry->lengText.Get()) text->GetObject().SetActive(true);
        entry->index = language.id;
        entry->windowLaun = this;
        _languagues.emplace_back(copy);
    }

    auto setExplicit = [](engine::ui::Selectable& control, engine::ui::Selectable* up,
                          engine::ui::Selectable* down, engine::ui::Selectable* left,
                          engine::ui::Selectable* right) {
        engine::ui::Navigation navigation = control.navigation;
        navigation.mode = engine::ui::NavigationMode::Explicit;
        navigation.selectOnUp = up;
        navigation.selectOnDown = down;
        navigation.selectOnLeft = left;
        navigation.selectOnRight = right;
        control.navigation = navigation;
    };
    if (!buttons.empty()) {
        engine::ui::Button* no = _noButton.Get();
        engine::ui::Button* yes = _yesButton.Get();
        // With three languages and a no button, the first goes down to the second, the third goes
        // down to no, and up from the first leads nowhere.
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            engine::ui::Selectable* up = i > 0 ? buttons[i - 1] : nullptr;
            engine::ui::Selectable* down = i + 1 < buttons.size() ? buttons[i + 1] : no;
            setExplicit(*buttons[i], up, down, nullptr, nullptr);
        }
        if (yes) setExplicit(*yes, buttons.back(), nullptr, nullptr, no);
        if (no) setExplicit(*no, buttons.back(), nullptr, yes, nullptr);
    }

    if (!_languagues.empty()) {
        engine::Object& first = *_languagues.front().Get();
        engine::ui::EventSystem* events = engine::ui::EventSystem::Current();
        if (events && first.transform.ChildCount() > 0)
            events->SetSelectedGameObject(&first.transform.GetChild(0)->GetObject());
    }
}

void LanguagesControllerWindow::OpenWindow() {
    _isOpen = true;
    if (engine::ui::ScrollRect* scroll = _scrollRect.Get()) scroll->SetVerticalNormalizedPosition(1.0f);
}

void LanguagesControllerWindow::CloseWindow() {
    _isOpen = false;
    // Forgotten so that the next opening starts tracking afresh, without scrolling for its first
    // selection.
    _selectedObject.Reset();
    eventCloseWindow.Invoke();
}

void LanguagesControllerWindow::changeLanguage(int id) {
    internalIndex = id;
    yesChangeLanguage(id);
}

void LanguagesControllerWindow::yesChangeLanguage(int id) {
    // From the first choice on, the stored language wins over the device's.
    if (engine::KeyValueStore::GetInt(LocalizationSettings::UseDefaultSystemLanguageKey, 0) == 0)
        engine::KeyValueStore::SetInt(LocalizationSettings::UseDefaultSystemLanguageKey, 1);
    // Must be stored before UpdateLaguage, which reads the choice back from the store.
    engine::KeyValueStore::SetInt(LocalizationSettings::SelectedLanguageKey, id);
    if (LanguageDatabase* database = LanguageDatabase::Instance())
        database->UpdateLaguage();
    else
        engine::Log::Warning("No LanguageDatabase to reload; the choice is stored for the next start.",
                             &GetObject());
    // Runs after the reload, so the new tables are in place for the texts, the rebuilt list and
    // finally the listeners of OnLenguajeChanged.
    if (TextTranslate* own = textOnScene.Get()) own->TranslateTexts();
    setWindow();
    OnLenguajeChanged.Invoke();
}

// Returns the position in the list, not the language id; with equal names the first match wins.
int LanguagesControllerWindow::GetLanguageIndex(const engine::Object* object) const {
    if (!object) return -1;
    for (std::size_t i = 0; i < _languagues.size(); ++i)
        if (const engine::Object* button = _languagues[i].Get(); button && button->name == object->name)
            return static_cast<int>(i);
    return -1;
}

void LanguagesControllerWindow::OnFrame() {
    if (_isOpen) FollowSelection();
}

void LanguagesControllerWindow::FollowSelection() {
    engine::ui::EventSystem* events = engine::ui::EventSystem::Current();
    engine::Object* selected = events ? events->CurrentSelectedGameObject() : nullptr;
    // A selection outside the language entries leaves the remembered one as it is.
    if (!selected || !selected->GetComponentInParent<LanguagesButton>()) return;
    // The first selection is remembered without scrolling, so the list stays where OpenWindow put
    // it.
    if (!_selectedObject) {
        _selectedObject = selected;
        return;
    }
    if (_selectedObject.Get() == selected) return;
    _selectedObject = selected;
    const int count = static_cast<int>(_languagues.size());
    const int position = GetLanguageIndex(selected);
    if (count <= 1 || position < 0) return; // one button: the list stays where it is
    // Scales the index to the range 1 down to 0: of 5 entries, index 1 gives 1 - 1/4 = 0.75 and
    // index 4 gives 0. A single entry would divide by zero, hence the check above.
    if (engine::ui::ScrollRect* scroll = _scrollRect.Get())
        scroll->SetVerticalNormalizedPosition(1.0f -
                                              static_cast<float>(position) / static_cast<float>(count - 1));
}

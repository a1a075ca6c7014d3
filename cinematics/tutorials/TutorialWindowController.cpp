/*
 * Runs a paged picture window on top of a session that holds the hero and listens for the press
 * that closes it. showWindow rewinds to page 0 and opens; HideWindow undoes that and is reached
 * from the close listener, from CloseWindow and when the component is switched off. The paging
 * methods only move index and leave the drawing to setUpImage.
 */
#include "cinematics/tutorials/TutorialWindowController.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "foundation/audio/AudioManagerController.h"
#include "foundation/core/GameData.h"
#include "foundation/faces/HubWorld.h"
#include "foundation/localization/TextTranslate.h"
#include "foundation/ui/UIFocus.h"
#include "foundation/ui/WindowManager.h"
#include "player/InputController.h"
#include <algorithm>
#include <string>

void TutorialWindowController::showWindow() {
    index = 0;
    // Drawn before the open check, so a second call on an open book turns it back to page 0
    // without holding the hero again.
    setUpImage();
    if (isItOpen) return;
    session.HoldHero();
    if (WindowManager* manager = windowUtilities.Get())
        session.ShowPanel(manager);
    else if (engine::Object* panel = window.Get())
        panel->SetActive(true);
    else
        engine::Log::Warning("TutorialWindowController has no window to show", &GetObject());
    isItOpen = true;
    std::shared_ptr<GameData> registry = gameData;
    if (!registry)
        if (HubWorld* hub = HubWorld::Current()) registry = hub->SharedGameData();
    InputController* input = registry ? registry->InputController() : nullptr;
    if (!input)
        if (HubWorld* hub = HubWorld::Current()) input = hub->GetInputController();
    // Without the input hub no interact press can close the book.
    if (!input) engine::Log::Warning("The picture book has no input hub to close it by", &GetObject());
    session.ListenToClose(input ? &input->ActionPerformed : nullptr, [this] { HideWindow(); });
}

void TutorialWindowController::HideWindow() {
    if (!isItOpen) return;
    // Cleared before the panel goes off: if that brings OnDeactivate back here, the guard above
    // ends the nested call.
    isItOpen = false;
    UIFocus::ClearSelection();
    index = 0;
    const WindowManager* manager = windowUtilities.Get();
    // Read before session.Close(), which may change the manager's state. If the manager was not
    // open, the panel is switched off directly below.
    const bool managerOpen = manager && manager->isItOpen;
    session.Close();
    if (!managerOpen)
        if (engine::Object* panel = window.Get()) panel->SetActive(false);
    // Opening leaves the map alone, but closing always hands the hero his own.
    session.GiveBackMap();
    UIFocus::ResetInputModule();
    engine::Log::Info("The picture book closes", &GetObject());
}

void TutorialWindowController::setUpImage() {
    const int count = PageCount();
    // With no pages this returns silently, as when OnCreate runs on an empty book.
    if (index < 0 || index >= count) {
        if (count > 0)
            engine::Log::Warning("The picture book has no page " + std::to_string(index), &GetObject());
        return;
    }
    const std::size_t page = static_cast<std::size_t>(index);
    if (engine::ui::Image* picture = TutorialContainer.Get()) picture->sprite = TutorialImages[page];
    // A page without its caption key keeps the last caption rather than reading past the list.
    if (TextTranslate* caption = textTranslate.Get(); caption && page < TutorialTextKeys.size()) {
        caption->ChangeKeyAt(0, TutorialTextKeys[page]);
        caption->TranslateTexts();
    }
}

void TutorialWindowController::NextImage() {
    if (AudioManagerController* audio = AudioManagerController::Instance()) audio->PlaySFX(PageSound);
    // With 3 pages, 2 goes to 0; with none, index stays 0.
    index = index + 1 < PageCount() ? index + 1 : 0;
    setUpImage();
}

void TutorialWindowController::PrevImage() {
    if (AudioManagerController* audio = AudioManagerController::Instance()) audio->PlaySFX(PageSound);
    // With 3 pages, 0 goes to 2. With none, PageCount() - 1 is -1 and std::max lifts it to 0.
    index = index - 1 >= 0 ? index - 1 : std::max(PageCount() - 1, 0);
    setUpImage();
}

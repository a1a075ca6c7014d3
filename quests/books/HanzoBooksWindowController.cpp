/*
 * Shows the pages of one book and holds the hero from OpenWindow until releaseDelay has passed
 * after CloseWindow. isItOpen keeps the opening and closing steps from running twice, and release
 * carries the delayed hand-back, which a reopening or a deactivation stops.
 */
#include "quests/books/HanzoBooksWindowController.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "foundation/audio/AudioManagerController.h"
#include "foundation/faces/HubHud.h"
#include "foundation/localization/TextTranslate.h"
#include "foundation/ui/UIFocus.h"
#include <cstddef>

namespace {

// Gives null for an index outside the list, so a list of three accepts 0 to 2 and refuses -1 and
// 3.
template <class T> const T* At(const std::vector<T>& list, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return nullptr;
    return &list[static_cast<std::size_t>(index)];
}

} // namespace

// idStoriesTexts is left out on purpose of the check: a book without words still has its pages.
bool HanzoBooksWindowController::HasBook(int bookID) const {
    return At(storyImages, bookID) && At(storiesTexts, bookID) && At(idChaptersTexts, bookID);
}

void HanzoBooksWindowController::ShowPages(int bookID) {
    if (!HasBook(bookID))
        engine::Log::Warning("HanzoBooksWindowController has no pages for book " + std::to_string(bookID),
                             &GetObject());
    const std::shared_ptr<engine::Sprite>* picture = At(storyImages, bookID);
    const std::shared_ptr<engine::Sprite>* text = At(storiesTexts, bookID);
    const std::string* title = At(idChaptersTexts, bookID);
    // A missing entry clears the image, so the previous book's picture does not stay on the page.
    if (engine::ui::Image* image = storyImage.Get()) image->sprite = picture ? *picture : nullptr;
    if (engine::ui::Image* image = storyText.Get()) image->sprite = text ? *text : nullptr;
    if (TextTranslate* chapter = textChapters.Get()) {
        chapter->ChangeKeyAt0(title ? *title : std::string());
        chapter->TranslateTexts();
    }
    if (TextTranslate* words = textStories.Get()) {
        const std::string* story = At(idStoriesTexts, bookID);
        words->ChangeKeyAt0(story ? *story : std::string());
        words->TranslateTexts();
    }
}

void HanzoBooksWindowController::OpenWindow(int bookID) {
    currentBookID = bookID;
    // A second opening turns the pages to the new book; the close input stays subscribed once.
    ShowPages(bookID);
    if (isItOpen) return;
    // A book reopened 0.3 seconds after a close would otherwise lose its hold at 0.5, when the
    // pending release frees the hero.
    release.Stop();
    session.HoldHero();
    if (HubHud* hub = HubHud::Current()) hub->DeactivatePauseWindowAndBag();
    session.ShowPanel(window.Get());
    session.ListenToClose([this] { CloseWindow(); });
    isItOpen = true;
    engine::Log::Info("The book " + std::to_string(bookID) + " is open");
}

void HanzoBooksWindowController::CloseWindow() {
    if (!isItOpen) return;
    isItOpen = false;
    if (AudioManagerController* audio = AudioManagerController::Instance()) audio->PlaySFX(CloseSound);
    // The panel goes now, but the hero stays held until ReleaseLater frees him.
    session.CloseKeepingHero();
    if (HubHud* hub = HubHud::Current()) hub->ActivatePauseWindowAndBag();
    engine::Log::Info("The book closed");
    release = StartRoutine(ReleaseLater());
}

engine::Routine HanzoBooksWindowController::ReleaseLater() {
    co_await engine::WaitForSeconds{releaseDelay};
    session.ReleaseHero();
    session.GiveBackMap();
    UIFocus::ResetInputModule();
}

void HanzoBooksWindowController::OnDeactivate() {
    // No routine can run on an inactive object, so everything goes back at once.
    release.Stop();
    if (isItOpen) {
        isItOpen = false;
        if (HubHud* hub = HubHud::Current()) hub->ActivatePauseWindowAndBag();
    }
    // Needed even when the book is already closed: if the delay was still running, the hero is
    // still held and the stopped routine can no longer free him.
    session.Close();
}

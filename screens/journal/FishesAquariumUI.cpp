#include "screens/journal/FishesAquariumUI.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "foundation/audio/AudioManagerController.h"
#include "foundation/faces/HubHud.h"
#include "foundation/ui/UIFocus.h"
#include "foundation/ui/WindowManager.h"
#include <string>

void FishesAquariumUI::ShowPage(int index) {
    for (std::size_t i = 0; i < pages.size(); ++i)
        if (engine::Object* page = pages[i].Get()) page->SetActive(static_cast<int>(i) == index);
    currentPageIndex = index;
    if (engine::ui::Text* number = textPageNumber.Get()) number->text = std::to_string(index + 1);
}

void FishesAquariumUI::OpenWindow() {
    if (isItOpen) return;
    release.Stop();
    if (HubHud* hub = HubHud::Current()) hub->DeactivatePauseWindowAndBag();
    ShowPage(0);
    session.Open(window.Get(), [this] { CloseWindow(); });
    isItOpen = true;
    engine::Log::Info(GetObject().name + " opened on page 1 of " + std::to_string(pages.size()),
                      &GetObject());
}

void FishesAquariumUI::NextPage() {
    if (currentPageIndex + 1 >= static_cast<int>(pages.size())) return;
    ShowPage(currentPageIndex + 1);
    engine::Log::Info(GetObject().name + " shows page " + std::to_string(currentPageIndex + 1), &GetObject());
}

void FishesAquariumUI::PreviousPage() {
    if (currentPageIndex > 0) ShowPage(currentPageIndex - 1);
}

void FishesAquariumUI::CloseWindow() {
    if (!isItOpen) return;
    isItOpen = false;
    if (AudioManagerController* sound = AudioManagerController::Instance())
        sound->PlaySFX("UI_MENU_EXTIENDE_01");
    session.StopListening();
    engine::Log::Info(GetObject().name + " closed", &GetObject());
    session.ClosePanel();
    for (const engine::Ref<engine::Object>& page : pages)
        if (engine::Object* shown = page.Get()) shown->SetActive(false);
    if (HubHud* hub = HubHud::Current()) hub->ActivatePauseWindowAndBag();
    // The press that closed the viewer must not reach the hero; an object on its way out frees him
    // at once.
    if (GetObject().ActiveInHierarchy()) {
        release = StartRoutine(ReleaseLater());
        return;
    }
    session.Close();
    session.GiveBackMap();
}

engine::Routine FishesAquariumUI::ReleaseLater() {
    co_await engine::WaitForSeconds{ReleaseDelaySeconds};
    session.Close();
    session.GiveBackMap();
    UIFocus::ResetInputModule();
}

void FishesAquariumUI::OnDeactivate() {
    // A routine does not outlive its object: give everything back now.
    if (isItOpen) CloseWindow();
    release.Stop();
    session.Close();
}

/*
 * Takes what a window needs from the game through the current window links and records each part
 * separately: the hold, a map flag, the panel reference and the close subscription. Closing clears
 * the map flag and the panel reference as it goes, so a second Close, such as the destructor's
 * after an explicit one, switches no map and closes no panel.
 */
#include "foundation/ui/WindowSession.h"
#include "foundation/ui/UIFocus.h"
#include "foundation/ui/WindowLinks.h"
#include "foundation/ui/WindowManager.h"

void WindowSession::Open(WindowManager* window, std::function<void()> onCloseInput) {
    HoldHero();
    TakeInterfaceMap();
    ShowPanel(window);
    if (onCloseInput) ListenToClose(std::move(onCloseInput));
}

void WindowSession::HoldHero() {
    hold.Hold(WindowLinks::Current().Hero());
}

void WindowSession::TakeMap(std::string_view mapName) {
    WindowLinks::Current().SwitchCurActionMap(mapName);
    mapTaken = true;
}

void WindowSession::ShowPanel(WindowManager* window) {
    if (!window) return;
    panel = engine::Ref<WindowManager>(window);
    window->OpenWindow();
}

void WindowSession::ListenToClose(std::function<void()> onCloseInput) {
    closeInput = WindowLinks::Current().SubscribeCloseWindow(std::move(onCloseInput));
}

void WindowSession::ListenToClose(engine::Event<>* input, std::function<void()> onCloseInput) {
    // A null input still replaces the previous subscription, so the session stops listening to the
    // old one.
    closeInput = input ? input->Subscribe(std::move(onCloseInput)) : engine::Subscription{};
}

void WindowSession::Close() {
    CloseKeepingHero();
    ReleaseHero();
}

void WindowSession::CloseKeepingHero() {
    // Released first, so the close input cannot call back into a session that is already closing.
    closeInput.Release();
    ClosePanel();
    if (mapTaken) {
        mapTaken = false;
        WindowLinks::Current().SwitchCurActionMap("Player");
    }
}

void WindowSession::GiveBackMap() {
    mapTaken = false;
    WindowLinks::Current().SwitchCurActionMap("Player");
}

void WindowSession::HandControlBack() {
    WindowLinks::Current().SwitchCurActionMap("Player");
    UIFocus::ResetInputModule();
}

void WindowSession::ReleaseHero() {
    hold.Release();
}

void WindowSession::ClosePanel() {
    WindowManager* window = panel.Get();
    // Forgotten before CloseWindow runs, so a nested or later ClosePanel finds no panel.
    panel.Reset();
    // Closing a closed panel would show the HUD and hand the hero his map under another window.
    if (window && window->isItOpen) window->CloseWindow();
}

#pragma once
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "foundation/core/KeyHold.h"
#include <functional>
#include <string>
#include <string_view>

class WindowManager;

// What one open window has taken from the game: the hero under the window's key, the "UI" action
// map, its panel and a close input. Closing gives back exactly what is still taken, and so does the
// session's end, so no path out of a window leaves the hero held or the map switched.
class WindowSession {
public:
    explicit WindowSession(std::string_view heroKey) : hold(heroKey) {}
    ~WindowSession() { Close(); }
    WindowSession(const WindowSession&) = delete;
    WindowSession& operator=(const WindowSession&) = delete;

    // The usual open, in this order: the hold, the "UI" map, the panel (may be none) and, with a
    // handler, the hub's close-window input.
    void Open(WindowManager* panel, std::function<void()> onCloseInput = {});

    // The same steps one at a time, for windows that open over a sequence or take less. Taking a
    // step again is harmless: the hero holds a key once.
    void HoldHero();
    void TakeInterfaceMap() { TakeMap("UI"); }
    // Another action map than the interface's, for windows that steer the world under them.
    void TakeMap(std::string_view mapName);
    void ShowPanel(WindowManager* panel);
    // The hub's close-window input; nothing when there is no input hub.
    void ListenToClose(std::function<void()> onCloseInput);
    // Another input that closes this window (none: nothing).
    void ListenToClose(engine::Event<>* input, std::function<void()> onCloseInput);

    // Gives back what is still taken: the close input, the panel, the "Player" map, then the hold.
    void Close();
    // The same without the hold, for windows that free the hero a moment after they close.
    void CloseKeepingHero();
    void ReleaseHero();
    void StopListening() { closeInput.Release(); }
    // The panel alone, while the rest stays taken.
    void ClosePanel();
    // The window that follows takes the "UI" map over, so closing leaves it as it is.
    void HandOverMap() { mapTaken = false; }
    // The "Player" map back whether this session took it or not, for windows that close from the
    // hero map too or give it back after another window.
    void GiveBackMap();
    // Control back to the hero after a window no session of the caller's held: the "Player" map,
    // and the interface's input module reset, so no pending pointer or navigation event carries
    // over and gamepad focus starts afresh.
    static void HandControlBack();

    const std::string& Key() const { return hold.Key(); }
    bool IsHeroHeld() const { return hold.IsHeld(); }
    bool HasInterfaceMap() const { return mapTaken; }

private:
    KeyHold hold; // on the hero of the window links
    bool mapTaken = false;
    engine::Ref<WindowManager> panel; // shown by this session; closed only while still open
    engine::Subscription closeInput;
};

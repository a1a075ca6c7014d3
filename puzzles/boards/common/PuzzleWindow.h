#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/ui/WindowSession.h"
#include <functional>
#include <string_view>

namespace engine {
class SpriteRenderer;
}
class InputController;

// The big-screen window of a board room, as every room controller repeats it: the hero held under
// the room's key, the menus and touch controls switched for the board, and the room's close
// operation bound to the close-puzzle input. The board keeps the "Player" map, since the pointers
// act on the action button, which is raised only there.
class PuzzleWindow {
public:
    enum class Menus { PauseAndBag, MainCanvas };

    explicit PuzzleWindow(std::string_view heroKey, Menus menus = Menus::PauseAndBag)
        : session(heroKey), menus(menus) {}

    // The magnifying glass is in use: boards refuse to open.
    static bool GlassInUse();
    // The hub's input hub; null when there is none.
    static InputController* Input();

    // What an opening takes besides showing the board: the hold, the menus, the touch set, and the
    // close binding (one, however often the room opens). Without a close operation the board can
    // only be left by a solve.
    void Open(std::function<void()> closeOperation);
    // The same for a board opened by the final battle, with the touch set that has no close button.
    void OpenWithoutClose(std::function<void()> closeOperation);
    // Unbinds the close input and gives the menus and the touch set back; the hold stays.
    void Close();

    void Hold() { session.HoldHero(); }
    // One release ends every hold the room made under its key.
    void Release() { session.ReleaseHero(); }
    bool HoldsHero() const { return session.IsHeroHeld(); }

    // When a board room's scene goes: no close listener survives it, whoever added it.
    static void ClearCloseListeners();

    // Fades the renderer's alpha from initialValue towards endValue over time seconds of frames; the
    // last frame may pass endValue by its share, as the rooms have always faded.
    static engine::Routine FadeAlpha(engine::Ref<engine::SpriteRenderer> rend, float initialValue,
                                     float endValue, float time);
    static void SetAlpha(engine::SpriteRenderer* rend, float alpha);

    // A board index in 0..count-1 drawn again while it equals last; draw(count) gives one in 0..count-1.
    static int RedrawUntilDifferent(int last, int count, const std::function<int(int)>& draw);

private:
    void TakeMenus(std::function<void()> closeOperation);

    WindowSession session;
    Menus menus;
    bool menusTaken = false;
};

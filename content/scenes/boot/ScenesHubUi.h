#pragma once

namespace engine {
class Object;
}
class GameController;

namespace content {

// The hub's screens, built into its canvas. The dialogue box: a portrait, the speaker's name plate,
// the typed line and the next arrow, along the bottom of the screen.
void AddDialogueBox(engine::Object& hubObject, engine::Object& canvas, GameController& hub);
// The HUD in the top right corner: the hearts counter and the day clock.
void AddHud(engine::Object& mainCanves, GameController& hub);
// The bag, the map and the journal: framed, titled windows that hold the hero and close as the
// full windows will; the map already shows its zone pages. One stack with the pause menu.
void AddGameWindows(engine::Object& hubObject, engine::Object& canvas, GameController& hub);
// The pause menu: back to the game or to the title, and the two volumes.
void AddPauseWindow(engine::Object& hubObject, engine::Object& canvas, GameController& hub);

} // namespace content

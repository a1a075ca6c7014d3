#pragma once

namespace engine {
class Object;
}
class GameController;

namespace content {

inline constexpr const char* BackstoryPicturesPath = "Cinematics/Backstory";
inline constexpr const char* HeartsPicturesPath = "Cinematics/HeartsExplanation";

// The hub's still-picture player, full screen over the game, and the picture book window that the
// book in Zad's house opens.
void AddPictureWindows(engine::Object& hubObject, engine::Object& canvas, GameController& hub);

} // namespace content

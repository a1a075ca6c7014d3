#pragma once

namespace engine {
class Runtime;
}

namespace content {

inline constexpr const char* DefaultSavedataPath = "Data/DefaultSavedata";
inline constexpr int TitleSlotCount = 3;

// Registers the title scene (intro cards, menu, save slots, name and erase windows) over any
// earlier builder of that name, with the new-game template it needs when the pack holds none yet.
// The slot cards count levels on the tower's floors the tower hub registers.
void RegisterTitleScene(engine::Runtime& runtime);

} // namespace content

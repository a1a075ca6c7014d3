#pragma once

namespace engine {
class Runtime;
class Scene;
} // namespace engine

// The lake's library, a room of shelves behind a door on the lake's north shore; the owl's track
// plays there while his cutscene is pending.
namespace content {

inline constexpr const char* LakeLibraryScene = "000_Lake_Library";

void RegisterLakeLibrary(engine::Runtime& runtime);
// The library's door on the lake's shore; the lake's builder calls it.
void AddLakeLibraryDoor(engine::Scene& lake);

} // namespace content

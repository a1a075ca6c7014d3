#pragma once

namespace engine {
class Runtime;
}

namespace content {

inline constexpr const char* ResetScene = "000_iniScene";
inline constexpr const char* SplashScene = "000_SplashControls";
inline constexpr const char* TitleScene = "000_CinematicMenu";

// Registers the scenes of the boot road: the reset scene, the loading splash (which brings the
// persistent hub and hero) and the title, with the shared data assets they use.
void RegisterBootScenes(engine::Runtime& runtime);

} // namespace content

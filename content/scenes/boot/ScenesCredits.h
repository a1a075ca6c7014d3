#pragma once

namespace engine {
class Runtime;
}

namespace content {

inline constexpr const char* CreditsScene = "002_Credits";
inline constexpr const char* CreditsTextPath = "Text/Credits";

// Registers the credits scene, reached from the title's Credits button and after the final battle,
// with its text file.
void RegisterCreditsScene(engine::Runtime& runtime);

} // namespace content

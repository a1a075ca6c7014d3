#pragma once
#include "engine/core/Component.h"
#include <memory>

namespace engine {
class Sprite;
}

// The elephant's three lines in her rain-song scene, opened and closed by the track's signals.
class DorothyCutsceneDialogs final : public engine::Component {
public:
    static constexpr const char* SpeakerId = "NPC_ELEPHANT_01";
    static constexpr const char* FirstLine = "Elephant_RainSongTutorial_02";
    static constexpr const char* ThirdLine = "Elephant_RainSongTutorial_03";

    std::shared_ptr<engine::Sprite> headSprite;

    void RunDialog();
    // The same line as the first: the scene's second signal repeats it.
    void RunDialog2();
    void RunDialog3();
    void CloseDialog();
};

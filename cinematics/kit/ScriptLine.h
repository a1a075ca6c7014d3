#pragma once
#include <memory>
#include <string>

namespace engine {
class Sprite;
}

// One line a cutscene or a tutorial says through the hub's dialogue box.
struct ScriptLine {
    std::shared_ptr<engine::Sprite> head; // the speaker's portrait; may be none
    std::string speakerId;                // name id, e.g. "NPC_OWL_01"
    std::string key;                      // localisation key of the text
};

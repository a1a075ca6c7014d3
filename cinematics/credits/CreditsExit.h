#pragma once

namespace engine {
class Object;
}

// Where both credit rolls go once they end: the forest after the last battle, the title otherwise.
class CreditsExit {
public:
    static bool LeadsToForest();
    // Stops the music and changes scene; a warning on `from` when there is nothing to change scenes by.
    static void Leave(engine::Object& from);
};

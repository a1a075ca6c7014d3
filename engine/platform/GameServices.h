#pragma once
#include <memory>

namespace engine {

class IGameServices;

// The installed game-service back-end. Until one is installed, a LocalGameServices serves.
class GameServices {
public:
    static IGameServices& Installed();
    // Replaces the back-end; answers the old one still owed are dropped. None goes back to the default.
    static void Install(std::unique_ptr<IGameServices> backEnd);
};

} // namespace engine

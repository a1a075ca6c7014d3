#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include <memory>

class GameData;
class WindowManager;

// Lets the close-window input action close one window: armed on every open of the window, it
// fires once and disarms.
class CloseUIWindow final : public engine::Component {
public:
    enum class TypeOfActionMap { UI = 0, Player = 1 };

    std::shared_ptr<GameData> _gameData; // the registry that holds the input hub
    engine::Ref<WindowManager> _windowManager;
    TypeOfActionMap _typeOfActionMap = TypeOfActionMap::UI; // the map chosen when the action arrives
    bool isActionRegistered = false;

    void WindowOpen();
    void CloseWindow();

private:
    engine::Subscription closeAction; // released on firing and on destruction
};

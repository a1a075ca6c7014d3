#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include <string>
#include <vector>

namespace engine {
class Object;
}

// Switches an object between named sets of shown and hidden child objects (closed and open looks).
class Configurator : public engine::Component {
public:
    class WindowConfiguration {
    public:
        std::string configID;
        std::vector<engine::Ref<engine::Object>> objectsToEnable;
        std::vector<engine::Ref<engine::Object>> objectsToDisable;

        // Shows first, then hides, so an object in both lists ends hidden.
        void Select();
    };

    std::vector<WindowConfiguration> windowConfigurations;
    // Index into windowConfigurations of the applied one; -1 until the first selection.
    int currentLoadedConfiguration = -1;

    // The first configuration with exactly this id, unless it is the one already applied.
    void SelectConfiguration(const std::string& id);
    // "" (logged) while no configuration has been applied.
    std::string CurrentConfigId() const;
};

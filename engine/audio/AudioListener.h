#pragma once
#include "engine/core/Component.h"

namespace engine {

// The ears of the scene. One should be active; with several, the first activated one hears.
class AudioListener final : public Component {
public:
    // The listener that hears now, or null.
    static AudioListener* Current();

protected:
    void OnActivate() override;
};

} // namespace engine

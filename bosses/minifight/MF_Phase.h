#pragma once
#include "engine/core/Component.h"

// One attack of the mini fight. The fight begins it; it runs on its own and, when done, ends
// through the base EndPhase, which tells the fight to go on.
class MF_Phase : public engine::Component {
public:
    virtual void BeginPhase() {}
    virtual void StopPhase() {}
    virtual void EndPhase();
};

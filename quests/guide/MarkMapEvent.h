#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include <string>

// After some of the guide's talks the world map opens by itself to show the places she spoke of.
class MarkMapEvent final : public engine::Component {
public:
    std::string coronyaEventIndexMarkers1; // the talk that shows the first set
    std::string coronyaEventIndexMarkers2; // the pending id after which the second set shows

    void RunMarkEvent(const std::string& index);
    void runvn() { RunMarkEvent("08"); }

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    engine::Subscription messageEnded;
};

#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include <string>

class TimeController;

// Day and night music of a scene: the first key from firstTrackHour, the second from
// secondTrackHour, cross-faded as those hours strike. In always-night mode only the second plays.
class ChangeTrackOnTime final : public engine::Component {
public:
    int firstTrackHour = 6;
    std::string firstTrackKey;
    int secondTrackHour = 20;
    std::string secondTrackKey;
    engine::Ref<TimeController> timeController; // the hub's clock, taken at start
    bool eventSuscribed = false;

    void ChangeTrack(int hour);

protected:
    void OnStart() override;
    // Follows the hour from its start until deactivated, and not again after that.
    void OnDeactivate() override;

private:
    void Play(const std::string& key, bool instant) const;

    engine::Subscription hourChanged;
};

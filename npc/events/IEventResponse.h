#pragma once

// A component that answers an hour window of its object (NPC_EventsController): acting while the
// window is open, resetting while it is closed. Calls repeat at every hour; each keeps its own state.
class IEventResponse {
public:
    virtual ~IEventResponse() = default;
    virtual void setInitialState(bool isItOriginal) = 0;
    virtual void OnAction() = 0;
    virtual void OnResetAction() = 0;
};

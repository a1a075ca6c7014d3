#pragma once

namespace engine {

class Runtime;

// An engine service stepped by the main loop (physics, animation, tweens, input, rendering).
// One instance of each type per runtime, made on first use.
class System {
public:
    explicit System(Runtime& runtime) : runtime(runtime) {}
    virtual ~System() = default;
    System(const System&) = delete;
    System& operator=(const System&) = delete;

    // Systems with a lower order run first within each pass.
    virtual int Order() const { return 0; }

    virtual void OnInput() {}       // start of the frame, before physics
    virtual void OnPhysicsStep() {} // after the components' physics-step calls
    virtual void OnFrame() {}       // after the components' frame calls and the routines
    virtual void OnLateFrame() {}   // after the components' late frame calls
    virtual void OnRender() {}      // draws the frame
    virtual void OnEndOfFrame() {}  // after end-of-frame routines, destruction and scene operations

protected:
    Runtime& runtime;
};

} // namespace engine

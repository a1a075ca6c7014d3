#pragma once
#include <array>
#include <optional>

// The bat room's echoes without the scene: which way a woken stone echoes, how long an echo or a
// lit receiver lingers after the last sound, and the once-only opening of each chamber.
class BatEcho {
public:
    // The emitters of a stone in their order: up, down, left, right.
    enum class Side { Up = 0, Down = 1, Left = 2, Right = 3 };
    using Emitters = std::array<bool, 4>;

    static constexpr float SideThreshold = 0.6f;
    static constexpr float DefaultLinger = 1.0f;

    BatEcho() = delete;

    // The emitter a stone keeps shut when sound from `sender` (its position and right axis) hits it
    // at `hit`: the one facing back towards the sender. None when the stone sits level with the
    // sender within the threshold, which wakes nothing.
    static std::optional<Side> Excepted(float senderX, float senderY, float rightX, float rightY, float hitX,
                                        float hitY);
    // All four on, then the excepted one off again.
    static Emitters Open(std::optional<Side> except);

    // Counts down from each hit; true once it has run out (below zero), when the echo falls silent or
    // the receiver goes dark.
    class Linger {
    public:
        explicit Linger(float seconds = DefaultLinger) : seconds(seconds) {}
        void Hit() {
            left = seconds;
            active = true;
        }
        bool Tick(float delta) {
            if (!active) return false;
            left -= delta;
            if (left >= 0.0f) return false;
            active = false;
            return true;
        }
        bool Active() const { return active; }

    private:
        float seconds;
        float left = 0.0f;
        bool active = false;
    };

    // A chamber opens the first time both of its receivers are lit together, and never again.
    class Chamber {
    public:
        bool Check(bool leftLit, bool rightLit) {
            if (completed || !leftLit || !rightLit) return false;
            completed = true;
            return true;
        }
        bool Completed() const { return completed; }

    private:
        bool completed = false;
    };
};

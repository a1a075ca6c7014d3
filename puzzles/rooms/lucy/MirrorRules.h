#pragma once
#include "engine/core/Vector2.h"
#include <functional>
#include <vector>

// How the dark double and the hero move as a pair: the double walks against the hero's movement, and
// short probes around either of them stop the hero before one of the pair walks into a wall, so a
// blocked double never lets the hero walk on alone. Pulling blocks share their friction across the pair.
class MirrorRules final {
public:
    enum class Probe { Upper, Lower, Right, Left };

    // Where the probes start around a walker. The defaults suit a walker whose body stays inside them;
    // a bigger body needs the rays to start beyond its edges, or it touches a wall before they see it.
    struct Shape {
        float lift = 0.06f;      // the probes are centred this far above the walker's place
        float vertical = 0.15f;  // the upper and lower rays start this far above and below that centre
        float spread = 0.2f;     // ... and try again this far to each side
        float side = 0.25f;      // the side rays start this far out and look back towards the walker
        float sideSpread = 0.0f; // a tall body: the side rays try again this far above and below
        float length = 0.1f;
    };

    struct Ray {
        engine::Vector2 origin;
        engine::Vector2 direction;
        float length = 0.1f;
    };
    // What a ray met: nothing, or a collider with its tag and trigger flag.
    struct Hit {
        bool collider = false;
        bool taggedPlayer = false;
        bool trigger = false;
    };

    // The double's movement for the hero's: both components turned round.
    static engine::Vector2 Mirrored(engine::Vector2 heroMovement) { return -heroMovement; }

    // A probe's rays from an object at `at`, in the order they are tried.
    static std::vector<Ray> Rays(Probe probe, engine::Vector2 at, const Shape& shape);
    static std::vector<Ray> Rays(Probe probe, engine::Vector2 at);
    // Whether a probe matters for the hero's direction `d`: the one ahead of the walker. The double
    // walks the other way, so its probes count for the opposite direction.
    static bool Counts(Probe probe, engine::Vector2 d, bool onDouble);
    // A hit stops the pair when it is a solid collider that is not a walker of the pair.
    static bool Blocks(const Hit& hit) { return hit.collider && !hit.taggedPlayer && !hit.trigger; }
    // Everything a ray meets, nearest first.
    using Cast = std::function<std::vector<Hit>(const Ray&)>;
    // A probe's verdict: its rays are tried in order until one meets a solid collider. The walkers'
    // own bodies and the triggers on the floor (switches, gates) are looked through, so a switch under
    // a ray never hides the wall behind it.
    static bool ProbeBlocks(Probe probe, engine::Vector2 at, const Cast& cast, const Shape& shape);
    static bool ProbeBlocks(Probe probe, engine::Vector2 at, const Cast& cast);
    // Whether any counting probe around `at` stops the hero walking in direction `d`.
    static bool Stopped(engine::Vector2 at, engine::Vector2 d, bool onDouble, const Cast& cast,
                        const Shape& shape);
    static bool Stopped(engine::Vector2 at, engine::Vector2 d, bool onDouble, const Cast& cast);

    // The friction the pair walks with while one of them pulls a block. While the double pulls one, the
    // hero takes that block's speed factor and may not grab one himself; while he pulls his own he
    // keeps its factor; otherwise he walks freely. The double takes the factor of the hero's block.
    struct Coupling {
        float heroFriction = 1.0f;
        bool heroPushEnabled = true;
        bool doubleFrictionSet = false;
        float doubleFriction = 1.0f;
    };
    struct Held {
        bool holds = false;
        float speedFactor = 1.0f; // the block's 1 - friction
    };
    static Coupling Couple(Held heroBlock, Held doubleBlock);
};

/*
 * Works out from positions and directions alone whether the pair must stop and how pulled blocks
 * slow it; the world is reached just through the Cast function handed in. Stopped picks the probes
 * ahead of the walker with Counts, and ProbeBlocks casts the rays that Rays lays out for each.
 */
#include "puzzles/rooms/lucy/MirrorRules.h"

std::vector<MirrorRules::Ray> MirrorRules::Rays(Probe probe, engine::Vector2 at, const Shape& shape) {
    const float c = at.y + shape.lift;
    const float length = shape.length;
    switch (probe) {
    case Probe::Upper:
    case Probe::Lower: {
        const bool up = probe == Probe::Upper;
        // With the default shape and a walker at (2, 3), the centre is 3.06 high; the upper rays
        // start at 3.21 and reach 3.31, at x 2, 2.2 and 1.8.
        const float y = up ? c + shape.vertical : c - shape.vertical;
        const engine::Vector2 direction{0.0f, up ? 1.0f : -1.0f};
        return {{{at.x, y}, direction, length},
                {{at.x + shape.spread, y}, direction, length},
                {{at.x - shape.spread, y}, direction, length}};
    }
    case Probe::Right:
    case Probe::Left: {
        const bool right = probe == Probe::Right;
        const float x = right ? at.x + shape.side : at.x - shape.side;
        // Side rays point inwards: for a walker at x 2 the right one runs from 2.25 back to 2.15.
        const engine::Vector2 direction{right ? -1.0f : 1.0f, 0.0f};
        if (shape.sideSpread <= 0.0f) return {{{x, c}, direction, length}};
        return {{{x, c}, direction, length},
                {{x, c + shape.sideSpread}, direction, length},
                {{x, c - shape.sideSpread}, direction, length}};
    }
    }
    return {};
}

bool MirrorRules::Counts(Probe probe, engine::Vector2 d, bool onDouble) {
    // With the hero heading right, (1, 0) becomes (-1, 0) and the double's left probe counts. A
    // zero direction matches no probe, and a diagonal matches two.
    if (onDouble) d = -d;
    switch (probe) {
    case Probe::Upper:
        return d.y > 0.0f;
    case Probe::Lower:
        return d.y < 0.0f;
    case Probe::Right:
        return d.x > 0.0f;
    case Probe::Left:
        return d.x < 0.0f;
    }
    return false;
}

bool MirrorRules::ProbeBlocks(Probe probe, engine::Vector2 at, const Cast& cast, const Shape& shape) {
    if (!cast) return false;
    for (const Ray& ray : Rays(probe, at, shape))
        for (const Hit& hit : cast(ray))
            if (Blocks(hit)) return true;
    return false;
}

bool MirrorRules::Stopped(engine::Vector2 at, engine::Vector2 d, bool onDouble, const Cast& cast,
                          const Shape& shape) {
    bool stopped = false;
    for (Probe probe : {Probe::Upper, Probe::Lower, Probe::Right, Probe::Left})
        if (Counts(probe, d, onDouble) && ProbeBlocks(probe, at, cast, shape)) stopped = true;
    return stopped;
}

MirrorRules::Coupling MirrorRules::Couple(Held heroBlock, Held doubleBlock) {
    Coupling coupling;
    // The double's block wins for the hero. If the double's factor is 0.5 and the hero's 0.8, the
    // hero walks at 0.5 with his push off, and the double at 0.8.
    if (doubleBlock.holds) {
        coupling.heroPushEnabled = false;
        coupling.heroFriction = doubleBlock.speedFactor;
    } else if (heroBlock.holds) {
        coupling.heroFriction = heroBlock.speedFactor;
    }
    if (heroBlock.holds) {
        coupling.doubleFrictionSet = true;
        coupling.doubleFriction = heroBlock.speedFactor;
    }
    return coupling;
}

std::vector<MirrorRules::Ray> MirrorRules::Rays(Probe probe, engine::Vector2 at) {
    return Rays(probe, at, Shape{});
}

bool MirrorRules::ProbeBlocks(Probe probe, engine::Vector2 at, const Cast& cast) {
    return ProbeBlocks(probe, at, cast, Shape{});
}

bool MirrorRules::Stopped(engine::Vector2 at, engine::Vector2 d, bool onDouble, const Cast& cast) {
    return Stopped(at, d, onDouble, cast, Shape{});
}

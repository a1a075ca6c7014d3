/*
 * Runs a chain of laser emitters as doubly linked nodes: laserFront is the emitter fed, laserBack
 * the feeder. Frame links an emitter to the one its beam hits, while SwitchOffFront, BeginTurn and
 * Deactivate undo links. Changes reach only the direct neighbour, so a cut travels on as each
 * later emitter runs its own Frame.
 */
#include "puzzles/boards/unicorn/UnicornLaserRules.h"

namespace UnicornLaserRules {

void Start(LaserLink& self) {
    self.enabled = self.isStartLaser;
}

// Clears both ends of the link. The emitter put out keeps its own laserFront until its next Frame,
// where FeedCheck finds no feeder and passes the darkness on.
LaserLink* SwitchOffFront(LaserLink& self) {
    LaserLink* front = self.laserFront;
    if (!front) return nullptr;
    front->laserBack = nullptr;
    front->enabled = false;
    self.laserFront = nullptr;
    return front;
}

namespace {

// An emitter nobody feeds (and that is no start) goes dark, and the one it fed with it.
void FeedCheck(LaserLink& self, FrameResult& result) {
    if (self.laserBack || self.isStartLaser) return;
    self.enabled = false;
    result.putOut = SwitchOffFront(self);
}

} // namespace

FrameResult Frame(LaserLink& self, LaserHit hit) {
    FrameResult result;
    if (!self.enabled || self.isInteracting) {
        result.clearBeam = true;
        FeedCheck(self, result);
        return result;
    }
    if (hit.kind == LaserHit::Kind::Nothing) return result; // the beam keeps its last end
    result.reachedGoal = hit.kind == LaserHit::Kind::Goal;
    result.drawBeam = true;
    if (self.laserFront) return result;
    if (hit.kind == LaserHit::Kind::Emitter && hit.emitter && hit.emitter != &self) {
        LaserLink& next = *hit.emitter;
        // Refusing an emitter that already feeds another stops a beam from closing the chain into
        // a loop: with A feeding B, B's beam cannot take A.
        if (next.isStartLaser || next.laserFront) return result;
        // An emitter already fed by another keeps its feeder.
        if (next.laserBack && next.laserBack != &self) return result;
        self.laserFront = &next;
        next.laserBack = &self;
        next.enabled = true;
        result.lit = &next;
    }
    FeedCheck(self, result);
    return result;
}

bool BeginTurn(LaserLink& self, LaserLink*& putOut) {
    putOut = nullptr;
    if (self.isInteracting) return false;
    self.isInteracting = true;
    putOut = SwitchOffFront(self);
    return true;
}

void EndTurn(LaserLink& self) {
    self.isInteracting = false;
    self.laserFront = nullptr;
}

LaserLink* Deactivate(LaserLink& self) {
    self.isInteracting = false;
    if (self.isStartLaser || !self.laserBack || self.laserBack->isStartLaser) return nullptr;
    LaserLink* putOut = SwitchOffFront(self);
    if (self.laserBack && self.laserBack->laserFront == &self) self.laserBack->laserFront = nullptr;
    self.laserBack = nullptr;
    self.enabled = false;
    return putOut;
}

// A null link counts as unlit, and a count of zero gives true.
bool AllLit(const LaserLink* const* links, int count) {
    for (int i = 0; i < count; ++i)
        if (!links[i] || !links[i]->enabled) return false;
    return true;
}

} // namespace UnicornLaserRules

/*
 * Turns the collisions of one emitter into waking stones and lighting receivers, and later into
 * silencing them. Each hit renews a countdown kept for that target, and the late frame runs the
 * countdowns and switches off whatever has run out.
 */
#include "puzzles/rooms/bat/SoundParticlesCollision.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "puzzles/rooms/bat/SoundEmitterPuzzle.h"
#include "puzzles/rooms/bat/SoundReceiver.h"
#include <algorithm>

void SoundParticlesCollision::OnStart() {
    particle = engine::Ref<engine::ParticleSystem>(GetObject().GetComponent<engine::ParticleSystem>());
}

// One entry per target: a repeated hit rearms the countdown already there instead of adding a
// second one.
template <class T>
void SoundParticlesCollision::Refresh(std::vector<Heard<T>>& heard, T& target, float seconds) {
    for (Heard<T>& h : heard)
        if (h.target.Get() == &target) {
            h.linger.Hit();
            return;
        }
    heard.push_back({engine::Ref<T>(&target), BatEcho::Linger(seconds)});
    // A new Linger is inactive and its Tick would never report the end, so the entry must be hit
    // once to start counting.
    heard.back().linger.Hit();
}

void SoundParticlesCollision::OnParticleCollision(engine::Object& other) {
    emitter = engine::Ref<SoundEmitterPuzzle>(other.GetComponent<SoundEmitterPuzzle>());
    // Both references are replaced on each hit, so striking something that is neither stone nor
    // receiver clears them.
    reciever = engine::Ref<SoundReceiver>(other.GetComponent<SoundReceiver>());
    // The receiver is tested first; an object carrying both components is handled as a receiver
    // and its echo is left alone.
    if (SoundReceiver* receiver = reciever.Get()) {
        receiver->ActivateReceiver();
        Refresh(receivers, *receiver, timeToTurnOffEmitter);
        return;
    }
    SoundEmitterPuzzle* stone = emitter.Get();
    if (!stone) return;
    const engine::Object* sender = GetObject().Parent();
    const engine::Transform& from = sender ? sender->transform : GetTransform();
    const engine::Vector3 p = from.Position();
    const engine::Vector3 right = from.Right();
    const engine::Vector3 hit = other.transform.Position();
    if (const std::optional<BatEcho::Side> except =
            BatEcho::Excepted(p.x, p.y, right.x, right.y, hit.x, hit.y))
        stone->Activate(except);
    // Activate does nothing on a stone already echoing, so it is this renewal that keeps the echo
    // alive while the sound goes on. With 1 second to linger, a hit every 0.1 seconds never lets
    // it run out.
    Refresh(stones, *stone, timeToTurnOffEmitter);
}

void SoundParticlesCollision::OnLateFrame() {
    const float delta = engine::Time::DeltaTime();
    std::erase_if(stones, [delta](Heard<SoundEmitterPuzzle>& h) {
        SoundEmitterPuzzle* stone = h.target.Get();
        // A target that no longer exists is dropped without waiting for its countdown.
        if (!stone) return true;
        if (!h.linger.Tick(delta)) return false;
        stone->DeactivateEmitter();
        return true;
    });
    std::erase_if(receivers, [delta](Heard<SoundReceiver>& h) {
        SoundReceiver* receiver = h.target.Get();
        if (!receiver) return true;
        if (!h.linger.Tick(delta)) return false;
        receiver->isActivated = false;
        return true;
    });
    // The last-hit references outlive the hit and are cleared when no countdown of their kind is
    // left.
    if (emitter && stones.empty()) emitter = {};
    if (reciever && receivers.empty()) reciever = {};
}

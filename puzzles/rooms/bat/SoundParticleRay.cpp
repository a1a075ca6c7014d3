/*
 * Casts a ray each frame while the emitter on this object is emitting, and takes the first solid
 * thing as the end of the sound. That distance becomes the reach, the object hit is reported to
 * the emitter at intervals, and the pulses are spread along the same stretch. Silence resets it
 * all.
 */
#include "puzzles/rooms/bat/SoundParticleRay.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/ParticleSystem.h"
#include <cmath>

namespace {

// Walks up from the object through its parents, so the root itself counts as under it; a null root
// matches nothing.
bool IsUnder(const engine::Object& object, const engine::Object* root) {
    for (const engine::Object* o = &object; o; o = o->Parent())
        if (o == root) return true;
    return false;
}

} // namespace

void SoundParticleRay::OnFrame() {
    engine::ParticleSystem* emitter = GetObject().GetComponent<engine::ParticleSystem>();
    if (!emitter || !emitter->IsEmitting()) {
        reach = 0.0f;
        travelled = 0.0f;
        sinceHit = hitInterval; // the first sound out reaches at once
        ShowPulses(false);
        return;
    }
    const engine::Object* stone = GetObject().Parent();
    const engine::Transform& from = stone ? stone->transform : GetTransform();
    const engine::Vector3 right = from.Right();
    const engine::Vector3 up = from.Up();
    // Turns the local direction into a world one. For a stone turned a quarter counterclockwise,
    // right is (0, 1) and up is (-1, 0), so direction (0, 1) becomes (-1, 0).
    engine::Vector2 way{right.x * direction.x + up.x * direction.y,
                        right.y * direction.x + up.y * direction.y};
    way = way.Normalized();
    const engine::Vector3 origin = from.Position();
    engine::Object* hit = nullptr;
    reach = range;
    // The hero, the stone itself and the trigger areas let sound through.
    for (const engine::RaycastHit2D& h : engine::Physics2D::RaycastAll({origin.x, origin.y}, way, range)) {
        engine::Object& object = h.collider->GetObject();
        if (h.collider->isTrigger || IsUnder(object, stone) || object.tag == "Player") continue;
        hit = &object;
        reach = h.distance;
        break;
    }
    // The timer also grows while nothing is hit, so a target met after a gap of hitInterval or
    // more is reported in that same frame.
    sinceHit += engine::Time::DeltaTime();
    if (hit && sinceHit >= hitInterval) {
        sinceHit = 0.0f;
        emitter->ReportCollision(*hit);
    }
    travelled += pulseSpeed * engine::Time::DeltaTime();
    const float count = static_cast<float>(pulses.size());
    for (std::size_t i = 0; i < pulses.size(); ++i) {
        engine::Object* pulse = pulses[i].Get();
        if (!pulse) continue;
        // Pulses are spaced evenly and wrap at the reach: with reach 8, four pulses and travelled
        // 1, they sit at 1, 3, 5 and 7. The lower bound keeps the divisor above zero when
        // something touches the origin.
        const float along =
            std::fmod(travelled + reach * static_cast<float>(i) / count, std::max(reach, 0.01f));
        pulse->transform.SetPosition(origin + engine::Vector3{way.x * along, way.y * along, 0.0f});
        // Pulses close to either end are hidden, so with a reach of 0.8 or less none shows.
        pulse->SetActive(along > 0.5f && along < reach - 0.3f);
    }
}

void SoundParticleRay::ShowPulses(bool shown) {
    for (const engine::Ref<engine::Object>& pulse : pulses)
        if (engine::Object* p = pulse.Get(); p && p->ActiveSelf() != shown) p->SetActive(shown);
}

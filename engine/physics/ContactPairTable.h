#pragma once
#include "engine/core/Vector2.h"
#include "engine/physics/Collision2D.h"
#include <cstdint>
#include <vector>

namespace engine {

class Collider2D;

// The pairs of colliders of one kind (trigger or solid) that touch, kept from one physics step to
// the next: a slot per pair that lives as long as the contact, a hash from the pair's ids to its
// slot, and the list of slots sorted by ids, which is the order contact calls go out in.
class ContactPairTable {
public:
    struct Key {
        uint64_t a = 0; // the lower collider id
        uint64_t b = 0;
        auto operator<=>(const Key&) const = default;
    };
    struct Pair {
        Key key;
        Collider2D* a = nullptr; // the collider with the lower id
        Collider2D* b = nullptr;
        std::vector<ContactPoint2D> points; // normals from a towards b
        Vector2 relativeVelocity;           // b's minus a's
        uint32_t seen = 0;                  // the step that last found it touching
        bool live = false;
        bool fresh = false;  // found first in the current step, not yet in the order
        bool heardA = false; // each side is told of an exit only after it was told of the enter
        bool heardB = false;
        bool pointsSkipped = false; // no component could hear of them when the step gathered them
        uint16_t listening = 0;     // the hooks either side's objects override, as the step found them
    };
    static constexpr uint32_t kNone = ~0u;

    uint32_t Find(Key key) const;
    // A new pair, not heard by either side, seen in `step`.
    uint32_t Add(Key key, Collider2D& a, Collider2D& b, uint32_t step);
    void Remove(uint32_t slot);
    Pair& At(uint32_t slot) { return slots[slot]; }
    const Pair& At(uint32_t slot) const { return slots[slot]; }
    bool Holds(uint32_t slot, Key key) const { return slots[slot].live && slots[slot].key == key; }
    int Count() const { return live; }

    // The pairs of the last step, sorted; slots removed since then read as not live.
    const std::vector<uint32_t>& Order() const { return order; }
    // Drops removed slots from the order; only then are they reused.
    void CompactOrder();
    // Removes, in order, the pairs not seen in `step`, handing each to `exit` first; then merges the
    // new pairs in and hands every pair of `step` to `now`, in order, with whether it is new.
    template <class ExitFn, class NowFn> void EndStep(uint32_t step, ExitFn&& exit, NowFn&& now) {
        for (uint32_t slot : order)
            if (slots[slot].live && slots[slot].seen != step) {
                exit(slots[slot]);
                Remove(slot);
            }
        Merge();
        for (uint32_t slot : order) {
            now(slot, slots[slot].fresh);
            slots[slot].fresh = false;
        }
        fresh.clear();
    }

private:
    size_t Home(Key key) const;
    void Grow();
    void Merge();

    std::vector<Pair> slots;
    std::vector<uint32_t> freeSlots;
    std::vector<uint32_t> released; // removed, but maybe still named by the order
    std::vector<uint32_t> index;    // open addressing by key, kNone where empty
    std::vector<uint32_t> order;
    std::vector<uint32_t> fresh;
    std::vector<uint32_t> merged;
    int live = 0;
};

} // namespace engine

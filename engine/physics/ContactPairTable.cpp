/*
 * Keeps touching pairs in reusable slots, found through a hash index and listed in key order. A
 * new pair goes into the index and the fresh list at once, and joins the sorted order when EndStep
 * calls Merge. A removed pair leaves the index at once, but the order may still name its slot, so
 * the slot waits in released until CompactOrder. Add does not look for duplicates, so a key must
 * be absent before it is added.
 */
#include "engine/physics/ContactPairTable.h"
#include <algorithm>

namespace engine {

size_t ContactPairTable::Home(Key key) const {
    uint64_t h = key.a * 0x9e3779b97f4a7c15ull ^ (key.b + 0x632be59bd9b4e019ull + (key.a << 6));
    h ^= h >> 29;
    h *= 0xbf58476d1ce4e5b9ull;
    h ^= h >> 32;
    // The mask works as a modulo only for a power-of-two size, which Grow keeps by starting at 64
    // and doubling.
    return static_cast<size_t>(h) & (index.size() - 1);
}

uint32_t ContactPairTable::Find(Key key) const {
    if (index.empty()) return kNone;
    // Ends even for an absent key, because a half-empty index has a free cell to stop at.
    for (size_t i = Home(key);; i = (i + 1) & (index.size() - 1)) {
        const uint32_t slot = index[i];
        if (slot == kNone) return kNone;
        if (slots[slot].key == key) return slot;
    }
}

void ContactPairTable::Grow() {
    // Kept at most half full, so probes stay short.
    const size_t capacity = std::max<size_t>(64, index.size() * 2);
    index.assign(capacity, kNone);
    for (uint32_t s = 0; s < slots.size(); ++s) {
        if (!slots[s].live) continue;
        size_t i = Home(slots[s].key);
        while (index[i] != kNone)
            i = (i + 1) & (index.size() - 1);
        index[i] = s;
    }
}

uint32_t ContactPairTable::Add(Key key, Collider2D& a, Collider2D& b, uint32_t step) {
    // With 64 cells the 33rd pair triggers growth, as 33 * 2 exceeds 64.
    if (static_cast<size_t>(live + 1) * 2 > index.size()) Grow();
    uint32_t slot;
    if (!freeSlots.empty()) {
        slot = freeSlots.back();
        freeSlots.pop_back();
    } else {
        slot = static_cast<uint32_t>(slots.size());
        // May move the slots in memory, so a reference from At must not be held across an Add.
        slots.emplace_back();
    }
    Pair& pair = slots[slot];
    pair.key = key;
    pair.a = &a;
    pair.b = &b;
    pair.points.clear();
    pair.relativeVelocity = {};
    pair.seen = step;
    pair.live = true;
    pair.fresh = true;
    pair.heardA = pair.heardB = false;
    pair.pointsSkipped = false;
    size_t i = Home(key);
    while (index[i] != kNone)
        i = (i + 1) & (index.size() - 1);
    index[i] = slot;
    fresh.push_back(slot);
    ++live;
    return slot;
}

// Leaves the order untouched, which lets EndStep remove slots while walking it.
void ContactPairTable::Remove(uint32_t slot) {
    Pair& pair = slots[slot];
    if (!pair.live) return;
    size_t i = Home(pair.key);
    while (index[i] != slot)
        i = (i + 1) & (index.size() - 1);
    // Backward-shift deletion: pull later entries of the probe run into the gap.
    const size_t mask = index.size() - 1;
    for (size_t j = (i + 1) & mask; index[j] != kNone; j = (j + 1) & mask) {
        const size_t home = Home(slots[index[j]].key);
        // Moves an entry only if its home is not past the gap. With the gap at 5, an entry at 7
        // with home 4 moves (3 >= 2), while one with home 6 stays (1 < 2).
        if (((j - home) & mask) >= ((j - i) & mask)) {
            index[i] = index[j];
            i = j;
        }
    }
    index[i] = kNone;
    pair.live = false;
    pair.a = pair.b = nullptr;
    if (pair.fresh) {
        pair.fresh = false;
        std::erase(fresh, slot);
        freeSlots.push_back(slot); // the order never named it
    } else {
        released.push_back(slot); // free once the order no longer names it
    }
    --live;
}

void ContactPairTable::CompactOrder() {
    std::erase_if(order, [this](uint32_t slot) { return !slots[slot].live; });
    freeSlots.insert(freeSlots.end(), released.begin(), released.end());
    released.clear();
}

void ContactPairTable::Merge() {
    CompactOrder();
    if (fresh.empty()) return;
    auto byKey = [this](uint32_t x, uint32_t y) { return slots[x].key < slots[y].key; };
    std::sort(fresh.begin(), fresh.end(), byKey);
    merged.clear();
    std::merge(order.begin(), order.end(), fresh.begin(), fresh.end(), std::back_inserter(merged), byKey);
    order.swap(merged);
}

} // namespace engine

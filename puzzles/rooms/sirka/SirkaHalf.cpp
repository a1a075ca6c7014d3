/*
 * Deals colours to button indexes and judges presses two at a time, with no engine types. Light
 * collects up to two selected entries; equal colours stay on and clear the selection, while
 * different ones block further presses until Reset puts them out.
 */
#include "puzzles/rooms/sirka/SirkaHalf.h"

void SirkaHalf::Deal(int buttons, const std::vector<Colour>& colours, const std::function<int(int)>& pick) {
    std::vector<Entry> old;
    for (int i = 0; i < buttons; ++i)
        old.push_back({i, Colour::Blue, false});
    entries.clear();
    first.reset();
    second.reset();
    resetPending = false;
    for (Colour colour : colours)
        for (int twice = 0; twice < 2 && !old.empty(); ++twice) {
            // With four buttons and the colours Blue and Red, picks of 2, 2, 0, 0 draw from 0 1 2
            // 3, then 0 1 3, then 0 1, then 1, so the entries hold indexes 2, 3, 0, 1.
            int at = pick ? pick(static_cast<int>(old.size())) : 0;
            if (at < 0 || at >= static_cast<int>(old.size())) at = 0;
            Entry chosen = old[static_cast<std::size_t>(at)];
            chosen.colour = colour;
            entries.push_back(chosen);
            old.erase(old.begin() + at);
        }
}

SirkaHalf::Result SirkaHalf::Light(int index) {
    // A press while a wrong pair waits to go out would light a torch that joins no pair and could
    // never be matched again.
    if (resetPending) return {};
    std::optional<std::size_t> found;
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].index == index && !entries[i].on) {
            // The selection stores places in entries, not button indexes: with entries in the
            // order 2, 3, 0, 1, button 3 is place 1.
            found = i;
            break;
        }
    if (!found) return {};
    entries[*found].on = true;
    if (!first)
        first = found;
    else if (!second)
        second = found;
    if (!first || !second) return {Press::Lit, {}};
    const Entry& a = entries[*first];
    const Entry& b = entries[*second];
    Result result{Press::Matched, {a.index, b.index}};
    if (a.colour != b.colour) {
        // The selection stays set here, since Reset needs it to know which two entries to put out.
        resetPending = true;
        result.press = Press::Mismatch;
        return result;
    }
    first.reset();
    second.reset();
    if (Complete()) result.press = Press::Completed;
    return result;
}

std::vector<int> SirkaHalf::Reset() {
    std::vector<int> out;
    for (std::optional<std::size_t>* selection : {&first, &second}) {
        if (!*selection) continue;
        entries[**selection].on = false;
        out.push_back(entries[**selection].index);
        selection->reset();
    }
    resetPending = false;
    return out;
}

bool SirkaHalf::Complete() const {
    for (const Entry& entry : entries)
        if (!entry.on) return false;
    return true;
}

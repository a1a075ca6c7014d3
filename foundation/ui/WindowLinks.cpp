/*
 * Keeps the held keys of links that have no hero, recording each key once while still forwarding
 * every stop and resume, repeats included.
 */
#include "foundation/ui/WindowLinks.h"
#include <algorithm>

void WindowLinks::StandIn::StopPlayerActions(std::string_view key) {
    if (!IsHeld(key)) held.emplace_back(key);
    links.StopPlayerActions(key);
}

void WindowLinks::StandIn::ResumePlayerActions(std::string_view key) {
    if (auto it = std::find(held.begin(), held.end(), key); it != held.end()) held.erase(it);
    links.ResumePlayerActions(key);
}

bool WindowLinks::StandIn::IsHeld(std::string_view key) const {
    return std::find(held.begin(), held.end(), key) != held.end();
}

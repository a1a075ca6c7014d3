#pragma once
#include "screens/journal/HeldViewerWindow.h"
#include <string_view>

// The aquarium viewer of one aquarium, as far as the hub opens it.
class FishesAquariumUI final : public HeldViewerWindow {
public:
    static constexpr std::string_view HeroKey = "fishesaquarium";

    FishesAquariumUI() : HeldViewerWindow(HeroKey) {}
};

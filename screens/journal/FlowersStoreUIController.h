#pragma once
#include "screens/journal/HeldViewerWindow.h"
#include <string_view>

// The flower store's catalogue, as far as the hub opens it.
class FlowersStoreUIController final : public HeldViewerWindow {
public:
    static constexpr std::string_view HeroKey = "flowersstore";

    FlowersStoreUIController() : HeldViewerWindow(HeroKey) {}
};

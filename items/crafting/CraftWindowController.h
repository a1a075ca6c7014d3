#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/ui/WindowSession.h"
#include <memory>
#include <string_view>
#include <vector>

class CraftableData;
class ItemData;
class NPCMainController;
class WindowManager;

// A craft window, as far as the hub opens it: the recipe list of one craft space and the villager
// who runs it. Holds the hero while open.
class CraftWindowController final : public engine::Component {
public:
    static constexpr std::string_view HeroKey = "craftwindowcontroller";

    engine::Ref<WindowManager> window; // may be none
    std::shared_ptr<CraftableData> dataCraft;
    engine::Ref<NPCMainController> npc;
    std::vector<std::shared_ptr<ItemData>> craftList; // the buttons, in recipe order
    bool isItOpen = false;

    void SetUpWindow(std::shared_ptr<CraftableData> data, NPCMainController* villager);
    void CloseWindow();

protected:
    void OnDeactivate() override { CloseWindow(); }

private:
    WindowSession session{HeroKey};
};

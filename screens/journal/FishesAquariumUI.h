#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/ui/WindowSession.h"
#include <string_view>
#include <vector>

namespace engine {
class Object;
}
namespace engine::ui {
class Text;
}
class WindowManager;

// An aquarium's viewer: pages of pictures, one shown at a time, with the hero held while it is
// open and for a moment after, and the pause menu and the bag hidden.
class FishesAquariumUI final : public engine::Component {
public:
    static constexpr std::string_view HeroKey = "fishesaquarium";
    static constexpr float ReleaseDelaySeconds = 0.5f;

    engine::Ref<WindowManager> window; // may be none
    std::vector<engine::Ref<engine::Object>> pages;
    engine::Ref<engine::ui::Text> textPageNumber;
    int currentPageIndex = 0;
    bool isItOpen = false;

    void OpenWindow();
    void CloseWindow();
    void NextPage();
    void PreviousPage();

protected:
    void OnDeactivate() override;

private:
    void ShowPage(int index);
    engine::Routine ReleaseLater();

    WindowSession session{HeroKey};
    engine::RoutineSlot release;
};

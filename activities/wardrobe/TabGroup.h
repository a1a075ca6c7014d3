#pragma once
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include <memory>
#include <vector>

namespace engine {
class Object;
}
class TabButton;

// A tab bar: the selected tab takes the active colour and shows its page (by its place among its
// siblings), the others stay idle; the pointer over a tab lights it.
class TabGroup final : public engine::Component {
public:
    std::vector<engine::Ref<TabButton>> tabButtons; // in the order they registered
    engine::Color tabIdle{0.85f, 0.8f, 0.7f, 1.0f};
    engine::Color tabOver{1.0f, 0.92f, 0.68f, 1.0f};
    engine::Color tabActive{1.0f, 0.85f, 0.45f, 1.0f};
    engine::Ref<TabButton> selectedTab;
    std::vector<engine::Ref<engine::Object>> objectsToSwap;     // one page per tab, by position
    std::vector<std::shared_ptr<engine::Event<>>> eventsOnSwap; // by position; may be empty

    void Subscribe(TabButton& button);
    void OnTabSelected(TabButton& button);
    void OnTabEnter(TabButton& button);
    void OnTabExit(TabButton& button);
    void ResetTabs();

protected:
    void OnStart() override;
    void OnDeactivate() override;

private:
    void SelectFirst();
};

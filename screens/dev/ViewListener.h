#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Text;
}

// Shows the persistent test value while active.
class ViewListener final : public engine::Component {
public:
    engine::Ref<engine::ui::Text> txtTestValue;

    void TestValueUpdated(int value);

protected:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    engine::Subscription listening;
};

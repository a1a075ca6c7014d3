#include "screens/dev/ViewListener.h"
#include "engine/ui/Text.h"
#include "screens/dev/PersistentManagerTest.h"
#include <string>

void ViewListener::OnActivate() {
    if (PersistentManagerTest* manager = PersistentManagerTest::Instance())
        listening = manager->AddListener([this](int value) { TestValueUpdated(value); });
}

void ViewListener::OnDeactivate() {
    listening.Release();
}

void ViewListener::TestValueUpdated(int value) {
    if (engine::ui::Text* text = txtTestValue.Get()) text->text = std::to_string(value);
}

#pragma once
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIInputModule.h"
#include "foundation/tween/TweenUtilities.h"
#include "foundation/ui/WindowManager.h"
#include "foundation/ui/WindowsController.h"
#include "tests/foundation/ui/FakeWindowLinks.h"
#include "tests/support/TestWorld.h"
#include <string>
#include <vector>

// A world with an event system, recording links, and windows built as scenes build them: the
// manager on its own object, the panel a child with its tween list, the first button inside it.
class WindowRig {
public:
    WindowRig() {
        engine::Object& es = world.CreateObject("EventSystem");
        eventSystem = &es.AddComponent<engine::ui::EventSystem>();
        module = &es.AddComponent<engine::ui::UIInputModule>();
    }

    WindowManager& MakeWindow(const std::string& name, bool withStartButon = true) {
        engine::Object& root = world.CreateObject(name);
        WindowManager& manager = root.AddComponent<WindowManager>();
        engine::Object& panel = root.CreateChild(name + " Panel");
        manager.window = engine::Ref<TweenUtilities>(&panel.AddComponent<TweenUtilities>());
        if (withStartButon) {
            engine::Object& first = panel.CreateChild(name + " Start");
            first.AddComponent<engine::ui::Button>();
            manager.StartButon = engine::Ref<engine::Object>(&first);
        }
        return manager;
    }

    WindowsController& MakeStack(const std::vector<WindowManager*>& members) {
        WindowsController& stack = world.Spawn<WindowsController>();
        for (WindowManager* member : members)
            stack.windows.emplace_back(member);
        return stack;
    }

    engine::Object* Selected() const { return eventSystem->CurrentSelectedGameObject(); }
    static engine::Object* StartOf(const WindowManager& window) { return window.StartButon.Get(); }
    static bool PanelShown(const WindowManager& window) {
        return window.window.Get()->GetObject().ActiveSelf();
    }

    FakeWindowLinks links; // first, so it outlives every window that holds its events
    TestWorld world{0.02f};
    engine::ui::EventSystem* eventSystem = nullptr;
    engine::ui::UIInputModule* module = nullptr;
};

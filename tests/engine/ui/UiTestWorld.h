/*
 * Builds a ready-to-use UI scene for tests and offers helpers that place controls in it. The
 * constructor sets up the canvas, the event system and the player input; tests then add rectangles
 * or buttons, inject input and step the world. The pointers refer to objects created through the
 * world and do not own them.
 */
#pragma once
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputInjector.h"
#include "engine/input/PlayerInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIInputModule.h"
#include "engine/ui/UISystem.h"
#include "tests/support/TestWorld.h"
#include <string>

// A 1920x1080 overlay canvas, an event system with its input module and a player input on the "UI"
// map. Controls are placed by their centre in screen pixels.
class UiTestWorld {
public:
    UiTestWorld() {
        canvasObject = &world.CreateObject("Canvas");
        canvas = &canvasObject->AddComponent<engine::ui::Canvas>();
        canvasObject->AddComponent<engine::ui::RectTransform>();

        engine::Object& es = world.CreateObject("EventSystem");
        eventSystem = &es.AddComponent<engine::ui::EventSystem>();
        module = &es.AddComponent<engine::ui::UIInputModule>();

        // Actions and default map are assigned between BeginBuild and EndBuild, so the player
        // input is fully configured when the build ends.
        world.runtime.BeginBuild(&world.TestScene());
        player = &world.runtime.CreateObject("Hero").AddComponent<engine::PlayerInput>();
        player->actions = engine::InputActionAsset::CreateDefault();
        player->defaultActionMap = "UI";
        world.runtime.EndBuild();
    }

    // Without a parent the rectangle goes under the canvas and centre is a screen position, turned
    // into an offset from the screen's middle: (500, 800) becomes (-460, 260). With a parent,
    // centre is already that offset and is used unchanged. Both rely on the default anchors lying
    // in the middle.
    engine::ui::RectTransform& AddRect(const std::string& name, engine::Vector2 centre, engine::Vector2 size,
                                       engine::Object* parent = nullptr) {
        engine::Object& o = (parent ? *parent : *canvasObject).CreateChild(name);
        auto& rect = o.AddComponent<engine::ui::RectTransform>();
        rect.sizeDelta = size;
        if (!parent)
            rect.anchoredPosition = centre - engine::Vector2{960.0f, 540.0f};
        else
            rect.anchoredPosition = centre;
        return rect;
    }

    // The Image gives the pointer something to hit.
    engine::ui::Button& AddButton(const std::string& name, engine::Vector2 centre,
                                  engine::Vector2 size = {100.0f, 50.0f}) {
        engine::ui::RectTransform& rect = AddRect(name, centre, size);
        rect.GetObject().AddComponent<engine::ui::Image>();
        return rect.GetObject().AddComponent<engine::ui::Button>();
    }

    // Returns the object and not the control, so compare it with GetObject() of the control.
    engine::Object* Selected() const { return eventSystem->CurrentSelectedGameObject(); }

    // Must stay above inject, whose initialiser uses the world's runtime.
    TestWorld world;
    engine::InputInjector inject{world.runtime};
    engine::Object* canvasObject = nullptr;
    engine::ui::Canvas* canvas = nullptr;
    engine::ui::EventSystem* eventSystem = nullptr;
    engine::ui::UIInputModule* module = nullptr;
    engine::PlayerInput* player = nullptr;
};

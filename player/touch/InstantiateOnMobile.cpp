/*
 * On a mobile platform, spawns one instance of the named template at creation, after checking that
 * the runtime has it.
 */
#include "player/touch/InstantiateOnMobile.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Application.h"

void InstantiateOnMobile::OnCreate() {
    if (!engine::Application::IsMobilePlatform()) return;
    engine::Runtime& runtime = GetRuntime();
    if (!runtime.HasTemplate(templateName)) {
        engine::Log::Warning("InstantiateOnMobile on " + GetObject().name + " has no template \"" +
                                 templateName + "\"; nothing is added.",
                             &GetObject());
        return;
    }
    // An empty parent reference is not an error: the template is then spawned without a parent.
    if (engine::Object* under = parent.Get())
        runtime.InstantiateAsChild(templateName, under->transform);
    else
        runtime.Instantiate(templateName);
}

/*
 * Keeps a running average of the unscaled frame time and writes it to the label; a release build
 * destroys the object at start.
 */
#include "screens/dev/FPSDisplay.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/ui/Text.h"

std::string FPSDisplay::Describe(float frameSeconds) {
    // A zero time yields rate 0 rather than a division by zero; 0.02 gives "20.0 ms (50 fps)".
    const double rate = frameSeconds > 0.0f ? 1.0 / frameSeconds : 0.0;
    return engine::Text::FromFloatFixed(frameSeconds * 1000.0, 1) + " ms (" +
           engine::Text::FromFloatFixed(rate, 0) + " fps)";
}

void FPSDisplay::OnStart() {
    if (engine::Application::IsReleaseBuild()) {
        GetRuntime().Destroy(GetObject());
        return;
    }
    engine::Log::Warning("FPS Display must be on test builds only.", &GetObject());
}

void FPSDisplay::OnFrame() {
    // Moves a tenth of the way to the newest time: from 0.020, a 0.010 frame gives 0.019.
    deltaTime += (engine::Time::UnscaledDeltaTime() - deltaTime) * 0.1f;
    if (engine::ui::Text* text = label.Get()) {
        text->color = labelColor;
        text->text = Describe(deltaTime);
    }
}

/*
 * Looks a configuration up by id in list order, applies it and remembers its index, which later
 * calls use to skip a repeat and to report the current id.
 */
#include "foundation/ui/Configurator.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

void Configurator::WindowConfiguration::Select() {
    // Unset references are skipped, so the rest of the list still applies.
    for (const engine::Ref<engine::Object>& shown : objectsToEnable)
        if (engine::Object* o = shown.Get()) o->SetActive(true);
    for (const engine::Ref<engine::Object>& hidden : objectsToDisable)
        if (engine::Object* o = hidden.Get()) o->SetActive(false);
}

// An id that matches nothing changes no object and keeps the current index.
void Configurator::SelectConfiguration(const std::string& id) {
    for (size_t i = 0; i < windowConfigurations.size(); ++i) {
        if (windowConfigurations[i].configID != id) continue;
        // Not re-applied, even when other code has switched its objects since.
        if (static_cast<int>(i) == currentLoadedConfiguration) return;
        windowConfigurations[i].Select();
        currentLoadedConfiguration = static_cast<int>(i);
        return;
    }
}

std::string Configurator::CurrentConfigId() const {
    // The list is public and may shrink after a selection: index 2 is refused once only two
    // entries remain.
    if (currentLoadedConfiguration < 0 ||
        currentLoadedConfiguration >= static_cast<int>(windowConfigurations.size())) {
        engine::Log::Warning("Configurator on " + GetObject().name +
                                 " has no configuration applied yet; call SelectConfiguration first.",
                             &GetObject());
        return "";
    }
    return windowConfigurations[static_cast<size_t>(currentLoadedConfiguration)].configID;
}

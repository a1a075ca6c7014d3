/*
 * Holds the one back-end for the process in a function-local static, filled on first use.
 */
#include "engine/platform/GameServices.h"
#include "engine/platform/IGameServices.h"
#include "engine/platform/LocalGameServices.h"

namespace engine {

namespace {
std::unique_ptr<IGameServices>& Slot() {
    static std::unique_ptr<IGameServices> installed;
    return installed;
}
} // namespace

IGameServices& GameServices::Installed() {
    std::unique_ptr<IGameServices>& slot = Slot();
    if (!slot) slot = std::make_unique<LocalGameServices>();
    return *slot;
}

void GameServices::Install(std::unique_ptr<IGameServices> backEnd) {
    // Destroys the old back-end, so a reference from Installed() must not be kept across this
    // call.
    Slot() = std::move(backEnd);
}

} // namespace engine

/*
 * Names sign-in states and defers back-end answers to the runtime's queue.
 */
#include "engine/platform/IGameServices.h"
#include "engine/core/Runtime.h"

namespace engine {

const char* AuthStatusName(AuthStatus status) {
    switch (status) {
    case AuthStatus::SignedOut:
        return "SignedOut";
    case AuthStatus::SigningIn:
        return "SigningIn";
    case AuthStatus::SignedIn:
        return "SignedIn";
    }
    return "SignedOut";
}

void IGameServices::Later(std::function<void()> fn) {
    if (!Runtime::HasCurrent()) {
        fn();
        return;
    }
    // The weak pointer expires with this back-end, so a queued answer is skipped instead of
    // running against a destroyed object.
    Runtime::Current().RunLater([alive = std::weak_ptr<int>(lifetime), fn = std::move(fn)] {
        if (!alive.expired()) fn();
    });
}

} // namespace engine

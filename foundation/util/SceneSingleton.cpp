/*
 * Non-template helpers for SceneSingleton: type names, which also serve there as template and
 * object names, and persistence.
 */
#include "foundation/util/SceneSingleton.h"
#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace SceneSingletonDetail {

std::string TypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns memory from malloc, so the deleter has to be free.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

void MakePersistent(engine::Object& object) {
    object.GetRuntime().MakePersistent(object);
}

} // namespace SceneSingletonDetail

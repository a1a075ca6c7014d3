#pragma once

// The core's types by name only, for headers that hand them on by reference: the runtime, its
// scenes, their objects and the resource store.
namespace engine {
class Object;
class ResourceStore;
class Runtime;
class Scene;
} // namespace engine

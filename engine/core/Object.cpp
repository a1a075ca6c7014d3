/*
 * Keeps a scene object in step with the runtime that creates it. Layer and component changes are
 * reported through the transform, active-flag changes go to the runtime to refresh, and a new
 * child is created there before it is parented here.
 */
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace engine {

Object::Object(Runtime& runtime, std::string name, Scene* scene)
    : name(std::move(name)), runtime(runtime), scene(scene) {}

Object::~Object() {
    // The transform is a member, so it is still alive in this body and the runtime can drop it
    // first.
    runtime.ForgetChangedTransform(transform);
}

ObjectLayer& ObjectLayer::operator=(int layer) {
    if (layer != value) {
        value = layer;
        owner->transform.ReportChange();
    }
    return *this;
}

void Object::SetActive(bool value) {
    if (activeSelf == value) return;
    activeSelf = value;
    runtime.RefreshActive(*this);
}

void Object::AttachComponent(std::unique_ptr<Component> component) {
    Component& ref = *component;
    ref.object = this;
    hookUnion |= ref.hooks;
    ++runtime.attachedComponents;
    components.push_back(std::move(component));
    transform.ReportChange(); // its colliders hear of contacts the new component may want
    runtime.AttachComponent(*this, ref);
}

Object& Object::CreateChild(std::string childName) {
    Object& child = runtime.CreateObject(std::move(childName), scene);
    child.transform.SetParent(&transform, false);
    return child;
}

bool Object::IsPersistent() const {
    return scene && scene->IsPersistentScene();
}

bool Object::SendMessage(std::string_view handler) {
    bool handled = false;
    // A handler may add components; only those present now are asked.
    size_t count = components.size();
    for (size_t i = 0; i < count && i < components.size(); ++i) {
        Component* c = components[i].get();
        // The call stands left of || so that it still runs once an earlier component has handled
        // the message.
        if (!c->destroyQueued) handled = c->HandleMessage(handler) || handled;
    }
    return handled;
}

} // namespace engine

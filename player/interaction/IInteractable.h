#pragma once

namespace engine {
class Object;
}
class IInteractor;

// Anything the hero can interact with by pressing interact in front of it.
class IInteractable {
public:
    virtual ~IInteractable() = default;
    virtual void Interact(IInteractor& interactor) = 0;
    virtual bool IsEnabled() const = 0;
    virtual engine::Object& GetObject() const = 0;
};

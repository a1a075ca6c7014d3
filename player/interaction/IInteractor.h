#pragma once

namespace engine {
class Object;
}

// The one who interacts; interactables may look at who it is.
class IInteractor {
public:
    virtual ~IInteractor() = default;
    virtual engine::Object& GetObject() const = 0;
};

#pragma once

namespace engine {
class Object;
}
class ICollector;

// A world item that the hero picks up by interacting in front of it.
class ICollectable {
public:
    virtual ~ICollectable() = default;
    virtual void Collect(ICollector& collector) = 0;
    virtual engine::Object& GetObject() const = 0;
};

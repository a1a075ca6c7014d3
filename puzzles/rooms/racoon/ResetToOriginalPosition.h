#pragma once
#include "engine/core/Component.h"

// A trigger below a ball course: a ball falling into it starts again from its start.
class ResetToOriginalPosition final : public engine::Component {
protected:
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

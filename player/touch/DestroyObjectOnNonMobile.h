#pragma once
#include "engine/core/Component.h"

// Marks an object that only other builds remove; here it leaves the object as it is and goes.
class DestroyObjectOnNonMobile final : public engine::Component {
protected:
    void OnCreate() override;
};

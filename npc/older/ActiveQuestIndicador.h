#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include <memory>

namespace engine {
class Object;
class Sprite;
class SpriteRenderer;
} // namespace engine

// The head bubble of a character: a picture of what the character feels or asks for.
class ActiveQuestIndicador final : public engine::Component {
public:
    engine::Ref<engine::Object> bubble; // this object when unset
    engine::Ref<engine::SpriteRenderer> picture;

    void ShowDialog(std::shared_ptr<engine::Sprite> sprite);
    void HideDialog();

private:
    engine::Object& Bubble() const;
};

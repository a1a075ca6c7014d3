#pragma once
#include "npc/villagers/EmotionGraphics.h"
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Sprite;
}
class ItemData;
class QuestConfiguration;
class WorldEvent;

// Walks the authored fields of one condition or action by name, so the content reader and writer
// handle every concrete type through the same declaration.
class QuestFieldVisitor {
public:
    virtual ~QuestFieldVisitor() = default;
    virtual void Field(std::string_view name, int& value) = 0;
    virtual void Field(std::string_view name, bool& value) = 0;
    virtual void Field(std::string_view name, std::string& value) = 0;
    virtual void Field(std::string_view name, EmotionGraphics::EmotionType& value) = 0;
    virtual void Field(std::string_view name, std::shared_ptr<ItemData>& value) = 0;
    virtual void Field(std::string_view name, std::shared_ptr<QuestConfiguration>& value) = 0;
    virtual void Field(std::string_view name, std::shared_ptr<engine::Sprite>& value) = 0;
    virtual void Field(std::string_view name, std::shared_ptr<WorldEvent>& value) = 0;
};

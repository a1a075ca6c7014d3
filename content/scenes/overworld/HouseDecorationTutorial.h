#pragma once

namespace engine {
class Object;
class Scene;
} // namespace engine
class MouseAskingWood;

namespace content {

// The mouse's furniture lesson in Zad's house, played when her quest sends him home.
void AddHouseDecorationTutorial(engine::Scene& scene);
// Where her quest ends: once her bench stands she sends Zad home for the lesson.
void AddHomeDecorationTrigger(engine::Object& holder, MouseAskingWood& asking);

} // namespace content

/*
 * Checks that OutlineCreator takes the outline from an image's sprite and passes it to the
 * UILineRenderer on the same object. Both tests build the object inactive, wire the image, then
 * activate it and step a frame before reading the line; one sprite has an outline, the other none.
 */
#include "puzzles/boards/common/OutlineCreator.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "puzzles/boards/common/UILineRenderer.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <vector>

TEST(OutlineCreatorTest, HandsItsLineTheSpritesOutlineClosedIntoALoop) {
    TestWorld world;
    engine::Object& object = world.CreateObject("Outline");
    // Kept inactive while it is assembled, so OutlineCreator does not start before its image is
    // set.
    object.SetActive(false);
    engine::ui::Image& image = object.AddComponent<engine::ui::Image>();
    image.sprite = engine::Sprite::Create("Piece", 20, 20);
    image.sprite->physicsShape = {{{0, 0}, {1, 0}, {1, 1}}};
    UILineRenderer& line = object.AddComponent<UILineRenderer>();
    OutlineCreator& outline = object.AddComponent<OutlineCreator>();
    outline.image = engine::Ref<engine::ui::Image>(&image);
    object.SetActive(true);
    world.StepFrames(1);
    // Three corners become four points: the first is repeated to draw the closing edge.
    const std::vector<engine::Vector2> loop = {{0, 0}, {1, 0}, {1, 1}, {0, 0}};
    EXPECT_EQ(outline.positionsArray, loop);
    EXPECT_EQ(line.points, loop);
}

TEST(OutlineCreatorTest, ASpriteWithoutAnOutlineIsReportedAndDrawsNothing) {
    TestWorld world;
    engine::Object& object = world.CreateObject("Outline");
    object.SetActive(false);
    engine::ui::Image& image = object.AddComponent<engine::ui::Image>();
    image.sprite = engine::Sprite::Create("Piece", 20, 20);
    UILineRenderer& line = object.AddComponent<UILineRenderer>();
    object.AddComponent<OutlineCreator>().image = engine::Ref<engine::ui::Image>(&image);
    object.SetActive(true);
    world.StepFrames(1);
    EXPECT_TRUE(line.points.empty());
    EXPECT_EQ(world.log.Count("has no sprite outline to draw"), 1);
}

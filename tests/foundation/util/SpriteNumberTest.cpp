/*
 * Checks that a number is drawn as digit sprites over a row of places, with unused places hidden
 * and the visible ones centred. SetUp gives the component ten named pictures and two child
 * renderers, and the tests call SetNumber and mostly read the result back from the renderers
 * themselves. Complaints about numbers that do not fit are checked by counting lines in the
 * world's log.
 */
#include "foundation/util/SpriteNumber.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// A number of two places over the ten digit pictures, each picture named after its digit.
class SpriteNumberTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Object& object = world.CreateObject("Plate");
        number = &object.AddComponent<SpriteNumber>();
        for (int digit = 0; digit < 10; ++digit) {
            auto sprite = std::make_shared<engine::Sprite>();
            sprite->name = std::to_string(digit);
            number->digits.push_back(sprite);
        }
        number->spacing = 0.5f;
        for (int place = 0; place < 2; ++place) {
            engine::Object& shown = object.CreateChild("Place" + std::to_string(place));
            renderers.push_back(&shown.AddComponent<engine::SpriteRenderer>());
            number->places.emplace_back(renderers.back());
        }
        world.StepFrames(1);
    }
    // What a player sees, left to right.
    std::string Drawn() const {
        std::string drawn;
        // A hidden place adds nothing, while a visible place without a sprite adds a question
        // mark, so a missing picture fails the comparison.
        for (const engine::SpriteRenderer* place : renderers)
            if (place->GetObject().ActiveSelf()) drawn += place->sprite ? place->sprite->name : "?";
        return drawn;
    }
    float X(int place) const {
        return renderers[static_cast<size_t>(place)]->GetObject().transform.LocalPosition().x;
    }

    TestWorld world;
    SpriteNumber* number = nullptr;
    std::vector<engine::SpriteRenderer*> renderers;
};

TEST_F(SpriteNumberTest, EachDigitTakesItsPictureAndTheNumberStaysCentred) {
    number->SetNumber(27);
    EXPECT_EQ(Drawn(), "27");
    // Two places 0.5 apart around zero sit at -0.25 and 0.25; a single digit sits at 0.
    EXPECT_FLOAT_EQ(X(0), -0.25f);
    EXPECT_FLOAT_EQ(X(1), 0.25f);
    number->SetNumber(4);
    EXPECT_EQ(Drawn(), "4") << "the unused place is hidden";
    EXPECT_FLOAT_EQ(X(0), 0.0f);
    EXPECT_EQ(number->Shown(), "4");
    number->SetNumber(10);
    EXPECT_EQ(Drawn(), "10") << "a place hidden before comes back";
}

TEST_F(SpriteNumberTest, ANumberPastItsPlacesOrBelowZeroIsToldAndDrawnAsFarAsItFits) {
    // The low digits are kept: 123 over two places loses its 1 and shows 23. A negative number is
    // drawn as 0.
    number->SetNumber(123);
    EXPECT_EQ(Drawn(), "23");
    EXPECT_EQ(world.log.Count("has 2 places for 123"), 1);
    number->SetNumber(-5);
    EXPECT_EQ(Drawn(), "0");
    EXPECT_EQ(world.log.Count("cannot draw -5"), 1);
}

} // namespace

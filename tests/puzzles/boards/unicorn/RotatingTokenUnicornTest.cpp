/*
 * Checks how unicorn tokens find their neighbours, pass a click on to them and judge their own
 * colour. TokenBoard lays the tokens out inactive and then starts them together, since a token
 * looks for its neighbours shortly after its start. A click flips the token itself first and then
 * its neighbours one after another, so the tests step the world in small amounts and read the
 * colours between the flips. Colour is kept twice, as isBlue and as the renderer's sprite, and the
 * tests compare both.
 */
#include "puzzles/boards/unicorn/RotatingTokenUnicorn.h"
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// Tokens a unit and a half apart on a board; each a box of one unit, blue or purple at the start.
struct TokenBoard {
    // One pair of sprites is shared by all tokens, so a test can tell a token's colour by
    // comparing its sprite with these two.
    std::shared_ptr<engine::Sprite> blue = engine::Sprite::Create("Blue", 100, 100);
    std::shared_ptr<engine::Sprite> purple = engine::Sprite::Create("Purple", 100, 100);
    TestWorld world;
    std::vector<RotatingTokenUnicorn*> tokens;

    // Tokens stay inactive until Start is called, so all of them are in place before the first one
    // searches. A token added after Start would stay inactive.
    RotatingTokenUnicorn& Add(engine::Vector2 at, bool startsBlue, const char* tag = "Token") {
        engine::Object& object = world.CreateObject("Token" + std::to_string(tokens.size()));
        object.SetActive(false);
        object.tag = tag;
        object.transform.SetPosition({at.x, at.y, 0.0f});
        // The sprite is the one thing that sets the starting colour here. The token works out
        // isBlue from it when it starts.
        object.AddComponent<engine::SpriteRenderer>().sprite = startsBlue ? blue : purple;
        engine::BoxCollider2D& box = object.AddComponent<engine::BoxCollider2D>();
        box.size = {1.0f, 1.0f};
        box.isTrigger = true;
        RotatingTokenUnicorn& token = object.AddComponent<RotatingTokenUnicorn>();
        token.blueSprite = blue;
        token.purpleSprite = purple;
        tokens.push_back(&token);
        return token;
    }
    void Start() {
        for (RotatingTokenUnicorn* token : tokens)
            token->GetObject().SetActive(true);
        world.StepSeconds(0.2f); // the neighbours are looked for 0.1 s after the start
    }
    // Compares addresses, so it finds this very token and not one that merely has the same colour
    // or position.
    static bool Has(const RotatingTokenUnicorn& token, const RotatingTokenUnicorn& other) {
        for (const engine::Ref<RotatingTokenUnicorn>& n : token.neighbourTokens)
            if (n.Get() == &other) return true;
        return false;
    }
};

} // namespace

TEST(RotatingTokenUnicornTest, FindsTheTokensBesideItOnEverySideAndCornerOnly) {
    TokenBoard board;
    RotatingTokenUnicorn& middle = board.Add({0, 0}, true);
    // Sides are 1.5 away and corners 1.5 * 1.414, about 2.12. The far token, 3 straight up, lies
    // behind the top one and is not to be found.
    const engine::Vector2 around[] = {{0, 1.5f},    {0, -1.5f},    {-1.5f, 0},    {1.5f, 0},
                                      {1.5f, 1.5f}, {-1.5f, 1.5f}, {1.5f, -1.5f}, {-1.5f, -1.5f}};
    for (const engine::Vector2 at : around)
        board.Add(at, false);
    RotatingTokenUnicorn& far = board.Add({0, 3.0f}, false);
    RotatingTokenUnicorn& rock = board.Add({0, -3.0f}, false, "Finish");
    board.Start();
    EXPECT_EQ(middle.neighbourTokens.size(), 8u) << "four sides and four corners";
    EXPECT_FALSE(TokenBoard::Has(middle, far)) << "past the ray's reach";
    EXPECT_FALSE(TokenBoard::Has(middle, rock));
    EXPECT_FALSE(middle.GetComponent<engine::BoxCollider2D>()->isTrigger) << "made solid at its start";
    EXPECT_TRUE(middle.isBlue);
    // Token 0 is the middle, so token 1 is the first of the ring, at (0, 1.5). Its six are the
    // middle, two beside it in its row, the far token above and the two ends of the middle row.
    EXPECT_EQ(board.tokens[1]->neighbourTokens.size(), 6u)
        << "the top token sees the middle, its row, the far token over it and the middle row's ends";
}

TEST(RotatingTokenUnicornTest, AClickFlipsItselfAndThenEachNeighbourInTurnAndIgnoresClicksMeanwhile) {
    TokenBoard board;
    // Frames of a hundredth of a second let the test look just before and just after the flips at
    // 0.05 s and 0.2 s.
    board.world.frameSeconds = 0.01f;
    RotatingTokenUnicorn& middle = board.Add({0, 0}, true);
    RotatingTokenUnicorn& left = board.Add({-1.5f, 0}, true);
    RotatingTokenUnicorn& right = board.Add({1.5f, 0}, false);
    board.Start();
    // Both neighbours must have been found, otherwise the timings below would fail for a reason
    // that has nothing to do with turning.
    ASSERT_EQ(middle.neighbourTokens.size(), 2u);
    middle.RotateNeighboursAndSelf();
    board.world.StepSeconds(0.04f);
    EXPECT_TRUE(middle.isBlue) << "not before 0.05 s";
    board.world.StepSeconds(0.02f);
    EXPECT_FALSE(middle.isBlue);
    EXPECT_EQ(middle.GetComponent<engine::SpriteRenderer>()->sprite, board.purple);
    // This click comes at about 0.06 s, in the middle of the first one's run. Had it counted, the
    // middle would have flipped a second time and be blue again at the end.
    middle.RotateNeighboursAndSelf(); // still turning: ignored
    board.world.StepSeconds(0.13f);   // 0.19 s
    EXPECT_TRUE(left.isBlue) << "the first neighbour flips at 0.2 s";
    board.world.StepSeconds(0.02f); // 0.21 s
    EXPECT_FALSE(left.isBlue);
    EXPECT_FALSE(right.isBlue) << "the second waits";
    board.world.StepSeconds(0.05f); // 0.26 s
    EXPECT_TRUE(right.isBlue);
    EXPECT_EQ(right.GetComponent<engine::SpriteRenderer>()->sprite, board.blue);
    EXPECT_FALSE(middle.isBlue) << "the ignored click turned nothing";
    // Once the last neighbour has flipped the token takes clicks again.
    EXPECT_FALSE(middle.isRotating);
}

struct ColourCase {
    const char* behaviour;
    bool startsBlue;
    RotatingTokenUnicorn::CorrectColor correct;
    // Clicks made before the colour is judged. The token stands alone on its board, so each click
    // flips just this one.
    int flips;
    bool right;
};

class RotatingTokenColourTest : public ::testing::TestWithParam<ColourCase> {};

TEST_P(RotatingTokenColourTest, IsRightInItsOwnColourAndResetGoesBackToItsStart) {
    const ColourCase& c = GetParam();
    TokenBoard board;
    RotatingTokenUnicorn& token = board.Add({0, 0}, c.startsBlue);
    token.correctColor = c.correct;
    board.Start();
    for (int i = 0; i < c.flips; ++i) {
        token.RotateNeighboursAndSelf();
        // Lets each flip finish before the next click, because a click on a token that is still
        // turning is ignored and the number of flips would come out short.
        board.world.StepSeconds(0.2f);
    }
    EXPECT_EQ(token.IsInRightColor(), c.right) << c.behaviour;
    // The token is turned by hand so that the rotation, too, has something to be reset from; the
    // check on the angle would otherwise prove nothing.
    token.GetTransform().SetRotation(engine::Quaternion::Euler(0, 0, 90));
    token.Reset();
    // Reset goes back to the starting colour, not to the correct one: the purple token that wants
    // blue ends up purple again.
    EXPECT_EQ(token.isBlue, c.startsBlue) << c.behaviour;
    EXPECT_EQ(token.GetComponent<engine::SpriteRenderer>()->sprite, c.startsBlue ? board.blue : board.purple);
    EXPECT_NEAR(token.GetTransform().EulerAngles().z, 0.0f, 1e-3f);
}

// The wanted colour is independent of the starting one. Purple flipped twice is purple again and
// so wrong where blue is wanted, while a single flip makes it right.
INSTANTIATE_TEST_SUITE_P(
    Colours, RotatingTokenColourTest,
    ::testing::Values(
        ColourCase{"blue wanted blue", true, RotatingTokenUnicorn::CorrectColor::Blue, 0, true},
        ColourCase{"blue flipped to purple", true, RotatingTokenUnicorn::CorrectColor::Blue, 1, false},
        ColourCase{"purple wanted purple", false, RotatingTokenUnicorn::CorrectColor::Purple, 0, true},
        ColourCase{"purple flipped twice", false, RotatingTokenUnicorn::CorrectColor::Blue, 2, false},
        ColourCase{"purple flipped once to blue", false, RotatingTokenUnicorn::CorrectColor::Blue, 1, true}));

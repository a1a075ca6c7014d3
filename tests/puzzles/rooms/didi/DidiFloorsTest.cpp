/*
 * Checks the floor and chamber rules as plain logic, without a scene. Each test starts a
 * DidiFloors at one point, drives it by toggles, chamber changes and falls, and compares the
 * colour, the chamber index and the point a fall returns. That point is the constructor's argument
 * until an accepted change replaces it.
 */
#include "puzzles/rooms/didi/DidiFloors.h"
#include <gtest/gtest.h>

namespace {
// Each point has its own x, so a fall that returned the wrong arrival point could not match by
// coincidence.
constexpr engine::Vector3 StartRoom1{1, 0, 0}, GoBackRoom1{2, 0, 0}, StartRoom2{3, 0, 0},
    GoBackRoom2{4, 0, 0}, StartRoom3{5, 0, 0};
}

TEST(DidiFloorsTest, TogglesSwapTheColoursAndFallsBringBlueBack) {
    const struct {
        int toggles;
        bool red;
    } cases[] = {{0, false}, {1, true}, {2, false}, {3, true}};
    for (const auto& c : cases) {
        DidiFloors floors(StartRoom1);
        for (int i = 0; i < c.toggles; ++i)
            floors.Toggle();
        EXPECT_EQ(floors.RedActive(), c.red) << c.toggles << " toggles";
        floors.Fall();
        EXPECT_FALSE(floors.RedActive()) << "a fall after " << c.toggles << " toggles";
    }
}

TEST(DidiFloorsTest, AFallPutsZadAtTheLastArrivalPoint) {
    const struct {
        const char* behaviour;
        int chamber;
        engine::Vector3 arrival;
    } cases[] = {
        {"into chamber 2", 1, StartRoom2},
        {"back into chamber 2 from 3", 1, GoBackRoom2},
        {"back into chamber 1", 0, GoBackRoom1},
        {"into chamber 3", 2, StartRoom3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.behaviour);
        DidiFloors floors(StartRoom1);
        // Red is made active first, so the blue seen after the change has to come from the change
        // itself.
        floors.Toggle();
        EXPECT_TRUE(floors.ChangeTo(c.chamber, c.arrival));
        EXPECT_FALSE(floors.RedActive()) << "a chamber change brings blue back";
        EXPECT_EQ(floors.Chamber(), c.chamber);
        EXPECT_EQ(floors.Fall(), c.arrival);
    }
    DidiFloors fresh(StartRoom1);
    EXPECT_EQ(fresh.Fall(), StartRoom1) << "before any change";
}

TEST(DidiFloorsTest, AChamberTheRoomDoesNotHaveChangesNothing) {
    DidiFloors floors(StartRoom1);
    floors.Toggle();
    // The chambers are numbered 0 to 2, so 3 and -1 are the nearest values outside at either end.
    EXPECT_FALSE(floors.ChangeTo(3, StartRoom3));
    EXPECT_FALSE(floors.ChangeTo(-1, StartRoom3));
    EXPECT_TRUE(floors.RedActive());
    EXPECT_EQ(floors.FallPoint(), StartRoom1);
}

/*
 * Checks the two decisions of PuzzleRoomRules: how a room starts, with all four pairs of its
 * solved and item-taken flags listed, and whether a solve is paid with the item or a coin.
 */
#include "tower/rooms/PuzzleRoomRules.h"
#include <gtest/gtest.h>

TEST(PuzzleRoomRulesTest, ARoomStartsAgainFromWhatItsRecordSays) {
    using Start = PuzzleRoomRules::RoomStart;
    const struct {
        const char* behaviour;
        bool solved, itemTaken;
        Start start;
    } cases[] = {
        {"not solved: plays from its initial state", false, false, Start::PlayFromStart},
        {"a stray item flag on an unsolved room changes nothing", false, true, Start::PlayFromStart},
        {"solved, item not taken: solved state, item in the open cage", true, false,
         Start::ShowSolvedWithItem},
        {"solved, item taken: item hidden, plays as new", true, true, Start::PlayAgain},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.behaviour);
        EXPECT_EQ(PuzzleRoomRules::OnStart(c.solved, c.itemTaken), c.start);
    }
}

// The argument says whether the item was already taken: false still yields the item, true the
// coin, so a room played again has something to pay.
TEST(PuzzleRoomRulesTest, ARewardTakenOnAnEarlierSolveIsPaidAsACoin) {
    EXPECT_EQ(PuzzleRoomRules::RewardFor(false), PuzzleRoomRules::Reward::Item);
    EXPECT_EQ(PuzzleRoomRules::RewardFor(true), PuzzleRoomRules::Reward::Coin);
}

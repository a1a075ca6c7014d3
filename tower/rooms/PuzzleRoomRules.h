#pragma once

// The rules every tower puzzle room follows with its floor record: how a room starts again from what
// the record says, and which of its two reward objects a solve shows.
class PuzzleRoomRules final {
public:
    enum class RoomStart {
        PlayFromStart,      // not solved yet
        ShowSolvedWithItem, // solved, reward still in the open cage
        PlayAgain,          // solved and reward taken: the reward hidden, the room as new
    };
    enum class Reward { Item, Coin };

    static RoomStart OnStart(bool solved, bool itemTaken);
    // A reward taken on an earlier solve is paid as a coin.
    static Reward RewardFor(bool itemTaken) { return itemTaken ? Reward::Coin : Reward::Item; }
};

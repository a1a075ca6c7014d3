#pragma once

// A potion flask's fill without the scene: water hits raise the count, 2 s without a hit drains it,
// and a full count reports once, when the flask's pipe chain is joined.
class PotionFill {
public:
    static constexpr int DefaultCountToFinished = 500;
    static constexpr float TimeToRestart = 2.0f;

    explicit PotionFill(int countToFinished = DefaultCountToFinished);

    // What a steady flow adds in one frame of `frameTime` seconds: the whole part of the full count
    // times the frame time, so a flow fills the flask in about a second at any frame rate. A frame
    // time that is zero, negative or not finite adds nothing.
    static int Increment(int countToFinished, float frameTime);

    // Empty again: count 0, not finished, waiting for water.
    void Restart();
    // Every frame: true when the flow has stopped long enough that the flask starts draining now.
    bool Frame(float now);
    // A water hit at `now`, in a frame of `frameTime` seconds: true when the flask becomes full now
    // (the one report).
    bool Hit(float now, float frameTime, bool chainJoined);

    int Count() const { return count; }
    bool Finished() const { return finished; }
    bool Restarted() const { return restarted; }
    // The liquid's height between empty (0) and full (1).
    float Level() const;

private:
    int countToFinished;
    int count = 0;
    bool finished = false;
    bool restarted = true;
    float timeOfLastCollision = 0.0f;
};

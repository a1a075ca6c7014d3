#pragma once

// The toucan room's reveal lever without the scene. Zad grabs it by holding the action button near
// it; the hold arrives a quarter second after the press, so a quick tap would have been released by
// then: the lever grabs only while the button is still down. While grabbed, pushing right widens the
// mask and left narrows it, without bound.
class ToucanLever {
public:
    void Pressed() { buttonDown = true; }
    // The button let go, wherever Zad is.
    void Released() {
        buttonDown = false;
        grabbing = false;
    }
    // True when this hold grabbed the lever.
    bool Holded();
    void SetInRange(bool inRange) { playerOnRange = inRange; }
    // The mask's change of width this frame.
    float WidthChange(float inputX, float speedToReveal, float frameSeconds) const;

    bool Grabbing() const { return grabbing; }
    bool InRange() const { return playerOnRange; }

private:
    bool buttonDown = false;
    bool playerOnRange = false;
    bool grabbing = false;
};

// A bridge's sounds: the first open or close (the levers' states applied as the scene starts) is
// silent, every later one is heard.
class BridgeSounds {
public:
    // True when this call is heard.
    bool Call() {
        const bool heard = called;
        called = true;
        return heard;
    }

private:
    bool called = false;
};

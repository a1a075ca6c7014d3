/*
 * Draws a character frame by frame from a look, a facing and a pose. DrawCharacter gives each body
 * part its own layer of the full frame size, paints it with one of the helpers here, outlines it
 * and lays it over the parts already down, so the order of the calls decides what hides what. All
 * layers share the same coordinates, and the pose's bob is added to everything above the feet.
 * IdlePoses and WalkPoses supply the poses; profiles are drawn facing right.
 */
#include "content/art/CharacterArt.h"
#include "content/art/ToolArt.h"
#include <algorithm>
#include <cmath>

namespace content::art {

namespace {

constexpr Ink EyeShine = Ink::Hex(0xfff8ec);
constexpr Ink Blush = Ink::Hex(0xf07a8a, 110);
constexpr Ink NoseInk = Ink::Hex(0x2e2028);
constexpr Ink Beak = Ink::Hex(0xe8a838);
constexpr Ink Whisker = Ink::Hex(0xe8e0d8);

// An empty layer as large as the frame. Parts use frame coordinates directly, which is why they
// can be laid down at (0, 0).
PixelCanvas Layer() {
    return PixelCanvas(FrameSize, FrameSize);
}

// Outlines a part on its own, so that it stands apart from the parts behind it, and lays it down.
void Lay(PixelCanvas& frame, PixelCanvas& part) {
    // This changes the part itself, so a layer should be laid once only. Shapes drawn on one layer
    // get a common outline; to get a line between two shapes, give each its own layer.
    part.Outline();
    frame.Blit(part, 0, 0);
}

// Keeps the part's pixels that pass the test.
template <class Keep> void Clip(PixelCanvas& part, Keep keep) {
    // The test receives frame coordinates with the bob still in them, so callers subtract it to
    // keep a cut fixed to the head.
    for (int y = 0; y < part.Height(); ++y)
        for (int x = 0; x < part.Width(); ++x)
            if (part.IsSet(x, y) && !keep(x, y)) part.Set(x, y, Ink::Clear());
}

// A shoe seen from the front or the back: a shaded rounded block.
void Shoe(PixelCanvas& c, int x, int top, const Ramp& ramp) {
    // Only the two upper corners are cleared. The legs stop above the shoe's top row, so this
    // takes nothing from them.
    c.ShadeRect(x, top, 4, 3, ramp);
    c.Set(x, top, Ink::Clear());
    c.Set(x + 3, top, Ink::Clear());
}

void FrontLegs(PixelCanvas& c, const CharacterLook& look, const Pose& pose) {
    const int lifts[2] = {pose.liftLeft, pose.liftRight};
    const int columns[2] = {16, 21};
    for (int side = 0; side < 2; ++side) {
        const int lift = lifts[side];
        const int x = columns[side];
        // The sole's height ignores the bob while the leg's top follows it: when the body dips the
        // leg gets shorter and the foot stays on the ground. A lift raises the shoe instead. If
        // both leave no rows between, the loop draws no leg.
        const int soleTop = FeetRow - 3 - lift;
        for (int y = 29 + pose.bob; y < soleTop; ++y) {
            c.Set(x, y, look.skin.Light());
            c.Set(x + 1, y, look.skin.Base());
            c.Set(x + 2, y, look.skin.Dark());
        }
        // The left shoe starts one pixel further out than its leg, so the shoes fill columns 15 to
        // 18 and 21 to 24, even about the frame's middle.
        Shoe(c, x - (side == 0 ? 1 : 0), soleTop, look.shoes);
    }
}

// The legs go to separate layers because the near one must be outlined and laid over the far one.
// Both step from column 18 by the stride in opposite directions: a stride of 3 puts the near leg
// at 21 and the far leg at 15. Only the far leg can be lifted.
void SideLegs(PixelCanvas& near, PixelCanvas& far, const CharacterLook& look, const Pose& pose) {
    auto leg = [&](PixelCanvas& c, int offset, int lift, bool farSide) {
        const int x = 18 + offset;
        const int soleTop = FeetRow - 3 - lift;
        const Ramp& skin = look.skin;
        for (int y = 29 + pose.bob; y < soleTop; ++y) {
            c.Set(x, y, farSide ? skin.Dark() : skin.Light());
            c.Set(x + 1, y, farSide ? skin.Dark() : skin.Base());
            c.Set(x + 2, y, farSide ? skin.Deep() : skin.Dark());
        }
        // The shoe points forward, to the right.
        c.ShadeRect(x - 1, soleTop, 5, 3, look.shoes);
        // Only the heel's upper corner is cut; the toe keeps its corner, which gives the shoe its
        // direction.
        c.Set(x - 1, soleTop, Ink::Clear());
        if (farSide) c.Darken(x - 1, soleTop, 5, 3, 70);
    };
    leg(far, -pose.stride, pose.liftFar, true);
    leg(near, pose.stride, 0, false);
}

void Torso(PixelCanvas& c, const CharacterLook& look, const Pose& pose, Facing facing) {
    const bool side = facing == Facing::Side;
    // The front and back views cover columns 15 to 24, and the profile is two narrower, 16 to 23.
    // At no bob the shirt takes rows 20 to 27 and the trousers 28 and 29. The legs begin at row 29
    // too, so the body, laid later, overlaps them and leaves no gap.
    const int x0 = side ? 16 : 15, w = side ? 8 : 10;
    const int top = 20 + pose.bob;
    c.ShadeRect(x0, top, w, 8, look.shirt);
    c.Set(x0, top, Ink::Clear());
    c.Set(x0 + w - 1, top, Ink::Clear());
    // The hem, then shorts or trousers down to the legs.
    for (int x = x0; x < x0 + w; ++x)
        c.Set(x, top + 7, look.shirt.Dark());
    c.ShadeRect(x0, top + 8, w, 2, look.pants);
    if (!side) {
        c.Set(19, top + 9, look.pants.Deep());
        c.Set(20, top + 9, look.pants.Deep());
    }
    if (facing == Facing::Down) {
        // A collar in the skin colour and two buttons make the front read as the front.
        c.Set(19, top + 1, look.skin.Base());
        c.Set(20, top + 1, look.skin.Dark());
        c.Set(20, top + 3, look.shirt.Light());
        c.Set(20, top + 5, look.shirt.Light());
    }
}

// In the front and back views the near hand is the one at the right of the picture, whichever way
// the character faces. It is also the hand that holds the tool. In profile both rest at the same
// spot.
Point DefaultHand(Facing facing, bool nearHand, int bob) {
    if (facing == Facing::Side) return {20.5f, 27.5f + static_cast<float>(bob)};
    return {nearHand ? 26.5f : 13.5f, 27.0f + static_cast<float>(bob)};
}

Point Shoulder(Facing facing, bool nearHand, int bob) {
    if (facing == Facing::Side) return {20.0f, 22.5f + static_cast<float>(bob)};
    return {nearHand ? 25.0f : 15.0f, 22.5f + static_cast<float>(bob)};
}

void Arm(PixelCanvas& c, const CharacterLook& look, Point shoulder, Point hand, bool shaded) {
    const bool winged = Winged(look.species);
    const Ramp& sleeve = winged ? look.skin : look.shirt;
    const float sx = shoulder.x, sy = shoulder.y;
    // The elbow lies 55 per cent of the way along a straight line, so an arm never bends; it only
    // changes colour from sleeve to bare forearm there. A winged species uses its skin ramp for
    // the whole limb, with thicker strokes.
    const float ex = sx + (hand.x - sx) * 0.55f, ey = sy + (hand.y - sy) * 0.55f;
    c.ThickLine(sx, sy, ex, ey, winged ? 3.4f : 2.8f, shaded ? sleeve.Dark() : sleeve.Base());
    c.ThickLine(ex, ey, hand.x, hand.y, winged ? 3.0f : 2.2f,
                winged ? look.skin.Dark() : (shaded ? look.skin.Dark() : look.skin.Base()));
    // The palm is a two by two block that has the hand's pixel at its upper right: a hand at
    // (26.5, 27) fills columns 25 and 26 of rows 27 and 28. Flooring, unlike a plain cast, also
    // rounds negative positions downwards.
    const int hx = static_cast<int>(std::floor(hand.x)), hy = static_cast<int>(std::floor(hand.y));
    const Ink palm = winged ? look.skin.Dark() : look.skin.Light();
    c.Set(hx - 1, hy, palm);
    c.Set(hx, hy, palm);
    c.Set(hx - 1, hy + 1, winged ? look.skin.Deep() : look.skin.Base());
    c.Set(hx, hy + 1, winged ? look.skin.Deep() : look.skin.Base());
}

void Eye(PixelCanvas& c, int x, int y, const CharacterLook& look, bool big) {
    const int h = big ? 3 : 3;
    for (int j = 0; j < h; ++j) {
        c.Set(x, y + j, look.eye);
        c.Set(x + 1, y + j, look.eye);
    }
    // Set after the eye's colour, in the upper left pixel of every eye, so that both eyes catch
    // light from the same side.
    c.Set(x, y, EyeShine);
}

// The hair cap of the boy, cut along a fringe.
void HumanHair(PixelCanvas& head, const CharacterLook& look, Facing facing, int bob) {
    PixelCanvas hair = Layer();
    const float cy = 14.0f + static_cast<float>(bob);
    hair.ShadeEllipse(20.0f, cy, 8.4f, 7.6f, look.hair, 1);
    if (facing == Facing::Down) {
        // One entry for each column from 12 to 27, telling how far the hair hangs below row 11.
        // The outermost two columns on each side get four rows more, as locks beside the face:
        // column 20 stops at row 12, column 12 at row 20. Columns beyond the table use its nearest
        // end.
        static constexpr int fringe[16] = {5, 4, 3, 3, 2, 2, 3, 2, 1, 2, 3, 2, 2, 3, 4, 5};
        Clip(hair, [&](int x, int y) {
            const int i = std::clamp(x - 12, 0, 15);
            return y - bob <= 11 + fringe[i] - (x <= 13 || x >= 26 ? -4 : 0);
        });
    } else if (facing == Facing::Side) {
        Clip(hair, [&](int x, int y) {
            const int row = y - bob;
            // In profile the cut goes in steps: everything down to row 11, a brow as far as column
            // 25 for two rows, then only the back of the head, whose edge moves from column 20 at
            // row 14 to 18 at row 20.
            if (row <= 11) return true;
            if (row <= 13) return x <= 25;
            return x <= 20 - (row - 14) / 3 && row <= 20;
        });
    } else {
        Clip(hair, [&](int, int y) { return y - bob <= 21; });
    }
    head.Blit(hair, 0, 0);
    // From behind, four darker pixels at columns 15, 18, 21 and 24 break up the lower edge of the
    // hair.
    if (facing == Facing::Up)
        for (int x = 15; x <= 25; x += 3)
            head.Set(x, 19 + bob, look.hair.Deep());
    // A tuft that sticks up, the boy's mark.
    if (facing != Facing::Up) {
        head.Set(21, 6 + bob, look.hair.Base());
        head.Set(22, 5 + bob, look.hair.Base());
        head.Set(22, 6 + bob, look.hair.Dark());
    } else {
        // The back view mirrors the tuft: columns 21 and 22 become 20 and 19, so it stays on the
        // same side of the head when the character turns round.
        head.Set(20, 6 + bob, look.hair.Base());
        head.Set(19, 5 + bob, look.hair.Base());
    }
}

void Ears(PixelCanvas& head, const CharacterLook& look, Facing facing, int bob) {
    const float b = static_cast<float>(bob);
    const Ramp& fur = look.skin;
    // Each species places its ears by fixed points plus the bob. Most are drawn before the skull,
    // so only what sticks out past it will show and their roots can be rough; Head decides which
    // ones go on top instead.
    switch (look.species) {
    case Species::Dog:
        if (facing == Facing::Side) {
            head.ShadeEllipse(16.5f, 16.0f + b, 2.6f, 4.8f, look.hair);
        } else {
            head.ShadeEllipse(12.0f, 15.5f + b, 2.6f, 5.0f, look.hair);
            head.ShadeEllipse(28.0f, 15.5f + b, 2.6f, 5.0f, look.hair);
        }
        break;
    case Species::Pig:
    case Species::Cat: {
        const bool cat = look.species == Species::Cat;
        // A smaller row is higher up, so the cat's tips at row 3 stand taller than the pig's at 6.
        const float tip = cat ? 3.0f : 6.0f;
        // x is the outer root of the ear and dir points towards the middle of the head, so 1 and
        // -1 give a mirrored pair. The smaller triangle inside is the lining.
        auto ear = [&](float x, float dir) {
            head.FillPolygon({{x, 10.0f + b}, {x + dir * 1.5f, tip + b}, {x + dir * 5.0f, 8.0f + b}},
                             fur.Base());
            head.FillPolygon(
                {{x + dir * 1.2f, 9.5f + b}, {x + dir * 1.8f, tip + 2.0f + b}, {x + dir * 3.6f, 8.5f + b}},
                look.light.Base());
        };
        if (facing == Facing::Side) {
            ear(16.0f, 1.0f);
        } else {
            ear(13.0f, 1.0f);
            ear(27.0f, -1.0f);
        }
        break;
    }
    case Species::Rabbit:
        if (facing == Facing::Side) {
            head.ShadeEllipse(17.5f, 4.5f + b, 2.0f, 5.0f, fur);
            head.FillEllipse(17.8f, 5.0f + b, 0.9f, 3.2f, look.light.Base());
        } else {
            for (float x : {16.0f, 24.0f}) {
                head.ShadeEllipse(x, 4.5f + b, 2.0f, 5.0f, fur);
                head.FillEllipse(x, 5.0f + b, 0.9f, 3.2f, look.light.Base());
            }
        }
        break;
    case Species::Bear:
        if (facing == Facing::Side) {
            head.ShadeEllipse(17.0f, 9.0f + b, 2.6f, 2.6f, fur);
        } else {
            for (float x : {13.5f, 26.5f}) {
                head.ShadeEllipse(x, 9.0f + b, 2.6f, 2.6f, fur);
                head.FillEllipse(x, 9.3f + b, 1.2f, 1.2f, look.light.Dark());
            }
        }
        break;
    case Species::Owl:
        if (facing == Facing::Side) {
            head.FillPolygon({{16.0f, 10.0f + b}, {15.5f, 5.0f + b}, {19.0f, 8.5f + b}}, look.hair.Base());
        } else {
            head.FillPolygon({{13.0f, 10.0f + b}, {13.0f, 5.0f + b}, {17.0f, 8.5f + b}}, look.hair.Base());
            head.FillPolygon({{27.0f, 10.0f + b}, {27.0f, 5.0f + b}, {23.0f, 8.5f + b}}, look.hair.Base());
        }
        break;
    case Species::Turtle: // no ears; a ridge of the shell's colour over the brow instead
        if (facing != Facing::Side) head.FillRect(17, 8 + bob, 6, 1, look.hair.Base());
        break;
    case Species::Coyote:
    case Species::Wolf: {
        // Tall pointed ears, the coyote's the taller.
        const float tip = look.species == Species::Coyote ? 0.5f : 2.5f;
        auto ear = [&](float x, float dir) {
            head.FillPolygon({{x, 10.5f + b}, {x + dir * 1.2f, tip + b}, {x + dir * 4.5f, 8.5f + b}},
                             fur.Dark());
            head.FillPolygon(
                {{x + dir * 1.2f, 9.5f + b}, {x + dir * 1.5f, tip + 3.0f + b}, {x + dir * 3.2f, 8.8f + b}},
                look.light.Dark());
        };
        if (facing == Facing::Side) {
            ear(16.5f, 1.0f);
        } else {
            ear(13.0f, 1.0f);
            ear(27.0f, -1.0f);
        }
        break;
    }
    case Species::Elephant: // great round ears either side
        if (facing == Facing::Side) {
            head.ShadeEllipse(15.5f, 15.0f + b, 4.0f, 5.5f, fur);
            head.FillEllipse(15.5f, 15.2f + b, 2.4f, 3.8f, look.light.Base());
        } else {
            for (float x : {10.5f, 29.5f}) {
                head.ShadeEllipse(x, 14.5f + b, 4.4f, 5.8f, fur);
                head.FillEllipse(x, 14.8f + b, 2.6f, 4.0f, look.light.Base());
            }
        }
        break;
    case Species::Mouse: // big round ears on top
        if (facing == Facing::Side) {
            head.ShadeEllipse(17.0f, 7.5f + b, 3.4f, 3.4f, fur);
            head.FillEllipse(17.2f, 7.8f + b, 2.0f, 2.0f, look.light.Base());
        } else {
            for (float x : {12.5f, 27.5f}) {
                head.ShadeEllipse(x, 7.5f + b, 3.6f, 3.6f, fur);
                head.FillEllipse(x, 7.8f + b, 2.2f, 2.2f, look.light.Base());
            }
        }
        break;
    case Species::Eagle: // no ears: a flat crown of white feathers
        break;
    case Species::Parrot: // a crest of three feathers
        for (int f = 0; f < 3; ++f) {
            // The tips drop by a row from feather to feather, at rows 2, 3 and 4 before the bob,
            // so the crest slopes down to the right. The middle one is lighter to set it apart.
            const float x = (facing == Facing::Side ? 16.5f : 17.5f) + static_cast<float>(f) * 2.2f;
            head.FillPolygon(
                {{x, 9.0f + b}, {x + 0.6f, 2.0f + static_cast<float>(f) + b}, {x + 2.2f, 8.5f + b}},
                f == 1 ? look.hair.Light() : look.hair.Base());
        }
        break;
    case Species::Chameleon: // a helmet-like ridge over the head
        if (facing == Facing::Side)
            head.FillPolygon({{13.5f, 12.0f + b}, {16.0f, 3.5f + b}, {23.0f, 8.5f + b}}, look.hair.Base());
        else
            head.FillPolygon({{14.5f, 10.0f + b}, {20.0f, 3.0f + b}, {25.5f, 10.0f + b}}, look.hair.Base());
        break;
    case Species::Beaver: // small round ears set low
        if (facing == Facing::Side) {
            head.ShadeEllipse(16.0f, 10.0f + b, 1.8f, 1.8f, fur);
        } else {
            for (float x : {13.0f, 27.0f})
                head.ShadeEllipse(x, 10.0f + b, 1.9f, 1.9f, fur);
        }
        break;
    case Species::Human:
        // In the front view the long side locks take the place of an ear, and the back view is all
        // hair. The ear in profile is painted over the hair, so it needs to come after HumanHair.
        if (facing == Facing::Side) {
            head.FillRect(18, 15 + bob, 2, 3, look.skin.Base());
            head.Set(18, 16 + bob, look.skin.Dark());
            head.Set(19, 15 + bob, look.skin.Light());
        }
        break;
    }
}

// The front of the head: eyes, muzzle or snout or beak, mouth.
void Face(PixelCanvas& head, const CharacterLook& look, Facing facing, const Pose& pose) {
    const int bob = pose.bob;
    const float b = static_cast<float>(bob);
    const bool side = facing == Facing::Side;
    // From behind there is no face to draw. All code below may assume a front view or a profile.
    if (facing == Facing::Up) return;
    // Two passes over the species with the eyes in between. This one lays what belongs under the
    // eyes, such as muzzles, eye discs and the trunk; the second adds what must stay on top, such
    // as noses, beaks and mouths. A new species needs a case in both, and one in Ears.
    switch (look.species) {
    case Species::Owl:
        if (side) {
            head.ShadeEllipse(23.5f, 15.0f + b, 3.2f, 3.4f, look.light);
        } else {
            head.ShadeEllipse(16.8f, 15.0f + b, 3.2f, 3.4f, look.light);
            head.ShadeEllipse(23.2f, 15.0f + b, 3.2f, 3.4f, look.light);
        }
        break;
    case Species::Dog:
    case Species::Bear:
        if (side)
            head.ShadeEllipse(25.5f, 18.0f + b, 3.4f, 2.5f, look.light);
        else
            head.ShadeEllipse(20.0f, 18.6f + b, 3.8f, 2.6f, look.light);
        break;
    case Species::Pig:
        if (side)
            head.ShadeEllipse(27.0f, 17.5f + b, 2.2f, 2.3f, look.light);
        else
            head.ShadeEllipse(20.0f, 18.0f + b, 3.2f, 2.2f, look.light);
        break;
    case Species::Rabbit:
    case Species::Cat:
        if (side)
            head.ShadeEllipse(25.0f, 18.2f + b, 2.4f, 1.8f, look.light);
        else
            head.ShadeEllipse(20.0f, 18.4f + b, 2.8f, 1.8f, look.light);
        break;
    case Species::Turtle:
        if (side)
            head.ShadeEllipse(24.5f, 18.8f + b, 3.6f, 2.0f, look.light);
        else
            head.ShadeEllipse(20.0f, 19.0f + b, 4.6f, 2.0f, look.light);
        break;
    case Species::Coyote:
    case Species::Wolf: // a long narrow muzzle
        if (side) {
            head.ShadeEllipse(27.0f, 18.2f + b, 4.6f, 2.2f, look.light);
        } else {
            head.ShadeEllipse(20.0f, 18.8f + b, 3.0f, 2.8f, look.light);
            if (look.species == Species::Wolf) // the ruff at the cheeks
                for (float dir : {-1.0f, 1.0f})
                    head.FillPolygon({{20.0f + dir * 6.0f, 15.5f + b},
                                      {20.0f + dir * 8.0f, 20.5f + b},
                                      {20.0f + dir * 4.5f, 19.5f + b}},
                                     look.light.Base());
        }
        break;
    case Species::Elephant: // the trunk hangs from between the eyes
        if (side) {
            // The trunk is two strokes, the lower one thinner and darker, so it seems to taper and
            // hang free of the head.
            head.ThickLine(25.0f, 16.5f + b, 28.0f, 20.0f + b, 2.8f, look.skin.Base());
            head.ThickLine(28.0f, 20.0f + b, 29.0f, 23.5f + b, 2.2f, look.skin.Dark());
        } else {
            head.ThickLine(20.0f, 16.5f + b, 20.0f, 21.0f + b, 2.8f, look.skin.Base());
            head.ThickLine(20.0f, 21.0f + b, 20.6f, 24.0f + b, 2.2f, look.skin.Dark());
        }
        break;
    case Species::Mouse:
    case Species::Beaver:
        if (side)
            head.ShadeEllipse(25.5f, 18.2f + b, 2.8f, 2.0f, look.light);
        else
            head.ShadeEllipse(20.0f, 18.6f + b, 3.2f, 2.2f, look.light);
        break;
    case Species::Eagle:
    case Species::Parrot:
        break;               // the beak comes after the eyes
    case Species::Chameleon: // eyes in round turrets
        if (side) {
            head.ShadeEllipse(23.8f, 15.2f + b, 2.8f, 2.6f, look.light);
        } else {
            head.ShadeEllipse(16.8f, 15.2f + b, 2.8f, 2.6f, look.light);
            head.ShadeEllipse(22.8f, 15.2f + b, 2.8f, 2.6f, look.light);
        }
        break;
    case Species::Human:
        break;
    }
    // Eyes: two seen from the front, one in profile, looking the way the character faces.
    const int eyeRow = look.species == Species::Owl ? 14 : 14;
    if (side) {
        // The profile's eye fills columns 23 and 24. From the front the eyes fill 16 to 17 and 22
        // to 23, and the discs of the owl and the chameleon are placed around those columns, so
        // moving the eyes means moving the discs.
        Eye(head, 23, eyeRow + bob, look, false);
    } else {
        Eye(head, 16, eyeRow + bob, look, false);
        Eye(head, 22, eyeRow + bob, look, false);
    }
    switch (look.species) {
    case Species::Owl:
        if (side)
            head.FillPolygon({{26.0f, 16.0f + b}, {29.0f, 17.0f + b}, {26.0f, 19.0f + b}}, Beak);
        else
            head.FillPolygon({{18.5f, 17.0f + b}, {21.5f, 17.0f + b}, {20.0f, 20.0f + b}}, Beak);
        return;
    case Species::Dog:
    case Species::Bear:
        if (side) {
            head.FillRect(28, 16 + bob, 2, 2, NoseInk);
        } else {
            head.FillRect(19, 17 + bob, 2, 1, NoseInk);
            head.Set(19, 19 + bob, look.light.Deep());
            head.Set(20, 19 + bob, look.light.Deep());
        }
        return;
    case Species::Pig:
        if (side) {
            head.Set(28, 17 + bob, look.light.Deep());
        } else {
            head.Set(19, 18 + bob, look.light.Deep());
            head.Set(21, 18 + bob, look.light.Deep());
        }
        return;
    case Species::Turtle: // a wide, slow smile
        if (side) {
            head.FillRect(25, 19 + bob, 3, 1, look.light.Deep());
        } else {
            head.FillRect(18, 19 + bob, 5, 1, look.light.Deep());
        }
        return;
    case Species::Rabbit:
    case Species::Cat:
        if (side) {
            head.Set(27, 17 + bob, Ink::Hex(0xe06a84));
        } else {
            head.FillRect(19, 17 + bob, 2, 1, Ink::Hex(0xe06a84));
            // The rabbit shares the cat's muzzle and nose; the teeth, seen from the front only,
            // tell them apart here.
            if (look.species == Species::Rabbit) head.FillRect(19, 19 + bob, 2, 1, EyeShine);
        }
        return;
    case Species::Coyote:
    case Species::Wolf:
        if (side) {
            head.FillRect(30, 17 + bob, 2, 2, NoseInk);
            head.FillRect(27, 20 + bob, 3, 1, look.light.Deep());
        } else {
            head.FillRect(19, 18 + bob, 2, 1, NoseInk);
            head.Set(19, 20 + bob, look.light.Deep());
            head.Set(20, 20 + bob, look.light.Deep());
        }
        return;
    case Species::Elephant: // two short tusks beside the trunk
        if (side) {
            head.FillRect(26, 20 + bob, 2, 1, EyeShine);
        } else {
            head.FillRect(16, 20 + bob, 2, 1, EyeShine);
            head.FillRect(22, 20 + bob, 2, 1, EyeShine);
        }
        return;
    case Species::Mouse:
        if (side) {
            head.FillRect(28, 17 + bob, 1, 2, Ink::Hex(0xe06a84));
        } else {
            head.FillRect(19, 17 + bob, 2, 1, Ink::Hex(0xe06a84));
        }
        return;
    case Species::Beaver: // a dark nose over two big front teeth
        if (side) {
            head.FillRect(27, 17 + bob, 2, 1, NoseInk);
            head.FillRect(26, 20 + bob, 1, 2, EyeShine);
        } else {
            head.FillRect(19, 17 + bob, 2, 1, NoseInk);
            head.FillRect(19, 20 + bob, 2, 2, EyeShine);
            // One dark pixel at the lower left of the two by two block hints at the gap between
            // the teeth.
            head.Set(19, 21 + bob, look.light.Deep());
        }
        return;
    case Species::Eagle: // a hooked yellow beak under a stern brow
        if (side) {
            head.FillRect(22, 13 + bob, 4, 1, look.skin.Deep());
            head.FillPolygon({{25.0f, 15.5f + b}, {30.5f, 16.5f + b}, {29.5f, 20.0f + b}, {25.5f, 18.5f + b}},
                             Beak);
            head.Set(29, 19 + bob, Ink::Hex(0x8a5a18));
        } else {
            head.FillRect(15, 13 + bob, 4, 1, look.skin.Deep());
            head.FillRect(21, 13 + bob, 4, 1, look.skin.Deep());
            head.FillPolygon({{17.5f, 16.5f + b}, {22.5f, 16.5f + b}, {21.0f, 21.5f + b}, {19.0f, 21.5f + b}},
                             Beak);
            head.Set(20, 21 + bob, Ink::Hex(0x8a5a18));
        }
        return;
    case Species::Parrot: // a curved beak, pale above and dark below
        if (side) {
            head.FillPolygon({{25.0f, 15.0f + b}, {29.5f, 16.0f + b}, {28.5f, 20.0f + b}, {25.5f, 18.0f + b}},
                             Ink::Hex(0xe8dcc0));
            head.FillRect(25, 18 + bob, 3, 2, Ink::Hex(0x3a3034));
        } else {
            head.FillPolygon({{18.0f, 16.0f + b}, {22.0f, 16.0f + b}, {21.0f, 20.5f + b}, {19.0f, 20.5f + b}},
                             Ink::Hex(0xe8dcc0));
            head.FillRect(19, 19 + bob, 2, 2, Ink::Hex(0x3a3034));
        }
        return;
    case Species::Chameleon: // a long thin smile
        if (side)
            head.Line(22, 19 + bob, 28, 18 + bob, look.skin.Deep());
        else
            head.FillRect(15, 19 + bob, 10, 1, look.skin.Deep());
        return;
    case Species::Human:
        if (side) {
            head.Set(27, 16 + bob, look.skin.Base()); // the nose
            head.Set(25, 19 + bob, look.skin.Deep());
            // The blush is translucent, so it is blended to let the skin show through; Set is used
            // for the solid inks.
            head.Blend(24, 17 + bob, Blush);
        } else {
            head.Blend(15, 18 + bob, Blush);
            head.Blend(24, 18 + bob, Blush);
            head.Set(19, 19 + bob, look.skin.Deep());
            head.Set(20, 19 + bob, look.skin.Deep());
            // Happiness opens the mouth by a second row under the first. In this function it
            // affects only the human seen from the front.
            if (pose.happy) {
                head.Set(19, 20 + bob, Ink::Hex(0x8a3040));
                head.Set(20, 20 + bob, Ink::Hex(0x8a3040));
            }
        }
        return;
    }
}

PixelCanvas Head(const CharacterLook& look, Facing facing, const Pose& pose) {
    PixelCanvas head = Layer();
    const float b = static_cast<float>(pose.bob);
    const bool side = facing == Facing::Side;
    // Ears that stand behind the head are drawn first.
    const bool earsBehind =
        look.species != Species::Dog && look.species != Species::Human && look.species != Species::Turtle;
    if (earsBehind) Ears(head, look, facing, pose.bob);
    // The back of a human head is hair all over, so the skull itself takes the hair ramp and no
    // skin can show at its edge.
    const Ramp& cover = facing == Facing::Up && look.species == Species::Human ? look.hair : look.skin;
    head.ShadeEllipse(20.0f, 14.5f + b, side ? 7.0f : 7.5f, 7.0f, cover);
    if (look.species == Species::Human) HumanHair(head, look, facing, pose.bob);
    // The face follows the hair, so the eyes and the nose stay visible where the two meet.
    Face(head, look, facing, pose);
    if (!earsBehind) Ears(head, look, facing, pose.bob);
    return head;
}

// Drawn straight on the frame once the head is down, not on the head's layer: there they would get
// an outline of their own and look like thick bars. Each side has two lines that spread outwards
// by one row.
void Whiskers(PixelCanvas& frame, Facing facing, int bob) {
    if (facing == Facing::Up) return;
    if (facing == Facing::Side) {
        frame.Line(26, 19 + bob, 30, 18 + bob, Whisker);
        frame.Line(26, 20 + bob, 30, 21 + bob, Whisker);
        return;
    }
    for (int dir : {-1, 1}) {
        // The roots are at columns 16 and 23 and the lines run five pixels outwards, to 11 and 28.
        const int x = dir < 0 ? 16 : 23;
        frame.Line(x, 18 + bob, x + dir * 5, 17 + bob, Whisker);
        frame.Line(x, 19 + bob, x + dir * 5, 20 + bob, Whisker);
    }
}

PixelCanvas ToolLayer(const Pose& pose, Point hand) {
    PixelCanvas layer = Layer();
    if (pose.tool == HeldTool::None) return layer;
    const PixelCanvas tool = DrawHeldTool(pose.tool, pose.pouring);
    // The tool is turned about its grip, so the grip stays where it was on the canvas whatever the
    // angle. Subtracting ToolGripPixel from the hand's pixel then puts the grip in the hand: for a
    // hand at x = 26.5 it lands in column 26.
    const PixelCanvas turned = tool.Rotated(pose.toolAngle, ToolGrip, ToolGrip);
    const int x = static_cast<int>(std::floor(hand.x)) - ToolGripPixel;
    const int y = static_cast<int>(std::floor(hand.y)) - ToolGripPixel;
    layer.Blit(turned, x, y);
    return layer;
}

// Curled up for a roll: a ball of shirt with the head tucked in, turned by quarter turns.
PixelCanvas Curled(const CharacterLook& look, int quarter) {
    PixelCanvas ball = Layer();
    ball.ShadeEllipse(19.0f, 28.0f, 7.0f, 6.5f, look.shirt);
    ball.ShadeEllipse(16.0f, 31.0f, 3.0f, 2.5f, look.pants);
    PixelCanvas head = Layer();
    head.ShadeEllipse(23.5f, 24.0f, 5.5f, 5.5f, look.species == Species::Human ? look.hair : look.skin);
    // Ball and head are outlined apart before they are joined, so the tucked head keeps a visible
    // edge against the shirt.
    ball.Outline();
    head.Outline();
    ball.Blit(head, 0, 0);
    if (quarter <= 0) return ball;
    // The finished picture turns about the middle of the roll at (20, 28), with quarter 2 giving
    // 180 degrees. The ball therefore spins in place; quarter 0 is used as drawn.
    return ball.Rotated(90 * quarter, 20.0f, 28.0f);
}

} // namespace

// Decides in Arm whether a limb is drawn as a wing. A new bird has to be added here as well as in
// the face and ear cases.
bool Winged(Species species) {
    return species == Species::Owl || species == Species::Eagle || species == Species::Parrot;
}

const char* FacingName(Facing facing) {
    switch (facing) {
    case Facing::Down:
        return "Down";
    case Facing::Up:
        return "Up";
    case Facing::Side:
        return "Side";
    }
    return "Down";
}

PixelCanvas DrawCharacter(const CharacterLook& look, Facing facing, const Pose& pose) {
    PixelCanvas frame = Layer();
    // The shadow comes first, so that everything else covers it. Its place depends on FeetRow
    // alone: it stays put when the body bobs or a foot lifts.
    frame.GroundShadow(20.0f, static_cast<float>(FeetRow) - 0.5f, 8.0f, 2.2f);
    // Zero already means a roll, so a pose that isn't rolling must hold a negative value. A roll
    // replaces the whole figure and skips limbs, face and tool, and the facing makes no difference
    // to it.
    if (pose.roll >= 0) {
        frame.Blit(Curled(look, pose.roll), 0, 0);
        return frame;
    }
    const int bob = pose.bob;
    // The default hands have the bob added for them. A pose that sets its own hands must add it
    // itself, as WalkPoses does, or the hands would stay still while the shoulders move. The flag
    // covers both hands together, so setting one means setting both.
    const Point nearHand = pose.handsSet ? pose.nearHand : DefaultHand(facing, true, bob);
    const Point farHand = pose.handsSet ? pose.farHand : DefaultHand(facing, false, bob);

    // The tool is drawn once and laid once: here, before all body parts, when it belongs behind
    // the figure, or at the very end when it belongs in front. With no tool the layer is empty and
    // neither branch runs.
    PixelCanvas tool = ToolLayer(pose, nearHand);
    if (pose.tool != HeldTool::None && pose.toolBehind) Lay(frame, tool);

    if (facing == Facing::Side) {
        PixelCanvas farArm = Layer();
        // The far shoulder is one pixel behind the near one, at 19 instead of 20, and the arm is
        // shaded. Being laid first, it is mostly hidden by the legs and the body that follow.
        Arm(farArm, look, {19.0f, 22.5f + static_cast<float>(bob)}, farHand, true);
        Lay(frame, farArm);
        PixelCanvas nearLeg = Layer(), farLeg = Layer();
        SideLegs(nearLeg, farLeg, look, pose);
        Lay(frame, farLeg);
        Lay(frame, nearLeg);
    } else {
        PixelCanvas legs = Layer();
        FrontLegs(legs, look, pose);
        Lay(frame, legs);
    }
    PixelCanvas body = Layer();
    Torso(body, look, pose, facing);
    if (facing == Facing::Up) {
        // Seen from the back the arms hang behind nothing: drawn with the body, under the head.
        Arm(body, look, Shoulder(facing, false, bob), farHand, false);
        Arm(body, look, Shoulder(facing, true, bob), nearHand, false);
    }
    Lay(frame, body);
    // From the front the arms get a layer of their own after the body, so an outline separates the
    // sleeves from a shirt of the same colour. The head still goes over them.
    if (facing == Facing::Down) {
        PixelCanvas arms = Layer();
        Arm(arms, look, Shoulder(facing, false, bob), farHand, false);
        Arm(arms, look, Shoulder(facing, true, bob), nearHand, false);
        Lay(frame, arms);
    }
    PixelCanvas head = Head(look, facing, pose);
    Lay(frame, head);
    if (look.species == Species::Cat || look.species == Species::Mouse) Whiskers(frame, facing, bob);
    // In profile the near arm waits until the head is down, so a raised hand passes in front of
    // the face.
    if (facing == Facing::Side) {
        PixelCanvas arm = Layer();
        Arm(arm, look, Shoulder(facing, true, bob), nearHand, false);
        Lay(frame, arm);
    }
    if (pose.tool != HeldTool::None && !pose.toolBehind) Lay(frame, tool);
    return frame;
}

// Four frames, two at rest and two with the body one row lower. As the soles ignore the bob, the
// figure seems to breathe and not to hop. The facing has no influence.
std::vector<Pose> IdlePoses(Facing) {
    Pose still;
    Pose breath;
    breath.bob = 1;
    return {still, still, breath, breath};
}

std::vector<Pose> WalkPoses(Facing facing) {
    std::vector<Pose> poses(4);
    if (facing == Facing::Side) {
        // Contact, passing, contact with the other foot ahead, passing.
        poses[0].stride = 3;
        poses[0].bob = 1;
        poses[1].liftFar = 2;
        poses[2].stride = -3;
        poses[2].bob = 1;
        poses[3].stride = 0;
        for (int i = 0; i < 4; ++i) {
            Pose& p = poses[static_cast<size_t>(i)];
            p.handsSet = true;
            // Arms swing against the legs. In frame 0 the near foot is ahead, so the near hand
            // goes back to x = 18 and the far hand forward to 22; in frame 2 they are at 23 and
            // 17. The passing frames leave them close together.
            const float swing = i == 0 ? -2.5f : (i == 2 ? 2.5f : 0.0f);
            p.nearHand = {20.5f + swing, 27.5f + static_cast<float>(p.bob)};
            p.farHand = {19.5f - swing, 27.0f + static_cast<float>(p.bob)};
        }
        return poses;
    }
    // Front and back views share these poses. With no stride to see, the walk is told by the
    // lifted feet in frames 1 and 3 and the dips in 0 and 2.
    poses[0].bob = 1;
    poses[1].liftLeft = 2;
    poses[2].bob = 1;
    poses[3].liftRight = 2;
    for (int i = 0; i < 4; ++i) {
        Pose& p = poses[static_cast<size_t>(i)];
        p.handsSet = true;
        // The hands move up and down here, not sideways. In frame 1 the left foot of the picture
        // lifts, the hand on that side rises to row 26 and the other sinks to 28; frame 3 is the
        // reverse.
        const float swing = i == 1 ? 1.0f : (i == 3 ? -1.0f : 0.0f);
        const float b = static_cast<float>(p.bob);
        p.farHand = {13.5f, 27.0f + b - swing};
        p.nearHand = {26.5f, 27.0f + b + swing};
    }
    return poses;
}

} // namespace content::art

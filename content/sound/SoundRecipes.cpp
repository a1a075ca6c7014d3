/*
 * Chooses a SoundRecipe from nothing but the words in a sound's name. For normalizes the name to
 * upper-case words joined by underscores, wraps it in Name, tries the footstep, bump and voice
 * rules, and then hands it to the lookups Ambience, Tunes, Magic, Things, Interface and Hero until
 * one reports a find. Tests match mostly on substrings and the first hit wins, so the order of the
 * lookups and of the lines inside them decides the result. A new rule must stand before any
 * broader one that would also match its names.
 */
#include "content/sound/SoundRecipes.h"
#include <cctype>
#include <initializer_list>

namespace content::sound {

namespace {

// Answers questions about one normalized name. The tests are case-sensitive and expect upper-case
// words joined by underscores, which is what Normalize gives.
class Name {
public:
    explicit Name(std::string text) : text(std::move(text)) {}

    // Matches inside longer words too: "AXE" is found in "PICKAXE". Use Word where that would
    // mislead.
    bool Has(std::string_view part) const { return text.find(part) != std::string::npos; }
    bool Any(std::initializer_list<std::string_view> parts) const {
        for (std::string_view part : parts)
            if (Has(part)) return true;
        return false;
    }
    // A whole word between underscores (or the ends).
    bool Word(std::string_view word) const {
        // The search goes on after a partial hit. In "CLOSET_CLOSE" the first "CLOSE" is followed
        // by T and fails, while the one at index 7 ends the text and counts.
        for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
            const bool startsWord = at == 0 || text[at - 1] == '_';
            const std::size_t end = at + word.size();
            const bool endsWord = end == text.size() || text[end] == '_';
            if (startsWord && endsWord) return true;
        }
        return false;
    }
    // The number an id ends with ("_02" -> 2, "_O1" -> 1), else 0.
    int Variant() const {
        std::size_t end = text.size();
        std::size_t start = end;
        // Walks back over the trailing digits only, so a number in the middle of the name is
        // ignored.
        while (start > 0 && std::isdigit(static_cast<unsigned char>(text[start - 1])))
            --start;
        if (start == end) return 0;
        // Six digits always fit an int, so std::stoi can't go out of range; a longer run is read
        // by its first six digits.
        return std::stoi(text.substr(start, std::min<std::size_t>(end - start, 6)));
    }

private:
    std::string text;
};

SoundRecipe Make(SoundKind kind, float seconds, float volume = 1.0f) {
    SoundRecipe recipe;
    recipe.kind = kind;
    recipe.seconds = seconds;
    recipe.volume = volume;
    return recipe;
}

// Loops get a lower default volume than Make's 1.0 and a fixed peak of 0.55, which SoundDrawing
// passes to Finish.
SoundRecipe Looping(SoundKind kind, float seconds, float volume = 0.7f) {
    SoundRecipe recipe = Make(kind, seconds, volume);
    recipe.loop = true;
    recipe.peak = 0.55f;
    return recipe;
}

Surface SurfaceOf(const Name& name) {
    // The narrow name comes first: "FS_SAND_WATER" also contains "WATER" and "SAND", and either
    // test would take it before WetSand.
    if (name.Has("SAND_WATER")) return Surface::WetSand;
    if (name.Has("WATER")) return Surface::Water;
    if (name.Has("SAND")) return Surface::Sand;
    if (name.Has("GRASS")) return Surface::Grass;
    if (name.Has("WOOD")) return Surface::Wood;
    if (name.Has("DIRT")) return Surface::Dirt;
    if (name.Any({"FREEZE", "SNOW", "ICE"})) return Surface::Snow;
    return Surface::Concrete;
}

SoundRecipe Steps(const Name& name) {
    const Surface surface = SurfaceOf(name);
    const bool npc = name.Has("NPC");
    // A loop has volume 0.5 for everyone; only single steps are quieter for an NPC, 0.35 against
    // 0.55.
    SoundRecipe recipe = name.Has("LOOP") ? Looping(SoundKind::WalkLoop, 2.0f, 0.5f)
                                          : Make(SoundKind::Step, 0.3f, npc ? 0.35f : 0.55f);
    // For steps, detail carries the Surface as a number; other kinds use the same field for other
    // choices.
    recipe.detail = static_cast<int>(surface);
    if (npc) recipe.size = 1.2f;
    return recipe;
}

// Size is a product of the letters found: "GENERICO_F_G_01" gives 0.62 * 1.18 = 0.73. Mood goes
// into detail, which keeps its default when no mood is named.
SoundRecipe VoiceOf(const Name& name) {
    SoundRecipe recipe = Make(SoundKind::Voice, 0.16f, 0.6f);
    recipe.peak = 0.6f;
    const bool female = name.Has("GENERICO_F");
    // A: grown-up, G: old, M: young.
    float size = female ? 0.62f : 1.0f;
    if (name.Has("_A_")) size *= 1.0f;
    if (name.Has("_G_")) size *= 1.18f;
    // "_M_" can also be the first letter after GENERICO, so the age needs the pair.
    // "GENERICO_M_A_01" has "_M_" but stays at 1.0, while "GENERICO_M_M_01" becomes 0.8.
    if (name.Has("_M_") && (name.Has("_F_M_") || name.Has("_M_M_"))) size *= 0.8f;
    recipe.size = size;
    if (name.Has("FELIZ")) recipe.detail = 1;
    if (name.Has("TRISTE")) recipe.detail = 2;
    if (name.Has("CONFUNDIDO")) recipe.detail = 3;
    return recipe;
}

// Sets found at the start and clears it only at the end, so each return in between counts as a
// hit. The other lookups work the same way.
SoundRecipe Ambience(const Name& name, bool& found) {
    found = true;
    if (name.Has("ASMR")) {
        SoundRecipe recipe = Looping(SoundKind::Asmr, 8.0f, 0.7f);
        // Place and time share one number: 0 to 2 for the place, plus 3 at night. A tower at night
        // is 2 + 3 = 5.
        recipe.detail = (name.Has("MOUNTAIN") ? 1 : name.Has("TOWER") ? 2 : 0) + (name.Has("NIGHT") ? 3 : 0);
        return recipe;
    }
    if (name.Has("RAIN")) return Looping(SoundKind::Rain, 8.0f, 0.6f);
    if (name.Has("NIGHTMARE_AMBIENCE")) return Looping(SoundKind::Nightmare, 8.0f);
    if (name.Any({"AMB_NIGHT", "NIGHT_LOOP"})) return Looping(SoundKind::Night, 8.0f, 0.6f);
    if (name.Any({"BEACH_WAVES", "AMB_BEACH"})) return Looping(SoundKind::Beach, 8.0f, 0.6f);
    if (name.Has("JUNGLE")) return Looping(SoundKind::Jungle, 8.0f, 0.6f);
    if (name.Has("SWAMP")) return Looping(SoundKind::Swamp, 8.0f, 0.6f);
    if (name.Has("TUMBLEWEED")) return Looping(SoundKind::Tumbleweed, 4.0f, 0.5f);
    if (name.Has("AMB_MINES")) return Looping(SoundKind::Mines, 8.0f, 0.6f);
    if (name.Has("AMB_DESERT")) return Looping(SoundKind::Desert, 8.0f, 0.6f);
    // Must come before AMB_WATER, which "AMB_WATERFALL" also contains.
    if (name.Any({"CASCADE", "WATERFALL"})) return Looping(SoundKind::Waterfall, 6.0f, 0.55f);
    if (name.Has("SMOKE")) return Looping(SoundKind::Hiss, 4.0f, 0.5f);
    if (name.Has("FOUNTAIN")) return Looping(SoundKind::Fountain, 6.0f, 0.55f);
    if (name.Has("LAKE")) return Looping(SoundKind::Lake, 8.0f, 0.55f);
    if (name.Has("AMB_WATER")) return Looping(SoundKind::Drips, 6.0f, 0.55f);
    // Plays once, so it is built with Make and its peak is set by hand. Tested ahead of the
    // looping wind, since "AMB_WIND_CINEMATIC" would match that too.
    if (name.Has("WIND_CINEMATIC")) {
        SoundRecipe recipe = Make(SoundKind::Wind, 5.0f, 0.7f);
        recipe.peak = 0.6f;
        return recipe;
    }
    if (name.Any({"AMB_WIND", "WIND_LOOP", "AMB_MOUNTAIN"})) return Looping(SoundKind::Wind, 8.0f, 0.6f);
    if (name.Has("AMB_DARK")) return Looping(SoundKind::Dark, 8.0f);
    if (name.Has("RESTAURANT")) return Looping(SoundKind::Restaurant, 8.0f, 0.5f);
    if (name.Has("CLOCK")) return Looping(SoundKind::Clock, 4.0f, 0.5f);
    if (name.Any({"FISH_TANK", "CAULDRON", "MUD_TUB", "FLUID"})) {
        SoundRecipe recipe = Looping(SoundKind::Bubbles, 4.0f, 0.5f);
        recipe.size = name.Has("FISH_TANK") ? 0.7f : name.Has("MUD") ? 1.5f : 1.0f;
        return recipe;
    }
    if (name.Has("WINDMILL")) return Looping(SoundKind::Windmill, 6.0f, 0.5f);
    if (name.Any({"FIRE_PIT", "CHIMENEY"})) return Looping(SoundKind::Fire, 6.0f, 0.6f);
    // Both words are needed so that "LASER_IGNITION" passes on to Magic.
    if (name.Has("LASER") && name.Has("LOOP")) return Looping(SoundKind::Laser, 2.0f, 0.5f);
    // Caught here because Magic gives a plain FIREFLY a single 0.8 second sparkle.
    if (name.Has("FIREFLY_LOOP")) {
        SoundRecipe recipe = Looping(SoundKind::Sparkle, 4.0f, 0.5f);
        return recipe;
    }
    if (name.Has("ELEVATOR_LOOP")) return Looping(SoundKind::Motor, 4.0f, 0.6f);
    if (name.Has("DRAG")) return Looping(SoundKind::Scrape, 2.0f, 0.6f);
    if (name.Has("ROLL_BALL")) return Looping(SoundKind::RollingLoop, 2.0f, 0.6f);
    if (name.Has("EARTH_RUMBLE")) return Looping(SoundKind::Rumble, 4.0f, 0.7f);
    if (name.Has("SNOW_SLIDE")) return Looping(SoundKind::Hiss, 2.0f, 0.6f);
    if (name.Has("BOAT_WATER")) return Looping(SoundKind::BoatWater, 4.0f, 0.6f);
    if (name.Has("BAT_NOISE")) return Looping(SoundKind::Bats, 4.0f, 0.5f);
    if (name.Has("MINIONS")) return Looping(SoundKind::Minions, 4.0f, 0.5f);
    if (name.Has("GHOST")) return Looping(SoundKind::Ghost, 6.0f, 0.6f);
    if (name.Has("BROOM")) return Looping(SoundKind::Broom, 2.4f, 0.5f);
    if (name.Has("PLAY_BALL")) return Looping(SoundKind::BallPlay, 2.4f, 0.5f);
    if (name.Has("CAMERA_MOVEMENT")) {
        if (name.Has("LOOP")) return Looping(SoundKind::Servo, 2.0f, 0.5f);
        return Make(SoundKind::Servo, 0.6f, 0.6f);
    }
    if (name.Has("ATTACK_LOOP")) return Looping(SoundKind::Roar, 3.0f, 0.7f);
    // Takes each name with LOOP that nothing above claimed, so it must stay last. No name
    // containing LOOP gets past it to the later lookups.
    if (name.Has("LOOP")) return Looping(SoundKind::Shimmer, 4.0f, 0.5f);
    // The empty recipe is a placeholder; For overwrites it with the next lookup's answer.
    found = false;
    return {};
}

SoundRecipe Tunes(const Name& name, bool& found) {
    found = true;
    // Desk and elevator bells come before the plain BELL test, which would otherwise turn them
    // into the town bell.
    if (name.Any({"DESKBELL", "DESK_BELL"})) return Make(SoundKind::DeskBell, 1.2f, 0.7f);
    if (name.Has("ELEVATOR_BELL")) return Make(SoundKind::ElevatorBell, 1.5f, 0.8f);
    if (name.Has("BELL")) {
        SoundRecipe recipe = Make(SoundKind::TownBell, 3.0f, 0.9f);
        if (name.Any({"NIGTH", "NIGHT"})) recipe.size = 1.33f;
        return recipe;
    }
    // A BELL name never gets here: "TOWN_NIGHT_BELL" is already a town bell.
    if (name.Any({"TOWN_DAY", "HOUR_DAY"})) return Make(SoundKind::HourDay, 4.0f, 0.7f);
    if (name.Has("AFTERNOON")) return Make(SoundKind::HourAfternoon, 4.0f, 0.7f);
    if (name.Any({"TOWN_NIGHT", "HOUR_NIGTH", "HOUR_NIGHT"})) return Make(SoundKind::HourNight, 4.0f, 0.7f);
    if (name.Has("FANFARRIA")) return Make(SoundKind::Fanfare, 3.0f, 0.8f);
    if (name.Has("CHAPTER_BANNER")) return Make(SoundKind::Banner, 4.0f, 0.8f);
    if (name.Any({"THEME_SMALL", "THEMESMALL", "LVTHEME"})) return Make(SoundKind::Jingle, 3.0f, 0.8f);
    if (name.Has("PIANO")) {
        SoundRecipe recipe = Make(SoundKind::Verdict, 1.5f, 0.8f);
        // MUY_MAL is asked before MAL, which it contains; the other way round 3 could never be
        // chosen.
        recipe.detail = name.Has("MUY_BIEN") ? 1 : name.Has("MUY_MAL") ? 3 : name.Has("MAL") ? 2 : 0;
        return recipe;
    }
    if (name.Has("ROVIRAVO")) return Make(SoundKind::NightJingle, 4.0f, 0.7f);
    if (name.Has("SAVE_POINT")) return Make(SoundKind::SaveChime, 2.0f, 0.8f);
    if (name.Any({"QUEST_COMPLETED", "COMPLETE_QUEST", "PUZZLE_SOLVED"}))
        return Make(SoundKind::QuestDone, 1.6f, 0.8f);
    if (name.Any({"QUEST_REQUEST", "ASK"})) return Make(SoundKind::Question, 0.6f, 0.7f);
    // "INVENTORY_OBJ_NEW" also matches the next line, so the new item sound must be asked for
    // first.
    if (name.Any({"INVENTORY_OBJ_NEW", "PICK_UP_NEW"})) return Make(SoundKind::NewItem, 0.8f, 0.7f);
    if (name.Any({"INVENTORY_OBJ", "PICK_UP_EXISTING"})) return Make(SoundKind::PickItem, 0.35f, 0.7f);
    if (name.Any({"CORAZON_UP", "HEART_ADDED"})) return Make(SoundKind::HeartUp, 0.7f, 0.7f);
    if (name.Any({"CORAZON_DOWN", "HEART_DOWN"})) return Make(SoundKind::HeartDown, 0.7f, 0.7f);
    if (name.Any({"STAR_GAME", "START_GAME"})) return Make(SoundKind::Jingle, 1.5f, 0.8f);
    if (name.Has("VAULT_OPEN")) return Make(SoundKind::Confirm, 0.6f, 0.7f);
    found = false;
    return {};
}

// By now the earlier lookups have had their pick: "BOOK_DROP" went to Things and never reaches the
// BOOK test below.
SoundRecipe Interface(const Name& name, bool& found) {
    found = true;
    if (name.Any({"TRASH", "BASURA", "DELETE_TAKEN"})) return Make(SoundKind::Crumple, 0.6f, 0.7f);
    if (name.Any({"TICKET", "UI_BUY"})) return Make(SoundKind::Ticket, 0.6f, 0.7f);
    if (name.Has("ZOOM_IN")) return Make(SoundKind::ZoomIn, 0.4f, 0.6f);
    if (name.Has("ZOOM_OUT")) return Make(SoundKind::ZoomOut, 0.4f, 0.6f);
    if (name.Any({"MOCHILA_LLENA", "FULL_BAG", "FULL_BACKPACK"})) return Make(SoundKind::Deny, 0.5f, 0.7f);
    if (name.Any({"DENY", "ERROR"})) return Make(SoundKind::Deny, 0.4f, 0.7f);
    if (name.Any({"BAG_CLOSE", "PAUSA_OUT", "PAUSE_OUT"})) return Make(SoundKind::Close, 0.35f, 0.7f);
    // A whole word, so that "BACKPACK_MOVEMENT" isn't taken for a back button and gets through to
    // Cloth.
    if (name.Word("BACK") || name.Has("BACK_BUTTON")) return Make(SoundKind::Back, 0.3f, 0.7f);
    if (name.Any({"OPEN_MAP", "BAG_OPEN", "MENU_EXTIENDE", "PAUSA_IN", "PAUSE_IN", "OPEN_WINDOW"}))
        return Make(SoundKind::Open, 0.4f, 0.7f);
    // "OK_TRAVEL" also passes the next test, which would cut it to 0.3 seconds.
    if (name.Has("OK_TRAVEL")) return Make(SoundKind::Confirm, 0.5f, 0.7f);
    // Word keeps "BOOK" out, which ends in the same two letters.
    if (name.Word("OK") || name.Any({"CONFIRMATION", "_OK_"})) return Make(SoundKind::Confirm, 0.3f, 0.7f);
    if (name.Any({"CAMERA_CAPTURE", "TAKE_PHOTO"})) return Make(SoundKind::Shutter, 0.5f, 0.7f);
    if (name.Any({"TECLADO", "WRITE_KEYS"})) return Make(SoundKind::Keyboard, 0.12f, 0.5f);
    if (name.Any({"VOLUMEN", "VOLUME", "UI_TEST"})) return Make(SoundKind::Blip, 0.2f, 0.6f);
    if (name.Has("HOME_DECO_PLACED")) return Make(SoundKind::Placed, 0.4f, 0.7f);
    if (name.Any({"LIBRO", "PAGE", "BOOK_PAGE", "PAGETURN", "TURN_PAGE"}) || name.Word("BOOK"))
        return Make(SoundKind::Page, 0.4f, 0.7f);
    if (name.Any({"MOVIMIENTO_MOCHILA", "BACKPACK_MOVEMENT"})) return Make(SoundKind::Cloth, 0.4f, 0.6f);
    if (name.Any({"CAMBIO_ROPA", "CHANGE_OF_CLOTHES", "CLOTHES", "CLOTHING"}))
        return Make(SoundKind::Cloth, 0.6f, 0.6f);
    // Stands before the UI_ rule, which "WOOD_INTRO_UI_01" would also match.
    if (name.Has("WOOD_INTRO_UI")) return Make(SoundKind::Knock, 0.3f, 0.7f);
    if (name.Has("CLICK_BUTTON")) return Make(SoundKind::Button, 0.25f, 0.7f);
    if (name.Any({"CLICK", "CAMERA_BUTTON", "SELECT_DIRECTION", "NAVIGATION", "HOME_DECO_NAV", "FLECHA",
                  "GUI_ACTION", "NEXT_PHOTO"}))
        return Make(SoundKind::Click, 0.15f, 0.6f);
    // Catch-all for interface names, and last because a name like "UI_ZOOM_IN" would match it too.
    if (name.Has("UI_")) return Make(SoundKind::Click, 0.15f, 0.6f);
    found = false;
    return {};
}

SoundRecipe Hero(const Name& name, bool& found) {
    found = true;
    // PICKAXE contains AXE, so it is asked first.
    if (name.Has("PICKAXE")) return Make(SoundKind::PickaxeClink, 0.4f, 0.8f);
    if (name.Has("AXE")) return Make(SoundKind::AxeChop, 0.5f, 0.8f);
    if (name.Has("SHOVEL")) return Make(SoundKind::ShovelDig, 0.5f, 0.8f);
    if (name.Has("WATERING")) return Make(SoundKind::Watering, 1.2f, 0.7f);
    if (name.Has("SEED")) return Make(SoundKind::Seeds, 0.5f, 0.7f);
    if (name.Any({"THROW_ROD", "THROW_ROAD"})) return Make(SoundKind::ThrowRod, 0.8f, 0.7f);
    // A whole word, since the same letters occur inside words such as "POSITION".
    if (name.Word("SIT")) return Make(SoundKind::Sit, 0.5f, 0.7f);
    if (name.Any({"ROLLOUT", "ROLL_CLIP"})) return Make(SoundKind::Roll, 0.5f, 0.7f);
    if (name.Any({"ZAD_ACTION", "INTERACTION", "WHOOS"})) return Make(SoundKind::Swish, 0.3f, 0.6f);
    if (name.Has("LENS_IN")) return Make(SoundKind::LensIn, 0.6f, 0.7f);
    if (name.Has("LENS_OUT")) return Make(SoundKind::LensOut, 0.6f, 0.7f);
    if (name.Has("THINKING")) return Make(SoundKind::Thinking, 0.8f, 0.7f);
    if (name.Has("ZAD_FALL")) return Make(SoundKind::Fall, 1.0f, 0.8f);
    // A "COIN_SACK" never arrives here; Things has already made it a sack with detail 1.
    if (name.Has("COIN")) return Make(SoundKind::Coins, 0.6f, 0.7f);
    if (name.Has("BITE")) return Make(SoundKind::Bite, 0.4f, 0.7f);
    if (name.Has("SLURP")) return Make(SoundKind::Slurp, 0.6f, 0.7f);
    // Rooms borrow the door kinds. "BROOM_IN" would match as well, but Ambience takes BROOM first.
    if (name.Has("ROOM_IN")) return Make(SoundKind::DoorOpen, 0.6f, 0.7f);
    if (name.Has("ROOM_OUT")) return Make(SoundKind::DoorClose, 0.6f, 0.7f);
    found = false;
    return {};
}

SoundRecipe Magic(const Name& name, bool& found) {
    found = true;
    if (name.Any({"CIRCLE_IN", "CIRCLE_TOWER_ENTER"})) return Make(SoundKind::MagicIn, 1.2f, 0.8f);
    if (name.Any({"CIRCLE_OUT", "CIRCLE_TOWER_EXIT"})) return Make(SoundKind::MagicOut, 1.2f, 0.8f);
    if (name.Any({"ENTER_PORTAL", "PORTAL_ENTERING"})) return Make(SoundKind::Portal, 1.5f, 0.8f);
    if (name.Has("TELEPORT")) return Make(SoundKind::Teleport, 1.0f, 0.8f);
    if (name.Has("FIREFLY")) return Make(SoundKind::Sparkle, 0.8f, 0.7f);
    if (name.Has("GLOW_TABLET")) return Make(SoundKind::Glow, 1.5f, 0.8f);
    if (name.Has("CLONE")) return Make(SoundKind::Clone, 1.0f, 0.8f);
    if (name.Has("DASH_PLATE")) return Make(SoundKind::Dash, 0.5f, 0.8f);
    if (name.Any({"EYES_FLOOR", "FLOOR_EYES", "EYE_SHINE"})) {
        SoundRecipe recipe = Make(SoundKind::Eyes, 1.2f, 0.8f);
        recipe.detail = name.Word("CLOSE") ? 1 : 0;
        return recipe;
    }
    if (name.Has("INVISIBLE")) return Make(SoundKind::Invisible, 1.0f, 0.8f);
    if (name.Has("LASER_IGNITION")) return Make(SoundKind::LaserIgnite, 1.0f, 0.8f);
    // Magic runs ahead of Things, so "HEART_DOOR_OPEN" gets this and not the common door sound.
    if (name.Any({"HEART_DOOR", "HEART_SEQUENCE"})) return Make(SoundKind::HeartDoor, 2.0f, 0.8f);
    if (name.Any({"TRANSFORM", "TRASFORM"})) return Make(SoundKind::Transform, 3.0f, 0.8f);
    if (name.Has("ATTACK_CHARGE")) return Make(SoundKind::Charge, 1.5f, 0.8f);
    if (name.Has("ATTACK_RELEASE")) return Make(SoundKind::Blast, 1.0f, 0.8f);
    // Bigger than a plain hit, with size 1.6 and 2 seconds, and placed before the HIT rule so that
    // "FINAL_BLOW_HIT" keeps them.
    if (name.Has("FINAL_BLOW")) {
        SoundRecipe recipe = Make(SoundKind::Impact, 2.0f, 0.9f);
        recipe.size = 1.6f;
        return recipe;
    }
    if (name.Has("FLAME_OFF")) return Make(SoundKind::FlameOff, 1.0f, 0.8f);
    if (name.Any({"F2_INTRO", "BOSS_INTRO"})) return Make(SoundKind::Ominous, 3.0f, 0.8f);
    if (name.Has("ZAD_DAMAGE")) return Make(SoundKind::Damage, 0.7f, 0.8f);
    if (name.Has("FLOOR_FIRE")) return Make(SoundKind::Roar, 2.0f, 0.8f);
    if (name.Has("FLOOR_OBSTACLE")) {
        SoundRecipe recipe = Make(SoundKind::Impact, 0.8f, 0.8f);
        recipe.detail = 1;
        return recipe;
    }
    // Hits with an axe or pickaxe are left for Hero, so "PICKAXE_HIT" ends as a clink instead of
    // an impact.
    if ((name.Word("HIT") || name.Has("_HIT_")) && !name.Has("AXE"))
        return Make(SoundKind::Impact, 0.8f, 0.8f);
    if (name.Has("REFLECT")) return Make(SoundKind::Reflect, 1.0f, 0.8f);
    if (name.Has("CORONYA")) return Make(SoundKind::CoronyaChime, 1.5f, 0.8f);
    if (name.Any({"INTRO_EYE"})) {
        SoundRecipe recipe = Make(SoundKind::Ominous, 1.5f, 0.7f);
        recipe.size = 0.7f;
        return recipe;
    }
    if (name.Has("ZAD_NIGHTMARE")) return Make(SoundKind::Ominous, 2.5f, 0.7f);
    found = false;
    return {};
}

SoundRecipe Things(const Name& name, bool& found) {
    found = true;
    if (name.Any({"TREE_OBJ", "DROP_OBJ_TREE"})) return Make(SoundKind::Drop, 0.5f, 0.8f);
    if (name.Has("TREE_FALL")) return Make(SoundKind::TreeFall, 2.0f, 0.9f);
    // Tree, bush and plants share Rustle and differ in size, 1.2, 0.85 and 0.6, as well as in
    // length.
    if (name.Any({"TREE_SHAKE", "SHAKE_TREE"})) {
        SoundRecipe recipe = Make(SoundKind::Rustle, 0.6f, 0.8f);
        recipe.size = 1.2f;
        return recipe;
    }
    if (name.Has("BUSH")) {
        SoundRecipe recipe = Make(SoundKind::Rustle, 0.5f, 0.8f);
        recipe.size = 0.85f;
        return recipe;
    }
    // Names with both PLANTS and SEED pass on to Hero's Seeds.
    if (name.Has("PLANTS") && !name.Has("SEED")) {
        SoundRecipe recipe = Make(SoundKind::Rustle, 0.4f, 0.7f);
        recipe.size = 0.6f;
        return recipe;
    }
    if (name.Any({"STONE_DOOR", "CONCRETE_DOOR", "DUNGEON_DOOR", "DOOR_OPEN_CINEMATIC", "STATUE_PANING"})) {
        // The longest phrase is asked first: "STONE_DOOR_OPEN_CINEMATIC" lasts 3.5 seconds,
        // "DUNGEON_DOOR_CINEMATIC" 3.0 and "STONE_DOOR" 2.5.
        const float seconds = name.Has("STONE_DOOR_OPEN_CINEMATIC") ? 3.5f
                              : name.Has("CINEMATIC")               ? 3.0f
                                                                    : 2.5f;
        return Make(SoundKind::StoneGrind, seconds, 0.8f);
    }
    if (name.Any({"STATUE_DESTROY", "EXPLODE"})) return Make(SoundKind::Collapse, 2.5f, 0.9f);
    if (name.Any({"METAL_DOOR", "BIRDCAGE_OPEN"})) return Make(SoundKind::MetalDoor, 0.9f, 0.8f);
    // FULL or SEQUENCE doubles the length from 0.8 to 1.6 seconds, so "CAGE_SEQUENCE" always has
    // the long one.
    if (name.Any({"CHAIN", "CAGE_SEQUENCE"}))
        return Make(SoundKind::Chain, name.Any({"FULL", "SEQUENCE"}) ? 1.6f : 0.8f, 0.7f);
    if (name.Has("DRAWER"))
        return Make(name.Word("CLOSE") ? SoundKind::DrawerClose : SoundKind::DrawerOpen, 0.4f, 0.7f);
    // CLOSE must be a whole word because "CLOSET" contains it, and "CLOSET_OPEN" has to open. A
    // name without CLOSE opens too.
    if (name.Any({"DOOR", "CHEST", "CLOSET"}))
        return name.Word("CLOSE") ? Make(SoundKind::DoorClose, 0.6f, 0.8f)
                                  : Make(SoundKind::DoorOpen, 0.9f, 0.8f);
    if (name.Has("LEVER")) {
        SoundRecipe recipe = Make(SoundKind::Lever, 0.4f, 0.8f);
        recipe.detail = name.Has("DOWN") ? 1 : 0;
        return recipe;
    }
    if (name.Any({"PUT_ITEM", "PUT_ROCK", "PICK_DOWN", "DROP_ITEM", "PUZZLE_PICK_UP", "PICK_UP_PIECE",
                  "SELECT_PIECE", "PUZZLE_MOVE"})) {
        SoundRecipe recipe = Make(SoundKind::PutDown, 0.4f, 0.8f);
        recipe.detail = name.Has("ROCK") ? 1 : 0;
        return recipe;
    }
    if (name.Has("DICE")) return Make(SoundKind::Dice, 0.7f, 0.8f);
    if (name.Has("SPRING")) return Make(SoundKind::Spring, 0.6f, 0.8f);
    if (name.Has("BOAT_CRASH")) return Make(SoundKind::Crash, 1.2f, 0.8f);
    if (name.Any({"BOAT_IN", "WATER_IN"})) return Make(SoundKind::Splash, 0.6f, 0.8f);
    if (name.Has("FISH_BITE")) return Make(SoundKind::FishBite, 0.4f, 0.8f);
    if (name.Any({"FISH_FIGTH", "FISH_FIGHT"})) return Make(SoundKind::FishFight, 2.0f, 0.8f);
    if (name.Has("FISH_OUT")) return Make(SoundKind::FishOut, 1.0f, 0.8f);
    if (name.Has("SAND_THROW")) return Make(SoundKind::SandThrow, 1.0f, 0.8f);
    // Comes before the plain balloon rule, which would make the journey a 1.2 second burner.
    if (name.Any({"TRAVEL_BALLON", "TRAVEL_BALLOON"})) return Make(SoundKind::Travel, 2.5f, 0.8f);
    if (name.Any({"BALLOON", "BALLON"})) return Make(SoundKind::Burner, 1.2f, 0.8f);
    if (name.Has("BEER")) return Make(SoundKind::Pour, 1.2f, 0.7f);
    if (name.Has("BARREL")) return Make(SoundKind::HollowThud, 0.5f, 0.8f);
    if (name.Has("BOOK_DROP")) return Make(SoundKind::BookDrop, 0.4f, 0.8f);
    if (name.Any({"BOOK_SHELF", "BOOK_SELF"})) {
        SoundRecipe recipe = Make(SoundKind::BookDrop, 0.5f, 0.7f);
        recipe.size = 1.3f;
        return recipe;
    }
    if (name.Any({"BREAK_CERAMIC", "BOTTLE_BREAK", "STAR_BROKE"})) {
        SoundRecipe recipe = Make(SoundKind::Shatter, 1.0f, 0.8f);
        recipe.detail = name.Has("STAR") ? 1 : 0;
        return recipe;
    }
    if (name.Has("YARN")) return Make(SoundKind::Snap, 0.5f, 0.7f);
    if (name.Any({"CANDLE", "CANDELE"})) {
        // Without OFF the candle is taken as being lit. Both cases use half size.
        if (name.Has("OFF")) {
            SoundRecipe recipe = Make(SoundKind::FlameOff, 0.5f, 0.6f);
            recipe.size = 0.5f;
            return recipe;
        }
        SoundRecipe recipe = Make(SoundKind::Ignite, 0.8f, 0.7f);
        recipe.size = 0.5f;
        return recipe;
    }
    if (name.Has("TORCH")) {
        SoundRecipe recipe = Make(SoundKind::Ignite, 1.0f, 0.8f);
        recipe.size = name.Has("BIG") ? 1.4f : name.Has("TINY") ? 0.6f : 1.0f;
        return recipe;
    }
    if (name.Has("CANVAS")) return Make(SoundKind::Brush, 0.8f, 0.7f);
    if (name.Has("CUSHION")) return Make(SoundKind::Soft, 0.4f, 0.7f);
    if (name.Any({"PLATE", "PALTE"})) return Make(SoundKind::Clink, 0.4f, 0.7f);
    // Plates, jars, hangers and bottles share Clink; detail 1, 2 and 3 pick out the last three,
    // and plates keep the default.
    if (name.Has("JAR")) {
        SoundRecipe recipe = Make(SoundKind::Clink, 0.5f, 0.7f);
        recipe.detail = 1;
        return recipe;
    }
    if (name.Has("HANGERS")) {
        SoundRecipe recipe = Make(SoundKind::Clink, 0.6f, 0.7f);
        recipe.detail = 2;
        return recipe;
    }
    if (name.Has("BOTTLES")) {
        SoundRecipe recipe = Make(SoundKind::Clink, 0.7f, 0.7f);
        recipe.detail = 3;
        return recipe;
    }
    if (name.Has("SACK")) {
        SoundRecipe recipe = Make(SoundKind::Sack, 0.5f, 0.7f);
        recipe.detail = name.Has("COIN") ? 1 : 0;
        return recipe;
    }
    if (name.Has("SCALE")) return Make(SoundKind::Scale, 0.6f, 0.7f);
    if (name.Any({"SCISORS", "SCISSORS"})) return Make(SoundKind::Scissors, 0.5f, 0.7f);
    if (name.Has("SQUEAK_CHAIR")) return Make(SoundKind::Squeak, 0.6f, 0.6f);
    if (name.Has("SWIVEL")) {
        SoundRecipe recipe = Make(SoundKind::Squeak, 0.8f, 0.6f);
        recipe.detail = 1;
        return recipe;
    }
    // "GLOW_TABLET" contains TABLE too, and is kept from rattling only because Magic runs first.
    if (name.Has("TABLE")) return Make(SoundKind::Rattle, 0.6f, 0.7f);
    // Before TOY, so that a wooden toy knocks instead of squeaking.
    if (name.Any({"WOOD_TOY", "MANIQUI"})) return Make(SoundKind::Knock, 0.4f, 0.7f);
    if (name.Has("TOY")) {
        SoundRecipe recipe = Make(SoundKind::Squeak, 0.5f, 0.6f);
        recipe.detail = 2;
        return recipe;
    }
    if (name.Has("HAIRDRYER")) return Make(SoundKind::Whir, 1.5f, 0.6f);
    if (name.Any({"LAMP", "BULB"})) {
        SoundRecipe recipe = Make(SoundKind::Switch, 0.4f, 0.7f);
        recipe.detail = name.Has("BULB") ? 1 : 0;
        return recipe;
    }
    if (name.Has("FLAG")) return Make(SoundKind::Flutter, 0.8f, 0.6f);
    // Shares Drop with the tree items; detail 1 marks the dirt.
    if (name.Has("DROP_DIRT")) {
        SoundRecipe recipe = Make(SoundKind::Drop, 0.5f, 0.7f);
        recipe.detail = 1;
        return recipe;
    }
    if (name.Any({"COURTAIN", "CURTAIN"})) return Make(SoundKind::Curtain, 0.7f, 0.6f);
    if (name.Has("BUHO_CLEANING")) return Make(SoundKind::Broom, 2.0f, 0.6f);
    if (name.Any({"CUTSCENE_BUILDING", "EARL_FIXES"})) return Make(SoundKind::Hammering, 4.0f, 0.7f);
    if (name.Any({"EARTHQUAKE", "EARTH_WAKE"})) return Make(SoundKind::Earthquake, 2.0f, 0.8f);
    if (name.Any({"SPOOF", "POOF"})) return Make(SoundKind::Poof, 0.6f, 0.7f);
    found = false;
    return {};
}

} // namespace

// A capital after a lower-case letter or digit starts a new word: "DoorOpen2" becomes "DOOR_OPEN2"
// and "Level2Bell" becomes "LEVEL2_BELL". A run of capitals stays whole, so "UIClick" becomes
// "UICLICK".
std::string SoundRecipes::Normalize(std::string_view name) {
    std::string out;
    out.reserve(name.size() + 8);
    char previous = '\0';
    for (char c : name) {
        // The casts matter: the cctype functions are undefined for negative char values, which
        // bytes outside ASCII can have.
        const bool upper = std::isupper(static_cast<unsigned char>(c)) != 0;
        const bool lowerBefore = std::islower(static_cast<unsigned char>(previous)) != 0 ||
                                 std::isdigit(static_cast<unsigned char>(previous)) != 0;
        if (upper && lowerBefore) out += '_';
        // A separator is neither letter nor digit, so the capital after it adds no second
        // underscore: "Big-Door" gives "BIG_DOOR".
        if (c == '-' || c == ' ') c = '_';
        out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        // Keeps the original case; storing the upper-case form would hide the breaks between
        // words.
        previous = c;
    }
    // Leading underscores are dropped, and a name that is empty or nothing but underscores gives
    // an empty string.
    const std::size_t first = out.find_first_not_of('_');
    return first == std::string::npos ? std::string() : out.substr(first);
}

SoundRecipe SoundRecipes::For(std::string_view name) {
    // "INDOOR" is a place, not a door.
    std::string words = Normalize(name);
    // Otherwise the DOOR rule in Things would claim the name before later ones: "INDOOR_LAMP" is
    // cut to "LAMP" and becomes a switch. Each pass removes seven characters, so the loop ends.
    for (std::size_t at = words.find("INDOOR_"); at != std::string::npos; at = words.find("INDOOR_"))
        words.erase(at, 7);
    const Name upper(std::move(words));
    SoundRecipe recipe;
    bool found = false;
    // Steps are settled first, since Ambience's LOOP rule would otherwise take a looping step. A
    // name with BUMP is left to the next branch even when it mentions steps.
    if (upper.Any({"FS_", "FOOTSTEP", "STEPS"}) && !upper.Has("BUMP")) {
        recipe = Steps(upper);
        found = true;
    } else if (upper.Has("BUMP")) {
        recipe = Make(SoundKind::Bump, 0.3f, 0.7f);
        found = true;
    } else if (upper.Has("GENERICO")) {
        recipe = VoiceOf(upper);
        found = true;
    } else if (upper.Has("CORONYA_DIAL")) {
        // "CORONYA_DIALOG" also contains DIALOG, so this branch has to come before that one.
        recipe = Make(SoundKind::CoronyaVoice, 0.5f, 0.7f);
        found = true;
    } else if (upper.Has("DIALOG")) {
        recipe = Make(SoundKind::HeroVoice, 0.14f, 0.6f);
        recipe.peak = 0.6f;
        found = true;
    } else if (upper.Has("GRUNT")) {
        recipe = Make(SoundKind::Growl, 0.8f, 0.8f);
        found = true;
    }
    // From here found gates each step, so a later lookup can't replace an earlier find.
    if (!found) recipe = Ambience(upper, found);
    if (!found) recipe = Tunes(upper, found);
    if (!found) recipe = Magic(upper, found);
    if (!found) recipe = Things(upper, found);
    if (!found) recipe = Interface(upper, found);
    if (!found) recipe = Hero(upper, found);
    // Last resort, so an unknown name still gets a sound; SoundDrawing's own fallback uses the
    // same kind.
    if (!found) recipe = Make(SoundKind::PickItem, 0.35f, 0.7f);
    // Set after the choice, because each lookup returns a fresh recipe.
    recipe.variant = upper.Variant();
    // The name as given, not normalized, so "DoorOpen" and "DOOR_OPEN" share a recipe but hash
    // different strings in SoundDrawing.
    recipe.seedName = std::string(name);
    return recipe;
}

} // namespace content::sound

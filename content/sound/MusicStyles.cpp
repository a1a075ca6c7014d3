/*
 * Holds a fixed table of song styles and answers lookups against it. The table is built once, on
 * first use, and stays constant, so Keys, For and the key names in KeyForVideo all rest on the
 * same entries. A cinematic takes two steps: KeyForVideo turns a video id into a key, and For
 * turns that key into a style. Both fall back to "title", so that entry has to stay in the table.
 */
#include "content/sound/MusicStyles.h"
#include <map>

namespace content::sound {

namespace {

using IK = InstrumentKind;

// Gives the quiet variants a common base: whole-note sub bass, sparse writing and a long reverb.
// Whatever it leaves alone, such as density, drums and arpeggio, keeps the SongStyle defaults. The
// progression is taken by value so the braced lists below can be moved in.
SongStyle Calm(float bpm, int root, Mode mode, std::vector<int> progression, IK bell, IK pad, int bars = 8) {
    SongStyle style;
    style.bpm = bpm;
    style.root = root;
    style.mode = mode;
    style.progression = std::move(progression);
    style.bars = bars;
    style.lead = bell;
    style.pad = pad;
    style.bass = IK::SubBass;
    style.bassLine = BassLine::Whole;
    style.sparse = true;
    style.reverb = 0.45f;
    style.padVelocity = 0.45f;
    return style;
}

// The std::less<> comparator lets For search with a string_view without building a std::string
// first.
const std::map<std::string, SongStyle, std::less<>>& Styles() {
    static const std::map<std::string, SongStyle, std::less<>> styles = [] {
        std::map<std::string, SongStyle, std::less<>> all;
        SongStyle title;
        title.bpm = 92.0f;
        title.root = 60;
        title.progression = {0, 4, 5, 3};
        title.lead = IK::Marimba;
        title.arpeggio = true;
        title.arp = IK::Harp;
        title.drums = Drums::Soft;
        title.density = 0.5f;
        all["title"] = title;

        // Each style sets only what differs from the SongStyle defaults; here mode, pad and reverb
        // are left as they come.
        SongStyle day;
        day.bpm = 104.0f;
        day.root = 62;
        day.progression = {0, 3, 0, 4, 5, 3, 1, 4};
        day.lead = IK::Marimba;
        day.arpeggio = true;
        day.arp = IK::Ukulele;
        day.drums = Drums::Shaker;
        day.bassLine = BassLine::Walking;
        day.density = 0.6f;
        all["day"] = day;

        SongStyle night;
        night.bpm = 72.0f;
        night.root = 57;
        night.mode = Mode::Dorian;
        night.progression = {0, 3, 0, 6};
        night.lead = IK::EPiano;
        night.pad = IK::Strings;
        night.bassLine = BassLine::Whole;
        night.density = 0.3f;
        night.reverb = 0.4f;
        all["night"] = night;

        SongStyle tower;
        tower.bpm = 84.0f;
        tower.root = 62;
        tower.mode = Mode::Minor;
        tower.progression = {0, 5, 2, 6};
        tower.lead = IK::MusicBox;
        tower.pad = IK::Choir;
        tower.arpeggio = true;
        tower.arp = IK::Harp;
        tower.drums = Drums::Toms;
        tower.bassLine = BassLine::Whole;
        tower.density = 0.4f;
        tower.reverb = 0.4f;
        all["tower"] = tower;

        SongStyle intro;
        intro.bpm = 76.0f;
        intro.root = 60;
        intro.mode = Mode::Lydian;
        intro.progression = {0, 1, 0, 1, 5, 1, 4, 4};
        intro.lead = IK::Bell;
        intro.pad = IK::Strings;
        intro.arpeggio = true;
        intro.arp = IK::Harp;
        intro.bassLine = BassLine::Whole;
        intro.density = 0.3f;
        intro.reverb = 0.45f;
        all["intro"] = intro;

        SongStyle wind;
        wind.bpm = 80.0f;
        wind.root = 62;
        wind.mode = Mode::Dorian;
        wind.progression = {0, 3, 0, 3, 6, 3, 4, 0};
        wind.lead = IK::Flute;
        wind.bassLine = BassLine::Whole;
        wind.density = 0.4f;
        wind.reverb = 0.4f;
        all["wind"] = wind;

        SongStyle mountains;
        mountains.bpm = 88.0f;
        mountains.root = 62;
        mountains.mode = Mode::Mixolydian;
        mountains.progression = {0, 6, 3, 0};
        mountains.lead = IK::Flute;
        mountains.arpeggio = true;
        mountains.arp = IK::Ukulele;
        mountains.drums = Drums::Toms;
        mountains.density = 0.45f;
        all["mountains"] = mountains;

        SongStyle beach;
        beach.bpm = 108.0f;
        beach.root = 65;
        beach.progression = {0, 5, 1, 4};
        beach.lead = IK::Marimba;
        beach.arpeggio = true;
        beach.arp = IK::Ukulele;
        beach.drums = Drums::Shaker;
        beach.density = 0.6f;
        all["beach"] = beach;

        // The one style that raises the lead velocity and uses the pulsing bass.
        SongStyle prefinal;
        prefinal.bpm = 112.0f;
        prefinal.root = 57;
        prefinal.mode = Mode::HarmonicMinor;
        prefinal.progression = {0, 5, 3, 4};
        prefinal.lead = IK::Brass;
        prefinal.pad = IK::Strings;
        prefinal.arpeggio = true;
        prefinal.arp = IK::Harp;
        prefinal.drums = Drums::Soft;
        prefinal.bassLine = BassLine::Pulse;
        prefinal.density = 0.55f;
        prefinal.leadVelocity = 0.7f;
        all["prefinal"] = prefinal;

        // Day entries take the default of 8 bars, while the night ones pass 6 and a slower tempo:
        // the tower goes from 66 to 56 bpm.
        all["ASMR_TowerDay"] = Calm(66.0f, 60, Mode::Major, {0, 3}, IK::MusicBox, IK::Pad);
        all["ASMR_TowerNight"] = Calm(56.0f, 57, Mode::Minor, {0, 5, 3, 0}, IK::MusicBox, IK::Pad, 6);
        all["ASMR_MountainDay"] = Calm(66.0f, 62, Mode::Lydian, {0, 1}, IK::Harp, IK::Strings);
        all["ASMR_MountainNight"] = Calm(58.0f, 57, Mode::Dorian, {0, 3}, IK::EPiano, IK::Pad, 6);
        all["ASMR_BeachDay"] = Calm(70.0f, 65, Mode::Major, {0, 3, 5, 4}, IK::Marimba, IK::Pad);
        all["ASMR_BeachNight"] = Calm(60.0f, 60, Mode::Mixolydian, {0, 6}, IK::MusicBox, IK::Strings, 6);

        // Starts from the calm base and then lifts the reverb from 0.45 to 0.5, so a change inside
        // Calm reaches this style too, except for its reverb.
        SongStyle dark = Calm(66.0f, 57, Mode::HarmonicMinor, {0, 3, 0, 4}, IK::Bell, IK::Choir);
        dark.reverb = 0.5f;
        all["darkMode"] = dark;
        return all;
    }();
    return styles;
}

} // namespace

const std::vector<std::string>& MusicStyles::Keys() {
    // Derived from the table, so a style added there is listed without further work. The order is
    // the map's: capitals sort before lower case, which puts the ASMR_ keys ahead of "beach" and
    // "darkMode" ahead of "day".
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> names;
        for (const auto& [key, style] : Styles())
            names.push_back(key);
        return names;
    }();
    return keys;
}

// Returns a copy, so callers may alter the style freely. Matching is case-sensitive: "intro" finds
// its own style, but "Intro" gets the title's. The at call would throw if "title" were ever
// removed.
SongStyle MusicStyles::For(std::string_view key) {
    auto found = Styles().find(key);
    return found != Styles().end() ? found->second : Styles().at("title");
}

std::string MusicStyles::KeyForVideo(std::string_view videoId) {
    // Every value on the right must be a key in Styles, otherwise For would quietly play the
    // title's style. "ZadWins" names "title" outright, which is also what an unlisted id receives.
    static const std::map<std::string, std::string, std::less<>> scores = {
        {"Intro", "intro"},         {"EzraCinematic", "wind"},  {"HanzoBookStory", "night"},
        {"HanzoDeath", "darkMode"}, {"SlidePuzzle", "tower"},   {"ZadEnterHub", "tower"},
        {"ZadLosses", "darkMode"},  {"ZadWins", "title"},       {"CementeryEpilogue", "night"},
        {"GoldenGlass", "intro"},   {"GlassCutscene", "intro"}, {"TowerEntrance", "tower"},
    };
    auto found = scores.find(videoId);
    return found != scores.end() ? found->second : "title";
}

} // namespace content::sound

/*
 * Runs PhotoUtils and PhotoAlbum against files on disk to pin down which paths they build, which
 * files a rebuild reads back and which ones an erase removes. SetUp makes a save with slot 2 and a
 * new id the current one and derives the folder name from the same two values, so planted files
 * lie where the album looks for them. Tests plant files first, then rebuild or delete, then
 * compare the album, the disk and the log.
 */
#include "activities/photo/PhotoAlbum.h"
#include "activities/photo/PhotoUtils.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Guid.h"
#include "engine/platform/Png.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "foundation/save/SaveData.h"
#include "tests/support/TestWorld.h"
#include <filesystem>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using engine::LogLevel;

engine::Png::Image Picture(std::uint8_t shade) {
    engine::Png::Image image;
    image.width = 4;
    image.height = 4;
    // Four bytes per pixel, all equal to shade: 4 by 4 pixels take 64 bytes.
    image.rgba.assign(4 * 4 * 4, shade);
    return image;
}

class PhotoFilesTest : public ::testing::Test {
protected:
    TestWorld world;
    std::shared_ptr<SaveData> save = std::make_shared<SaveData>();
    std::string id = engine::Guid::NewGuid();
    std::string folder;

    void SetUp() override {
        save->PlayerSlot = 2;
        save->SlotGuid = id;
        SaveData::current(save);
        folder = "CameraCaptures/2_" + id;
    }
    // The current save is shared static state, so it is cleared here to keep one test's record
    // from reaching the next.
    void TearDown() override { SaveData::current(nullptr); }

    void PlantPhoto(const std::string& inFolder, const std::string& name, std::uint8_t shade = 90) {
        // An ASSERT in a helper leaves only the helper: the test is marked failed but still runs
        // on.
        ASSERT_TRUE(engine::Png::Write(inFolder + "/" + name, Picture(shade), engine::Png::Channels::Rgb));
    }
    bool Exists(const std::string& relative) const { return fs::exists(world.dataFolder.Path(relative)); }
};

TEST_F(PhotoFilesTest, PhotoPathsComeOnlyFromASlotNumberAndAGeneratedId) {
    EXPECT_EQ(PhotoUtils::GetFileName(2), "2__PlayerPhoto.png");
    EXPECT_EQ(PhotoUtils::GetFullSavePath(2), folder + "/2__PlayerPhoto.png");
    struct Case {
        const char* what;
        int slot;
        std::string guid;
    };
    // The row with a slash swaps only the last of the id's 36 characters, so its length is still
    // right and a length check alone would let it through.
    const Case refused[] = {
        {"no id", 1, ""},
        {"climbs out", 1, "../../.."},
        {"upper case", 1, "ABCDEFAB-1234-4123-8123-ABCDEFABCDEF"},
        {"an id with a slash", 1, id.substr(0, 35) + "/"},
        {"blank record", 0, id},
        {"negative slot", -1, id},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.what);
        save->PlayerSlot = c.slot;
        save->SlotGuid = c.guid;
        // Photo 0 is a valid index, so the refusal can only come from the slot number or the id in
        // the current save.
        EXPECT_FALSE(PhotoUtils::GetFullSavePath(0));
        EXPECT_FALSE(PhotoAlbum::DeleteEntireAlbum(c.slot, c.guid));
    }
}

TEST_F(PhotoFilesTest, TheRebuildFillsTheSlotsItsFilesNameAndSkipsEverythingElse) {
    PlantPhoto(folder, "0__PlayerPhoto.png");
    PlantPhoto(folder, "3__PlayerPhoto.png");
    PlantPhoto(folder, "holiday.png");
    PlantPhoto(folder, "x_PlayerPhoto.png");
    PlantPhoto(folder, "7__PlayerPhoto.png");
    PlantPhoto(folder, "-1__PlayerPhoto.png");
    // The name is right but the content cannot be decoded, so slot 1 must stay empty; that also
    // makes it the first free slot at the end.
    world.dataFolder.Plant(folder + "/1__PlayerPhoto.png", "not a png");
    PhotoAlbum album;
    // An entry with no file behind it: the rebuild has to clear it, not just add what it finds.
    album.Photos[4].SetNewPhoto(4, nullptr, "stale", "Statue_01");

    album.Rebuild(folder);

    for (int slot = 0; slot < album.MaxSlotCount(); ++slot) {
        SCOPED_TRACE(slot);
        const PhotoStruct& photo = album.Photos[slot];
        const bool expected = slot == 0 || slot == 3;
        EXPECT_EQ(photo.inUse, expected);
        EXPECT_EQ(photo.Index, expected ? slot : -1);
        EXPECT_TRUE(photo.objNameTaken.empty()) << "read-back photos pay no quest";
        if (!expected) continue;
        EXPECT_EQ(photo.path, folder + "/" + PhotoUtils::GetFileName(slot));
        ASSERT_TRUE(photo.savedSprite);
        EXPECT_EQ(photo.savedSprite->pivot.x, 0.0f);
        // The planted shade of 90 out of 255 comes back as about 0.353.
        EXPECT_NEAR(photo.savedSprite->texture->GetPixel(0, 0).r, 90 / 255.0f, 1e-3f);
    }
    // The names with 7 and -1 do parse as numbers but lie outside the album, so they are logged as
    // well as skipped.
    EXPECT_TRUE(world.log.Contains("Index(7) is invalid. Aborting"));
    EXPECT_TRUE(world.log.Contains("Index(-1) is invalid. Aborting"));
    EXPECT_EQ(album.NextAvailableSlotIndex(), 1);
}

TEST_F(PhotoFilesTest, TheRebuildMakesAMissingFolder) {
    PhotoAlbum album;
    album.Rebuild(folder);
    EXPECT_TRUE(engine::DataFolder::FolderExists(folder));
    EXPECT_TRUE(album.IsEmpty());
}

TEST_F(PhotoFilesTest, ErasingASlotDeletesExactlyItsOwnPhotos) {
    const std::string otherId = engine::Guid::NewGuid();
    const std::string other = "CameraCaptures/1_" + otherId;
    PlantPhoto(folder, "0__PlayerPhoto.png");
    PlantPhoto(folder, "4__PlayerPhoto.png");
    PlantPhoto(folder, "7__PlayerPhoto.png");
    PlantPhoto(folder, "holiday.png");
    world.dataFolder.Plant(folder + "/notes.txt", "mine");
    // A valid photo name one level down shows that the erase does not descend into subfolders.
    world.dataFolder.Plant(folder + "/keep/0__PlayerPhoto.png", "nested");
    PlantPhoto(other, "0__PlayerPhoto.png");

    EXPECT_TRUE(PhotoAlbum::DeleteEntireAlbum(2, id));

    EXPECT_FALSE(Exists(folder + "/0__PlayerPhoto.png"));
    EXPECT_FALSE(Exists(folder + "/4__PlayerPhoto.png"));
    // Photo 7 has the right kind of name but no slot in the album, so the erase leaves it like any
    // other foreign file.
    for (const char* kept : {"/7__PlayerPhoto.png", "/holiday.png", "/notes.txt", "/keep/0__PlayerPhoto.png"})
        EXPECT_TRUE(Exists(folder + kept)) << kept;
    EXPECT_TRUE(Exists(other + "/0__PlayerPhoto.png"));
    EXPECT_TRUE(world.log.Contains("Delete folder photos"));
}

TEST_F(PhotoFilesTest, AFolderHoldingOnlyPhotosGoesWithThem) {
    PlantPhoto(folder, "1__PlayerPhoto.png");
    PlantPhoto(folder, "2__PlayerPhoto.png");
    EXPECT_TRUE(PhotoAlbum::DeleteEntireAlbum(2, id));
    // The folder goes only when nothing else is left in it; its parent, which other saves share,
    // stays.
    EXPECT_FALSE(Exists(folder));
    EXPECT_TRUE(Exists("CameraCaptures"));
    EXPECT_TRUE(PhotoAlbum::DeleteEntireAlbum(2, id)) << "nothing to delete is no failure";
}

} // namespace

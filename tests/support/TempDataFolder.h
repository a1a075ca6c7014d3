/*
 * Gives a test its own directory on disk and keeps the engine's data root on it. The constructor
 * makes the directory and sets the root; the destructor clears an injected write fault, then
 * deletes the tree.
 */
#pragma once
#include "engine/platform/DataFolder.h"
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// A fresh data folder for one test, removed afterwards.
class TempDataFolder {
public:
    TempDataFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "zad-test-XXXXXX").string();
        // mkdtemp replaces the six X's in place, so afterwards `pattern` holds the name of the
        // directory it made.
        if (::mkdtemp(pattern.data())) path = pattern;
        engine::DataFolder::SetRoot(path);
    }
    ~TempDataFolder() {
        // The fault is set through a static call, not on this object, so it is lifted here or it
        // would reach the next test.
        engine::DataFolder::InjectWriteFaultForTests(engine::WriteFault::None);
        std::error_code ec;
        // A test may have taken rights off the folder, and removal needs them back. The error_code
        // overloads report failure instead of throwing, since an exception leaving a destructor
        // ends the program.
        std::filesystem::permissions(path, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(path, ec);
    }
    TempDataFolder(const TempDataFolder&) = delete;
    TempDataFolder& operator=(const TempDataFolder&) = delete;

    std::string Path(const std::string& relative) const { return path + "/" + relative; }

    // Raw file access that bypasses the data folder, to plant and inspect files.
    void Plant(const std::string& relative, const std::string& bytes) const {
        // An ofstream creates the file but not its folders, so a nested path needs them made
        // first.
        std::filesystem::create_directories(std::filesystem::path(Path(relative)).parent_path());
        std::ofstream(Path(relative), std::ios::binary) << bytes;
    }
    std::string Contents(const std::string& relative) const {
        // A file that cannot be opened reads as an empty string, the same as an empty file.
        std::ifstream in(Path(relative), std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    std::string path;
};

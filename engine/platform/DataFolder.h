#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Where a write can be made to fail on purpose, so tests can check that the old file survives.
enum class WriteFault { None, Open, ShortWrite, Sync, Rename };

// Why a read gave no bytes.
enum class ReadFailure { None, Missing, Refused, NotRegular, TooLarge, Unreadable };

// One version of a file: any rewrite changes it (every write here puts a new file in place).
struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t size = 0;
    std::int64_t modifiedNs = 0;
    std::int64_t changedNs = 0;
    bool operator==(const FileStamp&) const = default;
};

// The game's persistent data folder. Every path is relative to it, and a relative path built from
// outside input is refused when it would leave the folder ("..", absolute paths, links pointing out).
// Every write goes to a temporary file beside the target, is synced, then renamed over the target.
// Temporary files that a killed run left behind are removed the first time a run uses the folder.
class DataFolder {
public:
    // Absolute path without a trailing slash. Default: $XDG_DATA_HOME/zad, else ~/.local/share/zad.
    static std::string Root();
    // Made absolute; the folder itself is created on the first write.
    static void SetRoot(std::string_view path);

    // The absolute path of `relative`, or none when it would escape the data folder or cannot be
    // reached (the system's reason is logged then). An empty relative path names the folder itself.
    static std::optional<std::string> Resolve(std::string_view relative);

    static bool FileExists(std::string_view relative);
    static bool FolderExists(std::string_view relative);
    // With its parents; true when the folder exists afterwards.
    static bool CreateFolder(std::string_view relative);

    // Files larger than this are not read unless the caller names its own bound.
    static constexpr std::uint64_t kDefaultReadLimit = std::uint64_t{64} << 20;

    // The whole file (a UTF-8 byte-order mark is dropped), or none when it is missing or unreadable.
    // Only regular files are read, and only up to `maxBytes`; anything else is refused without
    // blocking, with an error line naming the file, and left as it is. `failure` tells why.
    static std::optional<std::string> ReadText(std::string_view relative,
                                               std::uint64_t maxBytes = kDefaultReadLimit,
                                               ReadFailure* failure = nullptr);
    // The whole file as it is on disk.
    static std::optional<std::vector<std::uint8_t>> ReadBytes(std::string_view relative,
                                                              std::uint64_t maxBytes = kDefaultReadLimit,
                                                              ReadFailure* failure = nullptr);
    static std::optional<std::string> ReadRaw(std::string_view relative,
                                              std::uint64_t maxBytes = kDefaultReadLimit,
                                              ReadFailure* failure = nullptr);
    // None when there is nothing of that name or it is a folder; any other kind of file has one.
    static std::optional<FileStamp> Stamp(std::string_view relative);

    // Replaces the file whole, creating missing parent folders. On failure: false, an error line
    // naming the file, and the previous file left as it was. Anything there that is not a regular
    // file (a FIFO, a device) is never written over.
    static bool WriteAtomic(std::string_view relative, std::string_view bytes);

    // Adds `bytes` at the end of the file, creating it and missing parent folders, and starting on a
    // line of its own when the file does not end in one. Never replaces the file nor writes to
    // anything but a regular file. On failure: false, an error line, and the file cut back to the
    // size it had. `size`, when given, is the file's size afterwards.
    static bool AppendLine(std::string_view relative, std::string_view line, std::uint64_t* size = nullptr);
    // Up to `maxBytes` of a regular file from byte `from` on, without blocking; none when there is
    // no such file or it is of another kind.
    static std::optional<std::string> ReadPart(std::string_view relative, std::uint64_t from,
                                               std::uint64_t maxBytes);

    // Keeps the file's bytes as "{relative}.{extension}", or ".{extension}.2" and on when that is
    // taken: an earlier copy is never replaced. The name of the copy, or none (with an error line)
    // when it could not be made.
    static std::optional<std::string> KeepCopy(std::string_view relative, std::string_view extension,
                                               std::uint64_t maxBytes = kDefaultReadLimit);

    // "1234 bytes", with the size in MiB or GiB when it is large.
    static std::string SizeText(std::uint64_t bytes);

    // False when there was no such file (or it is a folder).
    static bool DeleteFile(std::string_view relative);
    // Recursive; refuses the data folder itself. Links inside are removed, never followed.
    static bool DeleteFolder(std::string_view relative);

    // Names (not paths) of the regular files in a folder that match a pattern with * and ?,
    // sorted. Hidden files (temporary files of writes in flight) only match a pattern naming the dot.
    static std::vector<std::string> ListFiles(std::string_view relativeFolder,
                                              std::string_view pattern = "*");

    // Removes, anywhere in the folder, the temporary files of writes whose process is gone;
    // the number removed. Runs by itself before a run first touches a folder.
    static int RemoveStaleTemporaryFiles();

    // The next `count` writes fail at `stage`.
    static void InjectWriteFaultForTests(WriteFault stage, int count = 1);
    // Whole files read so far by this process.
    static std::uint64_t FilesReadForTests();
};

} // namespace engine

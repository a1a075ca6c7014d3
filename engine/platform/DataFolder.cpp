/*
 * Reads and writes files below one root folder, which is worked out on first use or set by
 * SetRoot. Relative paths go through Resolve, which refuses those that would leave the root and
 * has old temporary files swept when the root is new to it. Whole writes go to a temporary file
 * that is renamed over the target, so a failed write leaves the earlier file in place; appends go
 * to the file directly and are cut back on failure. The root, the counters and the injected faults
 * are file-wide state that the calls share.
 */
#include "engine/platform/DataFolder.h"
#include "engine/core/Log.h"
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fnmatch.h>
#include <signal.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace engine {

namespace {

// An empty string means no root has been chosen yet, which makes Root work out the default.
std::string& RootStorage() {
    static std::string root;
    return root;
}

WriteFault injectedFault = WriteFault::None;
int injectedCount = 0;
unsigned long tempCounter = 0;
std::uint64_t filesRead = 0;
std::string sweptRoot; // the folder whose stale temporary files were last removed
bool sweeping = false;
std::string toldRoot; // the folder the last unreachable-folder line was about, and why
std::string toldWhy;

// Tries XDG_DATA_HOME, then HOME, then the working directory; HOME=/home/me gives
// /home/me/.local/share/zad. A relative HOME is passed over as well, since the root would then
// depend on the working directory.
std::string DefaultRoot() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // The XDG rules say a relative value is to be ignored.
    if (xdg && xdg[0] == '/') return (fs::path(xdg) / "zad").lexically_normal().string();
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return (fs::path(home) / ".local/share/zad").lexically_normal().string();
    std::error_code ec;
    return (fs::current_path(ec) / "zad-data").lexically_normal().string();
}

// Stops at one character so that "/" stays the file system's root and does not become an empty
// path.
std::string StripTrailingSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

// Answers true when a test wants this stage to fail now, and uses up one of the counted faults.
// With Sync injected twice, two writes fail at their sync and the third goes through.
bool ConsumeFault(WriteFault stage) {
    if (injectedCount <= 0 || injectedFault != stage) return false;
    if (--injectedCount == 0) injectedFault = WriteFault::None;
    return true;
}

// True when `inner` is `outer` or lies below it; both are canonical or lexically normal.
bool IsInside(const fs::path& inner, const fs::path& outer) {
    // Compared part by part, not as text: /data/zad-old begins with the text /data/zad, but
    // zad-old is not zad, so it lies outside.
    auto o = outer.begin();
    auto i = inner.begin();
    for (; o != outer.end(); ++o, ++i) {
        if (o->empty()) continue; // a trailing separator
        if (i == inner.end() || *i != *o) return false;
    }
    return true;
}

// Appended rather than added up: GCC 12 at -O3 warns falsely (-Wrestrict) on "\"" + std::string.
std::string Quote(std::string_view relative) {
    std::string quoted(1, '"');
    quoted.append(relative);
    quoted.push_back('"');
    return quoted;
}

// write may take fewer bytes than asked, so the rest is offered again from done; an interruption
// by a signal just repeats the call. On false, errno still holds the cause for the caller's
// message.
bool WriteAll(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// ".{name}.{pid}.{n}.tmp", as WriteAtomic names them; the pid, or 0 for any other name.
long TemporaryFileOwner(const std::string& name) {
    constexpr std::string_view suffix = ".tmp";
    // The shortest such name is ".a.1.2.tmp": a dot, one character, two numbers with their dots
    // and the suffix, 10 characters.
    if (name.size() < 1 + 1 + 4 + suffix.size() || name[0] != '.' || !name.ends_with(suffix)) return 0;
    std::string_view rest(name.data() + 1, name.size() - 1 - suffix.size());
    // Takes the number after the last dot off the end of rest. From "save.json.4121.7" the first
    // call takes 7 and the second 4121, leaving "save.json"; working from the back lets the file's
    // own name hold dots.
    auto takeNumber = [&rest](long& number) {
        const std::size_t dot = rest.rfind('.');
        if (dot == std::string_view::npos || dot + 1 == rest.size()) return false;
        number = 0;
        for (const char c : rest.substr(dot + 1)) {
            // The bound is tested before each digit is added, so the number stays at or below
            // 1000000009 and fits a 32-bit long.
            if (c < '0' || c > '9' || number > 100000000) return false;
            number = number * 10 + (c - '0');
        }
        rest = rest.substr(0, dot);
        return true;
    };
    long counter = 0;
    long pid = 0;
    if (!takeNumber(counter) || !takeNumber(pid) || rest.empty() || pid <= 0) return 0;
    return pid;
}

// Ours are never left behind while we run, so a file of this process's id is a dead run's too.
bool ProcessIsGone(long pid) {
    if (pid == static_cast<long>(::getpid())) return true;
    // Signal 0 sends nothing and only asks whether the process exists. A process of another user
    // fails with EPERM, not ESRCH, and so counts as running; its file is left.
    return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

// The folder itself cannot be used: told once per cause, however many files it stops.
void TellFolderUnreachable(const std::string& root, const std::string& why) {
    if (toldRoot == root && toldWhy == why) return;
    toldRoot = root;
    toldWhy = why;
    Log::Error("The data folder " + Quote(root) + " cannot be used (" + why +
               "); nothing is read from it or written to it");
}

void SweepOnce() {
    // Runs again when the root has changed since the last sweep. The root is noted before the
    // sweep, so a call that gets back here during it returns at once.
    if (sweeping || sweptRoot == DataFolder::Root()) return;
    sweeping = true;
    sweptRoot = DataFolder::Root();
    DataFolder::RemoveStaleTemporaryFiles();
    sweeping = false;
}

const char* KindOfFile(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    return "not a regular file";
}

void RefuseKind(std::string_view relative, mode_t mode) {
    Log::Error("Refused to read " + Quote(relative) + " in the data folder: it is " + KindOfFile(mode) +
               ", not a regular file; it is left as it is");
}

// The whole file in one sized read (and more reads only when it grew meanwhile). Opened without
// blocking, so a FIFO or a device put in a file's place cannot stall the game.
template <class Bytes>
std::optional<Bytes> ReadWhole(const std::string& path, std::string_view relative, std::uint64_t maxBytes,
                               ReadFailure* failure) {
    ReadFailure ignored = ReadFailure::None;
    ReadFailure& why = failure ? *failure : ignored;
    why = ReadFailure::None;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        // Saved because the stat below may overwrite errno.
        const int error = errno;
        struct stat info {};
        if (error == ENOENT) {
            // A missing file is an ordinary answer, so it is returned without a log line.
            why = ReadFailure::Missing;
        } else if (error == ENXIO && ::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
            RefuseKind(relative, info.st_mode); // a socket cannot even be opened
            why = ReadFailure::NotRegular;
        } else {
            Log::Error("Could not open " + Quote(relative) + " for reading: " + std::strerror(error));
            why = ReadFailure::Unreadable;
        }
        return std::nullopt;
    }
    auto give = [fd, &why](ReadFailure reason) {
        ::close(fd);
        why = reason;
        return std::nullopt;
    };
    auto tooLarge = [&](std::uint64_t size) {
        Log::Error("Refused to read " + Quote(relative) + " in the data folder: it holds " +
                   DataFolder::SizeText(size) + ", more than the " + DataFolder::SizeText(maxBytes) +
                   " such a file may hold; it is left as it is");
        return give(ReadFailure::TooLarge);
    };
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        Log::Error("Could not read " + Quote(relative) + ": " + std::strerror(errno));
        return give(ReadFailure::Unreadable);
    }
    if (!S_ISREG(info.st_mode)) {
        // A folder opens without error, so it is caught here; it gives NotRegular without a log
        // line.
        if (!S_ISDIR(info.st_mode)) RefuseKind(relative, info.st_mode);
        return give(ReadFailure::NotRegular);
    }
    const auto size = static_cast<std::uint64_t>(info.st_size);
    if (size > maxBytes) return tooLarge(size);
    Bytes bytes;
    // One byte more than the size, so that the end shows at once.
    bytes.resize(static_cast<std::size_t>(size) + 1);
    std::size_t done = 0;
    // A file of 100 bytes gets a buffer of 101: once 100 bytes are in, the next read gives 0 and
    // the loop ends without growing the buffer. If the file has grown to fill the buffer and
    // maxBytes is 150, the buffer goes from 101 to 151, not 202; filling that too proves the file
    // is over the bound.
    for (;;) {
        if (done == bytes.size()) {
            if (done > maxBytes) return tooLarge(done); // it grew past the bound while being read
            bytes.resize(static_cast<std::size_t>(std::min<std::uint64_t>(done * 2, maxBytes + 1)));
        }
        const ssize_t n = ::read(fd, reinterpret_cast<char*>(bytes.data()) + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            Log::Error("Could not read " + Quote(relative) + " whole: " + std::strerror(errno));
            return give(ReadFailure::Unreadable);
        }
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    if (done > maxBytes) return tooLarge(done);
    ::close(fd);
    bytes.resize(done);
    ++filesRead;
    return bytes;
}

// Makes the rename itself last through a power loss, since a file's own fsync need not cover its
// entry in the folder.
void SyncFolder(const fs::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd); // best effort: the rename itself already happened
    ::close(fd);
}

} // namespace

std::string DataFolder::Root() {
    std::string& root = RootStorage();
    if (root.empty()) root = DefaultRoot();
    return root;
}

void DataFolder::SetRoot(std::string_view path) {
    toldRoot.clear();
    if (path.empty()) {
        RootStorage() = DefaultRoot();
        return;
    }
    std::error_code ec;
    // Made absolute now, so a later change of the working directory does not move the root.
    fs::path p = fs::absolute(fs::path(std::string(path)), ec);
    if (ec) p = fs::path(std::string(path));
    RootStorage() = StripTrailingSlash(p.lexically_normal().string());
}

// Turns a relative path into a full one in three stages: the text is checked, then the root, then
// the place the path leads to once links are followed. What comes back is the path as named, not
// the canonical one, so DeleteFile and DeleteFolder can still see a link as a link. An empty
// relative path gives the root itself.
std::optional<std::string> DataFolder::Resolve(std::string_view relative) {
    // A NUL would end the name early in the system calls, which take C strings, so the file
    // reached would not be the one checked.
    if (relative.find('\0') != std::string_view::npos || relative.find('\\') != std::string_view::npos) {
        Log::Warning("Refused the path " + Quote(relative) + ": it holds a NUL or a backslash");
        return std::nullopt;
    }
    const fs::path rel{std::string(relative)};
    if (rel.is_absolute() || rel.has_root_name()) {
        Log::Warning("Refused the path " + Quote(relative) + ": it must be relative to the data folder");
        return std::nullopt;
    }
    for (const fs::path& part : rel) {
        // Whole parts are compared, so "a..b" is a valid name, while "a/../b" is refused even
        // though it would stay inside.
        if (part == "..") {
            Log::Warning("Refused the path " + Quote(relative) + ": it climbs out of the data folder");
            return std::nullopt;
        }
    }
    // Comes before a path is given out, and so before WriteAtomic makes a temporary file that
    // carries this process's id.
    SweepOnce();
    const fs::path root{Root()};
    const fs::path full = (root / rel).lexically_normal();
    // Links are followed as far as the path exists, so a link that points out is caught too.
    std::error_code ec;
    // A root that does not exist yet is no error here; the writing methods create it.
    const fs::path realRoot = fs::weakly_canonical(root, ec);
    if (ec) {
        TellFolderUnreachable(root.string(), ec.message());
        return std::nullopt;
    }
    struct stat rootInfo {};
    if (::stat(realRoot.c_str(), &rootInfo) == 0 && !S_ISDIR(rootInfo.st_mode)) {
        TellFolderUnreachable(root.string(), std::strerror(ENOTDIR));
        return std::nullopt;
    }
    const fs::path realFull = fs::weakly_canonical(full, ec);
    if (ec) {
        // The folder itself shut, or only this path in it.
        if (::stat(realRoot.c_str(), &rootInfo) == 0 && ::access(realRoot.c_str(), X_OK) != 0) {
            TellFolderUnreachable(root.string(), std::strerror(errno));
            return std::nullopt;
        }
        Log::Error("Could not reach " + Quote(relative) + " in the data folder " + Quote(root.string()) +
                   ": " + ec.message());
        return std::nullopt;
    }
    // Compared after links are followed: if "out" in the root is a link to /tmp, "out/x" becomes
    // /tmp/x and is refused.
    if (!IsInside(realFull, realRoot)) {
        Log::Warning("Refused the path " + Quote(relative) + ": it leads out of the data folder");
        return std::nullopt;
    }
    return StripTrailingSlash(full.string());
}

bool DataFolder::FileExists(std::string_view relative) {
    auto path = Resolve(relative);
    std::error_code ec;
    return path && fs::is_regular_file(*path, ec);
}

bool DataFolder::FolderExists(std::string_view relative) {
    auto path = Resolve(relative);
    std::error_code ec;
    return path && fs::is_directory(*path, ec);
}

bool DataFolder::CreateFolder(std::string_view relative) {
    auto path = Resolve(relative);
    if (!path) return false;
    std::error_code ec;
    fs::create_directories(*path, ec);
    if (fs::is_directory(*path)) return true;
    Log::Error("Could not create the folder " + Quote(relative) + " in the data folder: " + ec.message());
    return false;
}

std::optional<std::vector<std::uint8_t>> DataFolder::ReadBytes(std::string_view relative,
                                                               std::uint64_t maxBytes, ReadFailure* failure) {
    auto path = Resolve(relative);
    if (!path) {
        if (failure) *failure = ReadFailure::Refused;
        return std::nullopt;
    }
    return ReadWhole<std::vector<std::uint8_t>>(*path, relative, maxBytes, failure);
}

std::optional<std::string> DataFolder::ReadRaw(std::string_view relative, std::uint64_t maxBytes,
                                               ReadFailure* failure) {
    auto path = Resolve(relative);
    if (!path) {
        if (failure) *failure = ReadFailure::Refused;
        return std::nullopt;
    }
    return ReadWhole<std::string>(*path, relative, maxBytes, failure);
}

std::optional<std::string> DataFolder::ReadText(std::string_view relative, std::uint64_t maxBytes,
                                                ReadFailure* failure) {
    std::optional<std::string> text = ReadRaw(relative, maxBytes, failure);
    // A UTF-8 byte order mark is not part of the text, and a parser could stumble over it. ReadRaw
    // leaves it in, so KeepCopy copies it too.
    if (text && text->size() >= 3 && text->compare(0, 3, "\xEF\xBB\xBF") == 0) text->erase(0, 3);
    return text;
}

// Describes one state of a file, so that two stamps can be compared. WriteAtomic puts a new file
// in place, which usually changes the inode even when the size is the same; the change time moves
// even when a program sets the modified time back. Nothing is logged for a missing file.
std::optional<FileStamp> DataFolder::Stamp(std::string_view relative) {
    auto path = Resolve(relative);
    if (!path) return std::nullopt;
    struct stat info {};
    if (::stat(path->c_str(), &info) != 0 || S_ISDIR(info.st_mode)) return std::nullopt;
    FileStamp stamp;
    stamp.device = static_cast<std::uint64_t>(info.st_dev);
    stamp.inode = static_cast<std::uint64_t>(info.st_ino);
    stamp.size = static_cast<std::uint64_t>(info.st_size);
    stamp.modifiedNs = static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    stamp.changedNs = static_cast<std::int64_t>(info.st_ctim.tv_sec) * 1000000000 + info.st_ctim.tv_nsec;
    return stamp;
}

// Writes the whole content under a temporary name, syncs it and only then renames it over the
// target, so a reader sees the old file or the new one, never a part. Syncing first matters:
// otherwise a power loss could leave the new name on a file without its content.
bool DataFolder::WriteAtomic(std::string_view relative, std::string_view bytes) {
    auto resolved = Resolve(relative);
    if (!resolved) return false; // told there

    const fs::path target{*resolved};
    if (relative.empty() || target == fs::path(Root())) {
        Log::Error("Could not write " + Quote(relative) + ": it names the data folder itself");
        return false;
    }
    struct stat present {};
    // The rename would replace a FIFO or a device by a plain file. A folder passes this test, but
    // the rename itself fails on it.
    if (::stat(target.c_str(), &present) == 0 && !S_ISREG(present.st_mode) && !S_ISDIR(present.st_mode)) {
        Log::Error("Could not write " + Quote(relative) + ": what is there is " +
                   KindOfFile(present.st_mode) + ", not a regular file, and is left as it is");
        return false;
    }
    // The temporary file goes into the target's own folder because rename works only within one
    // file system.
    const fs::path folder = target.parent_path();
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (!fs::is_directory(folder)) {
        Log::Error("Could not write " + Quote(relative) + ": its folder cannot be created (" + ec.message() +
                   ")");
        return false;
    }
    // Hidden and with an extension of its own, so listings by pattern never pick it up.
    std::string tempName(1, '.');
    tempName.append(target.filename().string()).append(".").append(std::to_string(::getpid()));
    tempName.append(".").append(std::to_string(++tempCounter)).append(".tmp");
    const fs::path temp = folder / tempName;
    // Callers build the message first, since close and unlink may change errno.
    auto fail = [&](const std::string& why, int fd) {
        if (fd >= 0) ::close(fd);
        ::unlink(temp.c_str());
        Log::Error("Could not write " + Quote(relative) + " in the data folder (" + why +
                   "); the previous file is kept");
        return false;
    };

    // An injected fault sets errno as a real one would, so tests go through the same message and
    // clean-up.
    int fd = ConsumeFault(WriteFault::Open)
                 ? (errno = EACCES, -1)
                 : ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return fail(std::string("open: ") + std::strerror(errno), -1);
    if (ConsumeFault(WriteFault::ShortWrite)) {
        WriteAll(fd, bytes.substr(0, bytes.size() / 2));
        errno = ENOSPC;
        return fail(std::string("write: ") + std::strerror(errno), fd);
    }
    if (!WriteAll(fd, bytes)) return fail(std::string("write: ") + std::strerror(errno), fd);
    if (ConsumeFault(WriteFault::Sync) ? (errno = EIO, true) : ::fsync(fd) != 0)
        return fail(std::string("sync: ") + std::strerror(errno), fd);
    // close can report a write error that came late, so it is checked before the rename. The
    // descriptor is not to be closed twice, hence the -1 for fail.
    if (::close(fd) != 0) return fail(std::string("close: ") + std::strerror(errno), -1);
    if (ConsumeFault(WriteFault::Rename) ? (errno = EXDEV, true)
                                         : ::rename(temp.c_str(), target.c_str()) != 0)
        return fail(std::string("rename: ") + std::strerror(errno), -1);
    SyncFolder(folder);
    return true;
}

// Adds one line in place, without the temporary file of WriteAtomic, so the cost does not grow
// with the file. On success size receives the file's new length: with 10 bytes ending in an
// unfinished line, adding "ab" writes a newline, ab and a newline, which makes 14.
bool DataFolder::AppendLine(std::string_view relative, std::string_view line, std::uint64_t* size) {
    auto resolved = Resolve(relative);
    if (!resolved) return false; // told there
    const fs::path target{*resolved};
    std::error_code ec;
    fs::create_directories(target.parent_path(), ec);
    auto fail = [&](const std::string& why, int fd) {
        if (fd >= 0) ::close(fd);
        Log::Error("Could not add to " + Quote(relative) + " in the data folder (" + why + ")");
        return false;
    };
    // Without blocking: a FIFO with a reader must not take the line, nor one without stall the game.
    const int fd =
        ConsumeFault(WriteFault::Open)
            ? (errno = EACCES, -1)
            : ::open(target.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0644);
    if (fd < 0) return fail(std::string("open: ") + std::strerror(errno), -1);
    struct stat info {};
    if (::fstat(fd, &info) != 0) return fail(std::string("stat: ") + std::strerror(errno), fd);
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        Log::Error("Could not add to " + Quote(relative) + ": it is " + KindOfFile(info.st_mode) +
                   ", not a regular file, and is left as it is");
        return false;
    }
    const auto before = static_cast<std::uint64_t>(info.st_size);
    std::string bytes;
    char last = '\n';
    if (before > 0 && ::pread(fd, &last, 1, static_cast<off_t>(before - 1)) != 1) last = '\n';
    if (last != '\n') bytes.push_back('\n'); // the end of a line a killed run left unfinished
    bytes.append(line);
    if (bytes.empty() || bytes.back() != '\n') bytes.push_back('\n');
    bool written = false;
    if (ConsumeFault(WriteFault::ShortWrite)) {
        WriteAll(fd, std::string_view(bytes).substr(0, bytes.size() / 2));
        errno = ENOSPC;
    } else {
        written = WriteAll(fd, bytes);
    }
    if (!written) {
        // Taken before ftruncate can change errno.
        const std::string why = std::string("write: ") + std::strerror(errno);
        // Never half a line left behind.
        if (::ftruncate(fd, static_cast<off_t>(before)) != 0)
            Log::Warning("Could not cut " + Quote(relative) + " back to its size: " + std::strerror(errno));
        return fail(why, fd);
    }
    if (size) *size = before + bytes.size();
    ::close(fd);
    return true;
}

std::optional<std::string> DataFolder::ReadPart(std::string_view relative, std::uint64_t from,
                                                std::uint64_t maxBytes) {
    auto resolved = Resolve(relative);
    if (!resolved) return std::nullopt;
    const int fd = ::open(resolved->c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        if (errno != ENOENT)
            Log::Error("Could not open " + Quote(relative) + " for reading: " + std::strerror(errno));
        return std::nullopt;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    const auto size = static_cast<std::uint64_t>(info.st_size);
    // From 90 in a file of 100 with maxBytes 50 this makes 10 bytes. A start at or past the end
    // makes an empty string, which is a success, unlike the nullopt of a missing file.
    std::string bytes(static_cast<std::size_t>(from < size ? std::min(size - from, maxBytes) : 0), '\0');
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n =
            ::pread(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(from + done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            Log::Error("Could not read " + Quote(relative) + ": " + std::strerror(errno));
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
    bytes.resize(done);
    return bytes;
}

// Writes the file's bytes, unchanged, to the first free name: "save.json" with "bad" goes to
// save.json.bad, then save.json.bad.2 and so on up to .999. Returns the name used.
std::optional<std::string> DataFolder::KeepCopy(std::string_view relative, std::string_view extension,
                                                std::uint64_t maxBytes) {
    std::optional<std::string> original = ReadRaw(relative, maxBytes);
    if (!original) return std::nullopt;
    const std::string base = std::string(relative) + "." + std::string(extension);
    std::string kept = base;
    // Stamp gives nothing for a folder, so FolderExists is needed to find a name taken by one.
    for (int n = 2; Stamp(kept) || FolderExists(kept); ++n) {
        if (n > 999) {
            Log::Error("Could not keep a copy of " + Quote(relative) + ": 999 copies are kept already");
            return std::nullopt;
        }
        kept = base + "." + std::to_string(n);
    }
    if (!WriteAtomic(kept, *original)) return std::nullopt;
    return kept;
}

// Gives the exact count and, from 1 MiB up, a rounded size too: 1572864 becomes "1572864 bytes
// (1.5 MiB)". From 1024 MiB the unit is GiB.
std::string DataFolder::SizeText(std::uint64_t bytes) {
    std::string text = std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
    constexpr std::uint64_t MiB = std::uint64_t{1} << 20;
    if (bytes < MiB) return text;
    const bool giant = bytes >= (MiB << 10);
    char scaled[32];
    std::snprintf(scaled, sizeof scaled, " (%.1f %s)",
                  static_cast<double>(bytes) / static_cast<double>(giant ? MiB << 10 : MiB),
                  giant ? "GiB" : "MiB");
    return text + scaled;
}

bool DataFolder::DeleteFile(std::string_view relative) {
    auto path = Resolve(relative);
    if (!path) return false;
    std::error_code ec;
    // symlink_status looks at the link itself, so a link is deleted and its target stays.
    const fs::file_status status = fs::symlink_status(*path, ec);
    if (!fs::exists(status) || fs::is_directory(status)) return false;
    if (!fs::remove(*path, ec)) {
        Log::Error("Could not delete " + Quote(relative) + ": " + ec.message());
        return false;
    }
    return true;
}

bool DataFolder::DeleteFolder(std::string_view relative) {
    auto path = Resolve(relative);
    if (!path) return false;
    if (fs::path(*path) == fs::path(Root())) {
        Log::Error("Refused to delete the whole data folder");
        return false;
    }
    std::error_code ec;
    // A link to a folder is not a folder here, so the call returns false and the link's target
    // keeps its contents.
    if (!fs::is_directory(fs::symlink_status(*path, ec))) return false;
    fs::remove_all(*path, ec);
    if (ec) {
        Log::Error("Could not delete the folder " + Quote(relative) + ": " + ec.message());
        return false;
    }
    return true;
}

std::vector<std::string> DataFolder::ListFiles(std::string_view relativeFolder, std::string_view pattern) {
    std::vector<std::string> names;
    auto path = Resolve(relativeFolder);
    if (!path || pattern.find('/') != std::string_view::npos) return names;
    std::error_code ec;
    if (!fs::is_directory(*path, ec)) return names;
    const std::string glob(pattern);
    for (fs::directory_iterator it(*path, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        if (!it->is_regular_file(typeError)) continue;
        std::string name = it->path().filename().string();
        // FNM_PERIOD makes a leading dot match only a dot written in the pattern, so "*" passes
        // over WriteAtomic's hidden temporary files.
        if (::fnmatch(glob.c_str(), name.c_str(), FNM_PERIOD) == 0) names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Walks the whole tree, but takes a file only if its name has WriteAtomic's form and its process
// is gone; a write under way in another process is left alone. It uses Root directly, not Resolve,
// since Resolve is what starts the sweep.
int DataFolder::RemoveStaleTemporaryFiles() {
    int removed = 0;
    std::error_code ec;
    const fs::path root{Root()};
    if (!fs::is_directory(fs::symlink_status(root, ec))) return 0;
    fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        if (!it->is_regular_file(typeError) || it->is_symlink(typeError)) continue;
        const std::string name = it->path().filename().string();
        const long pid = TemporaryFileOwner(name);
        if (pid == 0 || !ProcessIsGone(pid)) continue;
        std::error_code removeError;
        // A file that went away meanwhile gives false without an error and is passed over; a
        // failed removal is logged and the walk goes on.
        if (fs::remove(it->path(), removeError)) {
            ++removed;
        } else if (removeError) {
            Log::Warning("Could not remove the stale temporary file " + Quote(it->path().string()) + ": " +
                         removeError.message());
        }
    }
    if (removed > 0)
        Log::Info("Removed " + std::to_string(removed) + " temporary file" + (removed == 1 ? "" : "s") +
                  " left by an interrupted write in the data folder");
    return removed;
}

// Counts whole reads that succeeded; ReadPart does not add to it.
std::uint64_t DataFolder::FilesReadForTests() {
    return filesRead;
}

void DataFolder::InjectWriteFaultForTests(WriteFault stage, int count) {
    injectedFault = stage;
    injectedCount = stage == WriteFault::None ? 0 : count;
}

} // namespace engine

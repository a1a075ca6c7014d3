#include "engine/platform/DataFolder.h"
#include "engine/core/Log.h"
#include <algorithm>
#include <cerrno>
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

std::string DefaultRoot() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // The XDG rules say a relative value is to be ignored.
    if (xdg && xdg[0] == '/') return (fs::path(xdg) / "zad").lexically_normal().string();
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return (fs::path(home) / ".local/share/zad").lexically_normal().string();
    std::error_code ec;
    return (fs::current_path(ec) / "zad-data").lexically_normal().string();
}

std::string StripTrailingSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

bool ConsumeFault(WriteFault stage) {
    if (injectedCount <= 0 || injectedFault != stage) return false;
    if (--injectedCount == 0) injectedFault = WriteFault::None;
    return true;
}

// True when `inner` is `outer` or lies below it; both are canonical or lexically normal.
bool IsInside(const fs::path& inner, const fs::path& outer) {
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
    if (name.size() < 1 + 1 + 4 + suffix.size() || name[0] != '.' || !name.ends_with(suffix)) return 0;
    std::string_view rest(name.data() + 1, name.size() - 1 - suffix.size());
    auto takeNumber = [&rest](long& number) {
        const std::size_t dot = rest.rfind('.');
        if (dot == std::string_view::npos || dot + 1 == rest.size()) return false;
        number = 0;
        for (const char c : rest.substr(dot + 1)) {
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
    return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

void SweepOnce() {
    if (sweeping || sweptRoot == DataFolder::Root()) return;
    sweeping = true;
    sweptRoot = DataFolder::Root();
    DataFolder::RemoveStaleTemporaryFiles();
    sweeping = false;
}

// The whole file in one sized read (and more reads only when it grew meanwhile).
template <class Bytes> std::optional<Bytes> ReadWhole(const std::string& path, std::string_view relative) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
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
    Bytes bytes;
    bytes.resize(static_cast<std::size_t>(info.st_size) + 1);
    std::size_t done = 0;
    for (;;) {
        if (done == bytes.size()) bytes.resize(bytes.size() * 2);
        const ssize_t n = ::read(fd, reinterpret_cast<char*>(bytes.data()) + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            Log::Error("Could not read " + Quote(relative) + " whole: " + std::strerror(errno));
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
    bytes.resize(done);
    ++filesRead;
    return bytes;
}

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
    if (path.empty()) {
        RootStorage() = DefaultRoot();
        return;
    }
    std::error_code ec;
    fs::path p = fs::absolute(fs::path(std::string(path)), ec);
    if (ec) p = fs::path(std::string(path));
    RootStorage() = StripTrailingSlash(p.lexically_normal().string());
}

std::optional<std::string> DataFolder::Resolve(std::string_view relative) {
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
        if (part == "..") {
            Log::Warning("Refused the path " + Quote(relative) + ": it climbs out of the data folder");
            return std::nullopt;
        }
    }
    SweepOnce();
    const fs::path root{Root()};
    const fs::path full = (root / rel).lexically_normal();
    // Links are followed as far as the path exists, so a link that points out is caught too.
    std::error_code ec;
    const fs::path realRoot = fs::weakly_canonical(root, ec);
    if (ec) {
        Log::Error("Could not reach the data folder " + Quote(root.string()) + " for " + Quote(relative) +
                   ": " + ec.message());
        return std::nullopt;
    }
    const fs::path realFull = fs::weakly_canonical(full, ec);
    if (ec) {
        Log::Error("Could not reach " + Quote(relative) + " in the data folder " + Quote(root.string()) +
                   ": " + ec.message());
        return std::nullopt;
    }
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

std::optional<std::vector<std::uint8_t>> DataFolder::ReadBytes(std::string_view relative) {
    auto path = Resolve(relative);
    if (!path) return std::nullopt;
    return ReadWhole<std::vector<std::uint8_t>>(*path, relative);
}

std::optional<std::string> DataFolder::ReadRaw(std::string_view relative) {
    auto path = Resolve(relative);
    if (!path) return std::nullopt;
    return ReadWhole<std::string>(*path, relative);
}

std::optional<std::string> DataFolder::ReadText(std::string_view relative) {
    std::optional<std::string> text = ReadRaw(relative);
    if (text && text->size() >= 3 && text->compare(0, 3, "\xEF\xBB\xBF") == 0) text->erase(0, 3);
    return text;
}

std::optional<FileStamp> DataFolder::Stamp(std::string_view relative) {
    auto path = Resolve(relative);
    if (!path) return std::nullopt;
    struct stat info {};
    if (::stat(path->c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    FileStamp stamp;
    stamp.device = static_cast<std::uint64_t>(info.st_dev);
    stamp.inode = static_cast<std::uint64_t>(info.st_ino);
    stamp.size = static_cast<std::uint64_t>(info.st_size);
    stamp.modifiedNs = static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    stamp.changedNs = static_cast<std::int64_t>(info.st_ctim.tv_sec) * 1000000000 + info.st_ctim.tv_nsec;
    return stamp;
}

bool DataFolder::WriteAtomic(std::string_view relative, std::string_view bytes) {
    auto resolved = Resolve(relative);
    if (!resolved) {
        Log::Error("Could not write " + Quote(relative) + ": the path is outside the data folder");
        return false;
    }
    const fs::path target{*resolved};
    if (relative.empty() || target == fs::path(Root())) {
        Log::Error("Could not write " + Quote(relative) + ": it names the data folder itself");
        return false;
    }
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
    auto fail = [&](const std::string& why, int fd) {
        if (fd >= 0) ::close(fd);
        ::unlink(temp.c_str());
        Log::Error("Could not write " + Quote(relative) + " in the data folder (" + why +
                   "); the previous file is kept");
        return false;
    };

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
    if (::close(fd) != 0) return fail(std::string("close: ") + std::strerror(errno), -1);
    if (ConsumeFault(WriteFault::Rename) ? (errno = EXDEV, true)
                                         : ::rename(temp.c_str(), target.c_str()) != 0)
        return fail(std::string("rename: ") + std::strerror(errno), -1);
    SyncFolder(folder);
    return true;
}

bool DataFolder::DeleteFile(std::string_view relative) {
    auto path = Resolve(relative);
    if (!path) return false;
    std::error_code ec;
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
        if (::fnmatch(glob.c_str(), name.c_str(), FNM_PERIOD) == 0) names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end());
    return names;
}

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

std::uint64_t DataFolder::FilesReadForTests() {
    return filesRead;
}

void DataFolder::InjectWriteFaultForTests(WriteFault stage, int count) {
    injectedFault = stage;
    injectedCount = stage == WriteFault::None ? 0 : count;
}

} // namespace engine

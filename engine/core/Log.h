#pragma once
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Object;

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level = LogLevel::Info;
    std::string message; // verbatim, colour tags included
    std::string context; // name of the object the message is about, or empty
};

// Receives every log line. Sinks are registered with Log::AddSink and must unregister before they die.
class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(const LogEntry& entry) = 0;
};

// The engine log: three levels, messages kept as written, an optional context object.
class Log {
public:
    static void Info(std::string_view message, const Object* context = nullptr);
    static void Warning(std::string_view message, const Object* context = nullptr);
    static void Error(std::string_view message, const Object* context = nullptr);
    static void Write(LogLevel level, std::string_view message, const Object* context = nullptr);

    static void AddSink(LogSink* sink);
    static void RemoveSink(LogSink* sink);
    // The console sink writes "[info] ..." lines to standard output; on by default.
    static void SetConsoleEnabled(bool enabled);

    static const char* LevelName(LogLevel level);
};

// Keeps every line logged while it lives; tests assert on it.
class LogCapture final : public LogSink {
public:
    explicit LogCapture(bool silenceConsole = true);
    ~LogCapture() override;
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    void Write(const LogEntry& entry) override;

    const std::vector<LogEntry>& Entries() const { return entries; }
    bool Contains(std::string_view fragment) const;
    bool Contains(LogLevel level, std::string_view fragment) const;
    int Count(LogLevel level) const;
    int Count(std::string_view fragment) const;
    void Clear() { entries.clear(); }

private:
    std::vector<LogEntry> entries;
    bool silenced;
};

// Appends every line to a file, in the console's form.
class FileLogSink final : public LogSink {
public:
    explicit FileLogSink(const std::string& path);
    ~FileLogSink() override;
    bool IsOpen() const { return file != nullptr; }
    void Write(const LogEntry& entry) override;

private:
    std::FILE* file = nullptr;
};

} // namespace engine

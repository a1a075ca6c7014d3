/*
 * Formats log lines and hands them to the console and to registered sinks. Every level goes
 * through Log::Write, which reads one shared state holding the sink list, the console switch and a
 * count of silencers. LogCapture and FileLogSink add themselves to that list on construction and
 * leave it on destruction; the list holds bare pointers and owns nothing.
 */
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include <algorithm>
#include <cstdio>

namespace engine {

namespace {

struct LogState {
    std::vector<LogSink*> sinks;
    bool consoleEnabled = true;
    // A count and not a flag, so captures can overlap: the console speaks again only when the last
    // silencing one is gone.
    int silencers = 0;
};

LogState& State() {
    // Created on first use, so logging works even from the constructors of other static objects.
    static LogState state;
    return state;
}

// A warning "Stuck" about an object named Door becomes "[warning] Stuck (Door)"; without a context
// name the brackets are left out.
std::string FormatLine(const LogEntry& entry) {
    std::string line = "[";
    line += Log::LevelName(entry.level);
    line += "] ";
    line += entry.message;
    if (!entry.context.empty()) {
        line += " (";
        line += entry.context;
        line += ")";
    }
    return line;
}

} // namespace

const char* Log::LevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    }
    return "info";
}

void Log::Write(LogLevel level, std::string_view message, const Object* context) {
    // The message and the object's name are copied, so a sink can keep the entry after the object
    // is gone.
    LogEntry entry{level, std::string(message), context ? context->name : std::string()};
    LogState& state = State();
    if (state.consoleEnabled && state.silencers == 0) {
        std::string line = FormatLine(entry);
        std::fputs(line.c_str(), stdout);
        std::fputc('\n', stdout);
        // Flushed per line, so the output is not left in the buffer if the program stops abruptly.
        std::fflush(stdout);
    }
    // A sink may remove itself while it writes.
    std::vector<LogSink*> sinks = state.sinks;
    // Walks the copy but checks the live list, so a sink removed by an earlier one is not called.
    // A sink added meanwhile first gets the next line.
    for (LogSink* sink : sinks)
        if (std::find(state.sinks.begin(), state.sinks.end(), sink) != state.sinks.end()) sink->Write(entry);
}

void Log::Info(std::string_view message, const Object* context) {
    Write(LogLevel::Info, message, context);
}
void Log::Warning(std::string_view message, const Object* context) {
    Write(LogLevel::Warning, message, context);
}
void Log::Error(std::string_view message, const Object* context) {
    Write(LogLevel::Error, message, context);
}

void Log::AddSink(LogSink* sink) {
    // Duplicates are not filtered: a sink added twice receives each line twice, and one RemoveSink
    // drops both.
    State().sinks.push_back(sink);
}

void Log::RemoveSink(LogSink* sink) {
    auto& sinks = State().sinks;
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
}

void Log::SetConsoleEnabled(bool enabled) {
    State().consoleEnabled = enabled;
}

LogCapture::LogCapture(bool silenceConsole) : silenced(silenceConsole) {
    // Mutes only the console; other sinks still receive the lines.
    if (silenced) ++State().silencers;
    Log::AddSink(this);
}

LogCapture::~LogCapture() {
    Log::RemoveSink(this);
    if (silenced) --State().silencers;
}

void LogCapture::Write(const LogEntry& entry) {
    entries.push_back(entry);
}

bool LogCapture::Contains(std::string_view fragment) const {
    // Case-sensitive search in the message alone, not in the level or context name.
    return std::any_of(entries.begin(), entries.end(),
                       [&](const LogEntry& e) { return e.message.find(fragment) != std::string::npos; });
}

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
    return std::any_of(entries.begin(), entries.end(), [&](const LogEntry& e) {
        return e.level == level && e.message.find(fragment) != std::string::npos;
    });
}

int LogCapture::Count(LogLevel level) const {
    return static_cast<int>(
        std::count_if(entries.begin(), entries.end(), [&](const LogEntry& e) { return e.level == level; }));
}

int LogCapture::Count(std::string_view fragment) const {
    return static_cast<int>(std::count_if(entries.begin(), entries.end(), [&](const LogEntry& e) {
        return e.message.find(fragment) != std::string::npos;
    }));
}

// Append mode keeps what the file already holds. The sink registers only if the file opened, so
// Write can rely on a non-null file.
FileLogSink::FileLogSink(const std::string& path) : file(std::fopen(path.c_str(), "a")) {
    if (file)
        Log::AddSink(this);
    else
        Log::Error("Could not open the log file " + path);
}

FileLogSink::~FileLogSink() {
    if (file) {
        // Leaves the list before closing, so no line can reach a closed file.
        Log::RemoveSink(this);
        std::fclose(file);
    }
}

void FileLogSink::Write(const LogEntry& entry) {
    std::string line = FormatLine(entry);
    std::fputs(line.c_str(), file);
    std::fputc('\n', file);
    std::fflush(file);
}

} // namespace engine

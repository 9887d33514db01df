/*
 * Sends each message to stderr, the log file and the registered sinks, all from one shared state
 * guarded by a mutex. The level helpers funnel into Write, which filters the text once, writes the
 * two streams under the lock and calls the sinks after releasing it. LogCapture is such a sink,
 * tied to its object's lifetime.
 */
#include "engine/device/Log.h"

#include <cstdio>
#include <filesystem>
#include <mutex>
#include <utility>

#include "engine/device/UtcClock.h"

namespace eh {

namespace {

struct LogState {
    std::mutex mutex;
    std::FILE* file = nullptr;
    bool echo = true;
    LogLevel minimumStderrLevel = LogLevel::Info;
    Log::TextFilter filter = nullptr;
    int nextSinkId = 1;
    std::vector<std::pair<int, Log::Sink>> sinks;
};

// A function-local static is built on first use, so logging also works from the initializers of
// other static objects.
LogState& State() {
    static LogState state;
    return state;
}

char LevelLetter(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return 'I';
        case LogLevel::Warning:
            return 'W';
        case LogLevel::Error:
            return 'E';
    }
    return '?';
}

std::string FormatLine(LogLevel level, std::string_view message) {
    std::string line = "[";
    line += LevelLetter(level);
    line += "] ";
    line += message;
    return line;
}

}  // namespace

void Log::Info(std::string_view message) {
    Write(LogLevel::Info, message);
}
void Log::Warning(std::string_view message) {
    Write(LogLevel::Warning, message);
}
void Log::Error(std::string_view message) {
    Write(LogLevel::Error, message);
}

void Log::Write(LogLevel level, std::string_view rawMessage) {
    std::string plain;
    bool filtered = false;
    std::vector<std::pair<int, Sink>> sinks;
    {
        LogState& state = State();
        std::lock_guard lock(state.mutex);
        if (state.filter) {
            // The filter runs while the mutex is held and the mutex is not recursive, so a filter
            // must not call Log itself.
            state.filter(rawMessage, plain);
            filtered = true;
        }
        const std::string_view message = filtered ? std::string_view(plain) : rawMessage;
        const std::string line = FormatLine(level, message);
        // The comparison relies on the order in which LogLevel declares its values, from Info up
        // to Error.
        if (state.echo && level >= state.minimumStderrLevel) std::fprintf(stderr, "%s\n", line.c_str());
        if (state.file) {
            const std::string stamp = UtcClock::FormatIso8601(UtcClock::NowFileTime());
            std::fprintf(state.file, "%s %s\n", stamp.c_str(), line.c_str());
            // Flushing after each line hands it to the system at once, so it is not lost in the
            // stdio buffer if the program crashes.
            std::fflush(state.file);
        }
        // The loop below walks this copy, so a sink may add or remove sinks without invalidating
        // the iteration.
        sinks = state.sinks;
    }
    // Outside the lock, so that a sink may log in turn.
    const std::string_view message = filtered ? std::string_view(plain) : rawMessage;
    for (const auto& [id, sink] : sinks)
        sink(level, message);
}

void Log::SetTextFilter(TextFilter filter) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.filter = filter;
}

void Log::OpenFile(const std::string& path) {
    std::error_code ignored;
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ignored);
    std::FILE* file = std::fopen(path.c_str(), "a");
    {
        LogState& state = State();
        std::lock_guard lock(state.mutex);
        if (state.file) std::fclose(state.file);
        // Stored even when the open failed: the previous file is closed by then, and null turns
        // file output off.
        state.file = file;
    }
    // Must come after the lock is released, because Error takes the same mutex. With no file open,
    // the message still reaches stderr, if enabled, and the sinks.
    if (!file) Error("cannot open the log file " + path);
}

void Log::CloseFile() {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    if (state.file) std::fclose(state.file);
    state.file = nullptr;
}

void Log::SetEchoToStderr(bool echo) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.echo = echo;
}

// The threshold applies to stderr alone; the file and the sinks receive lines of lower levels too.
void Log::SetMinimumStderrLevel(LogLevel level) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.minimumStderrLevel = level;
}

int Log::AddSink(Sink sink) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    // Ids count up and are not handed out again after a removal, so a stale id cannot remove a
    // newer sink.
    const int id = state.nextSinkId++;
    state.sinks.emplace_back(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    std::erase_if(state.sinks, [id](const auto& entry) { return entry.first == id; });
}

// The sink captures `this`, so the object must stay at its address and the destructor must
// unregister it. Lines are kept as "[W] text", without the time stamp that the file gets.
LogCapture::LogCapture()
    : id_(Log::AddSink([this](LogLevel level, std::string_view message) {
          lines_.push_back(FormatLine(level, message));
      })) {}

LogCapture::~LogCapture() {
    Log::RemoveSink(id_);
}

bool LogCapture::Contains(std::string_view text) const {
    return Count(text) > 0;
}

// Counts matching lines, not occurrences: a line holding the text twice adds one, and an empty
// text matches every line.
std::size_t LogCapture::Count(std::string_view text) const {
    std::size_t count = 0;
    for (const auto& line : lines_) {
        if (line.find(text) != std::string::npos) ++count;
    }
    return count;
}

}  // namespace eh

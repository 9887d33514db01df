#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eh {

enum class LogLevel { Info, Warning, Error };

// The platform log. Lines go to stderr and to the log file in the data directory; tests attach a
// sink and read what was written.
//
// The log is plain text. Messages may carry the markup of the game's texts (rich-text tags); a text
// filter set by the program turns them into what a plain console shows, for every output alike.
class Log {
public:
    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    // Opens (appends to) the log file; until then lines go to stderr only.
    static void OpenFile(const std::string& path);
    static void CloseFile();
    static void SetEchoToStderr(bool echo);
    static void SetMinimumStderrLevel(LogLevel level);

    // Appends the plain form of `message` to `out`; none: messages are written as they are.
    using TextFilter = void (*)(std::string_view message, std::string& out);
    static void SetTextFilter(TextFilter filter);

    using Sink = std::function<void(LogLevel, std::string_view)>;
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
};

// Collects every line while it lives; for tests.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& Lines() const { return lines_; }
    bool Contains(std::string_view text) const;
    std::size_t Count(std::string_view text) const;
    void Clear() { lines_.clear(); }

private:
    int id_;
    std::vector<std::string> lines_;
};

}  // namespace eh

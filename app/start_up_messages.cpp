#include "app/start_up_messages.h"

#include <QString>
#include <QtGlobal>
#include <algorithm>
#include <array>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#include "app/start_up_failure.h"

namespace {

constexpr const char* kProgramName = "multiplication_grid";

// A start with all of Qt's debug output on says about 20 KB before its
// first paint. Past this much, the held messages go out and the rest go out
// as they come, so that a window that is never drawn holds no more.
constexpr std::size_t kHeldBytesLimit = 256 * 1024;

// How many of Qt's latest messages, debug output aside, are kept to tell
// why a start failed.
constexpr std::size_t kRecentCount = 16;

enum class Mode {
    Passing,   // Qt's usual handler has the messages.
    Holding,   // The messages are held, and a failed start is told in one line.
    Watching,  // Past the held bound: the messages go out as they come, and a
               // failed start is still told in one line.
    Dropping,  // The program has said why it cannot go on: messages are dropped.
};

// Qt calls the handler from whichever thread logs.
std::mutex stateMutex;
Mode mode = Mode::Passing;
QtMessageHandler usualHandler = nullptr;
std::vector<app::QtMessage> held;
std::size_t heldBytes = 0;
std::vector<app::QtMessage> recent;

bool telling() { return mode == Mode::Holding || mode == Mode::Watching; }

std::string startFailedLine(const std::optional<QString>& fatal) {
    return std::string(kProgramName) + ": " + app::whyStartFailed(recent, fatal) + "\n";
}

void remember(const app::QtMessage& message) {
    if (message.type == QtDebugMsg) return;
    recent.push_back(message);
    if (recent.size() > kRecentCount) recent.erase(recent.begin());
}

void letOutHeld() {
    for (const app::QtMessage& message : std::exchange(held, {})) {
        usualHandler(message.type, QMessageLogContext(nullptr, 0, nullptr, message.category.c_str()), message.text);
    }
    heldBytes = 0;
}

void hold(app::QtMessage message) {
    heldBytes += message.category.size() + sizeof(QChar) * static_cast<std::size_t>(message.text.size());
    held.push_back(std::move(message));
    if (heldBytes > kHeldBytesLimit) {
        letOutHeld();
        mode = Mode::Watching;
    }
}

// --- warnings that Qt makes fatal -------------------------------------------

// With QT_FATAL_WARNINGS or QT_FATAL_CRITICALS set, Qt aborts right after it
// has handed the handler the warning that it made fatal, so the handler
// cannot tell that warning from others when it gets it. Each warning
// therefore leaves ready the line that an abort is to print, and the abort
// signal prints it and ends the program with status 1. An abort before any
// warning was held is no doing of these settings and goes its usual way.
bool warningsCanBeFatal() {
    return !qEnvironmentVariableIsEmpty("QT_FATAL_WARNINGS") || !qEnvironmentVariableIsEmpty("QT_FATAL_CRITICALS");
}

void writeToStderr(const char* text, std::size_t length) {
#ifdef _WIN32
    (void)_write(2, text, static_cast<unsigned>(length));
#else
    (void)write(STDERR_FILENO, text, length);
#endif
}

// The line for an abort, read by the signal handler. Each new line is
// written into the buffer that is not armed, and then armed.
class AbortLine {
public:
    void arm(const std::string& line) {
        const int next = armed_.load() == 0 ? 1 : 0;
        const std::size_t length = std::min(line.size(), kCapacity);
        std::memcpy(lines_[next].data(), line.data(), length);
        // A line cut short still ends its line.
        if (length > 0 && length < line.size()) lines_[next][length - 1] = '\n';
        lengths_[next] = length;
        armed_.store(next);
    }

    void disarm() { armed_.store(kNone); }

    // Safe in a signal handler.
    bool sayIfArmed() const {
        const int index = armed_.load();
        if (index == kNone) return false;
        writeToStderr(lines_[index].data(), lengths_[index]);
        return true;
    }

private:
    static constexpr int kNone = -1;
    static constexpr std::size_t kCapacity = 1024;
    std::array<std::array<char, kCapacity>, 2> lines_{};
    std::array<std::size_t, 2> lengths_{};
    std::atomic<int> armed_{kNone};
};

AbortLine abortLine;
bool catchingAbort = false;
void (*usualAbortHandler)(int) = SIG_DFL;

// When it returns, abort() ends the process as it would have.
void onAbort(int) {
    if (abortLine.sayIfArmed()) std::_Exit(1);
}

void catchAbort() {
    if (catchingAbort) return;
    usualAbortHandler = std::signal(SIGABRT, &onAbort);
    catchingAbort = true;
}

void stopCatchingAbort() {
    if (!catchingAbort) return;
    abortLine.disarm();
    std::signal(SIGABRT, usualAbortHandler);
    catchingAbort = false;
}

// --- the handler and the end of the process ---------------------------------

void handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    std::unique_lock lock(stateMutex);
    if (mode == Mode::Passing) {
        // Logged on another thread while the usual handler was put back.
        lock.unlock();
        usualHandler(type, context, text);
        return;
    }
    if (mode == Mode::Dropping) {
        // Qt would abort() once the handler returns.
        if (type == QtFatalMsg) std::_Exit(1);
        return;
    }
    if (type == QtFatalMsg) {
        std::fputs(startFailedLine(text).c_str(), stderr);
        std::_Exit(1);
    }
    app::QtMessage message{type, context.category != nullptr ? context.category : "", text};
    remember(message);
    if (catchingAbort && app::isWarning(type)) abortLine.arm(startFailedLine(std::nullopt));
    if (mode == Mode::Holding) {
        hold(std::move(message));
        return;
    }
    lock.unlock();
    usualHandler(type, context, text);
}

// Qt ends the process itself where it cannot go on, as it does when its X
// connection breaks: before the window has been drawn, that is a failed
// start too.
void tellAtExit() {
    const std::lock_guard lock(stateMutex);
    if (!telling()) return;
    std::fputs(startFailedLine(std::nullopt).c_str(), stderr);
    std::_Exit(1);
}

}  // namespace

StartUpMessages::StartUpMessages() {
    static const bool registered = std::atexit(&tellAtExit) == 0;
    (void)registered;
    const std::lock_guard lock(stateMutex);
    mode = Mode::Holding;
    usualHandler = qInstallMessageHandler(&handle);
    if (warningsCanBeFatal()) catchAbort();
}

StartUpMessages::~StartUpMessages() {
    release();
    const std::lock_guard lock(stateMutex);
    if (mode == Mode::Dropping) {
        qInstallMessageHandler(usualHandler);
        stopCatchingAbort();
    }
    mode = Mode::Passing;
}

void StartUpMessages::release() {
    const std::lock_guard lock(stateMutex);
    if (!telling()) return;
    letOutHeld();
    recent.clear();
    stopCatchingAbort();
    qInstallMessageHandler(usualHandler);
    mode = Mode::Passing;
}

void StartUpMessages::fail(const char* what) {
    const std::lock_guard lock(stateMutex);
    if (mode == Mode::Dropping) return;
    if (mode == Mode::Passing) qInstallMessageHandler(&handle);
    mode = Mode::Dropping;
    held.clear();
    heldBytes = 0;
    recent.clear();
    std::fprintf(stderr, "%s: %s\n", kProgramName, what);
    // It has said why: a warning that Qt makes fatal from now on ends it
    // with status 1 and nothing more.
    if (warningsCanBeFatal()) {
        catchAbort();
        abortLine.arm("");
    }
}

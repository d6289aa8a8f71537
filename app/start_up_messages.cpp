#include "app/start_up_messages.h"

#include <QString>
#include <QtGlobal>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

constexpr const char* kProgramName = "multiplication_grid";

// The category in which Qt's platform plugin loader says which plugin it
// could not find, or found but could not load.
constexpr std::string_view kPluginLoaderCategory = "qt.qpa.plugin";

struct HeldMessage {
    QtMsgType type;
    std::string category;
    QString text;
};

enum class Mode { Passing, Holding, Dropping };

// Qt calls the handler from whichever thread logs.
std::mutex stateMutex;
Mode mode = Mode::Passing;
QtMessageHandler usualHandler = nullptr;
std::vector<HeldMessage> held;

bool fromPluginLoader(const HeldMessage& message) {
    return message.category == kPluginLoaderCategory;
}

// A warning of the platform plugin itself: why it could not open its display.
bool fromPlugin(const HeldMessage& message) {
    return !fromPluginLoader(message) && (message.type == QtWarningMsg || message.type == QtCriticalMsg);
}

void say(const char* what, const QString& reason) {
    std::fprintf(stderr, "%s: %s (%s)\n", kProgramName, what, qPrintable(reason.simplified()));
}

// Qt's fatal message while the platform is set up names neither the plugin
// nor the display. A plugin that loaded but could not open its display has
// said why before it, in a category of its own; a plugin that is missing,
// or found but broken, has only the loader's word on it.
void sayWhyStartFailed(const QString& fatal) {
    if (const auto plugin = std::ranges::find_if(held, fromPlugin); plugin != held.end()) {
        say("no display to open the window on", plugin->text);
    } else if (const auto loader = std::ranges::find_if(held, fromPluginLoader); loader != held.end()) {
        say("no platform plugin to open the window with", loader->text);
    } else {
        say("no display to open the window on", fatal);
    }
}

void handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    std::unique_lock lock(stateMutex);
    if (mode == Mode::Passing) {
        // Logged on another thread while the usual handler was put back.
        lock.unlock();
        usualHandler(type, context, text);
        return;
    }
    if (type == QtFatalMsg) {
        // Qt would abort() once the handler returns.
        if (mode == Mode::Holding) sayWhyStartFailed(text);
        std::_Exit(1);
    }
    if (mode == Mode::Holding) held.push_back({type, context.category != nullptr ? context.category : "", text});
}

}  // namespace

StartUpMessages::StartUpMessages() {
    const std::lock_guard lock(stateMutex);
    mode = Mode::Holding;
    usualHandler = qInstallMessageHandler(&handle);
}

StartUpMessages::~StartUpMessages() {
    release();
    const std::lock_guard lock(stateMutex);
    if (mode == Mode::Dropping) qInstallMessageHandler(usualHandler);
    mode = Mode::Passing;
}

void StartUpMessages::release() {
    std::vector<HeldMessage> out;
    {
        const std::lock_guard lock(stateMutex);
        if (mode != Mode::Holding) return;
        qInstallMessageHandler(usualHandler);
        mode = Mode::Passing;
        out = std::exchange(held, {});
    }
    for (const HeldMessage& message : out) {
        usualHandler(message.type, QMessageLogContext(nullptr, 0, nullptr, message.category.c_str()), message.text);
    }
}

void StartUpMessages::fail(const char* what) {
    const std::lock_guard lock(stateMutex);
    if (mode == Mode::Dropping) return;
    if (mode == Mode::Passing) qInstallMessageHandler(&handle);
    mode = Mode::Dropping;
    held.clear();
    std::fprintf(stderr, "%s: %s\n", kProgramName, what);
}

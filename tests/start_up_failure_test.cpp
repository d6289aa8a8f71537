// The line that a failed start prints, from the messages that Qt 6 gives at
// each kind of failure, in the order and the categories that it gives them.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/start_up_failure.h"

namespace {

using app::QtMessage;

// The category is passed along with the text because the choice of the cause depends on both.
QtMessage warning(const char* category, const char* text) { return {QtWarningMsg, category, QString::fromUtf8(text)}; }
QtMessage info(const char* category, const char* text) { return {QtInfoMsg, category, QString::fromUtf8(text)}; }
QtMessage debug(const char* category, const char* text) { return {QtDebugMsg, category, QString::fromUtf8(text)}; }

// An unrelated warning that Qt gives before it loads its platform plugin.
const QtMessage kBogusRounding = warning("default",
    "Unknown scale factor rounding policy: Bogus. Supported values are: Round, Ceil, Floor, RoundPreferFloor, "
    "PassThrough.");
// Comes before the fatal message in two cases below, and neither expected line mentions it: a
// warning is not the cause merely because it was given first.
const QtMessage kNoRuntimeDir = warning("default", "QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '/tmp/runtime-root'");

// Qt's fatal message after its plugin loader gave up.
const char* const kNoPluginInitialized =
    "This application failed to start because no Qt platform plugin could be initialized. Reinstalling the "
    "application may fix this problem.\n\nAvailable platform plugins are: minimal, offscreen, xcb.\n";

// One failed start: what Qt said, oldest first, how it ended, and the line expected for it. The
// line stands without the program's name, which is put in front when it is printed.
struct Case {
    const char* name;
    std::vector<QtMessage> said;
    // Empty where the process ended without a fatal message, which is not the same as a fatal
    // message with an empty text. The reason then has to come from the last warning in `said`.
    std::optional<const char*> fatal;
    const char* line;
};

// Taken together the cases fix an order of preference. A warning or info about the platform plugin
// or display beats the generic fatal text, and the display warning beats the plugin info that
// follows it. Failing that, the fatal text is the reason, then the last warning, and with none of
// these the line has no brackets. Line breaks become single spaces and a trailing space is
// dropped, as in "could not connect to display ". The table copies the message constants above, so
// it must stay below them to be initialized after them.
const std::vector<Case> kCases = {
    {"a display that cannot be opened",
     {kBogusRounding, warning("qt.qpa.xcb", "could not connect to display :777"),
      info("qt.qpa.plugin", "Could not load the Qt platform plugin \"xcb\" in \"\" even though it was found.")},
     kNoPluginInitialized,
     "no display to open the window on (could not connect to display :777)"},
    {"the same with Qt's debug output on",
     {debug("qt.qpa.plugin", "init_platform called with pluginNamesWithArguments \"xcb\""),
      warning("qt.qpa.xcb", "could not connect to display :777"),
      debug("qt.qpa.plugin", "checking directory path"),
      info("qt.qpa.plugin", "Could not load the Qt platform plugin \"xcb\" in \"\" even though it was found.")},
     kNoPluginInitialized,
     "no display to open the window on (could not connect to display :777)"},
    {"a platform plugin that is not installed",
     {kBogusRounding, warning("qt.qpa.plugin", "Could not find the Qt platform plugin \"nonexistent\" in \"\"")},
     kNoPluginInitialized,
     "no platform plugin to open the window with (Could not find the Qt platform plugin \"nonexistent\" in \"\")"},
    {"a platform plugin that is found but does not load",
     {kBogusRounding,
      info("qt.qpa.plugin", "Could not load the Qt platform plugin \"brk\" in \"/p\" even though it was found.")},
     kNoPluginInitialized,
     "cannot start its platform plugin (Could not load the Qt platform plugin \"brk\" in \"/p\" even though it was "
     "found.)"},
    {"a fatal message that is its own reason",
     {kNoRuntimeDir},
     "Could not find DRM device!",
     "cannot open its window (Could not find DRM device!)"},
    {"a fatal message after warnings of its own",
     {kNoRuntimeDir, warning("default", "Unable to figure out framebuffer device. Specify it manually."),
      warning("default", "no screens available, assuming 24-bit color")},
     "Cannot create window: no screens available",
     "cannot open its window (Cannot create window: no screens available)"},
    {"Qt's fatal message alone, over several lines",
     {},
     kNoPluginInitialized,
     "cannot open its window (This application failed to start because no Qt platform plugin could be "
     "initialized. Reinstalling the application may fix this problem. Available platform plugins are: minimal, "
     "offscreen, xcb.)"},
    {"a warning that Qt made fatal",
     {warning("qt.qpa.xcb", "could not connect to display ")},
     std::nullopt,
     "cannot open its window (could not connect to display)"},
    {"Qt ended the process after a warning",
     {kBogusRounding, warning("default", "The X11 connection broke (error 1). Did the X11 server die?")},
     std::nullopt,
     "cannot open its window (The X11 connection broke (error 1). Did the X11 server die?)"},
    {"Qt ended the process without a word", {info("default", "something to know")}, std::nullopt, "cannot open its window"},
};

TEST(StartUpFailure, NamesTheCauseThatQtGaveUpOn) {
    for (const Case& failure : kCases) {
        // std::optional is spelled out on the first arm because a QString and std::nullopt have no
        // common type for the conditional.
        const std::optional<QString> fatal =
            failure.fatal ? std::optional(QString::fromUtf8(*failure.fatal)) : std::nullopt;
        // A non-fatal check, so that one wrong line does not hide the results of the cases after
        // it; the name tells which case failed.
        EXPECT_EQ(app::whyStartFailed(failure.said, fatal), failure.line) << failure.name;
    }
}

}  // namespace

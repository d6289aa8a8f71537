#include "app/start_up_failure.h"

#include <string_view>

namespace app {

namespace {

// Qt's platform plugin loader says in this category that it could not find
// the plugin asked for (a warning) or found it and could not load it (an
// information message). Each platform plugin speaks in a category of its
// own below "qt.qpa.", such as "qt.qpa.xcb".
constexpr std::string_view kLoaderCategory = "qt.qpa.plugin";
constexpr std::string_view kPlatformCategories = "qt.qpa.";

enum class Failure { Unknown, NoDisplay, NoPlugin, PluginFailed };

struct Cause {
    Failure failure;
    QString words;
};

const char* leadIn(Failure failure) {
    switch (failure) {
        case Failure::NoDisplay: return "no display to open the window on";
        case Failure::NoPlugin: return "no platform plugin to open the window with";
        case Failure::PluginFailed: return "cannot start its platform plugin";
        case Failure::Unknown: break;
    }
    return "cannot open its window";
}

bool fromLoader(const QtMessage& message) { return message.category == kLoaderCategory; }

bool fromPlatformPlugin(const QtMessage& message) {
    return !fromLoader(message) && message.category.starts_with(kPlatformCategories);
}

Cause findCause(std::span<const QtMessage> said, const std::optional<QString>& fatal) {
    // Walking back from the failure: the loader's last word, if it spoke
    // after the nearest warning of anyone else, and that warning.
    const QtMessage* verdict = nullptr;
    const QtMessage* nearest = nullptr;
    for (auto message = said.rbegin(); message != said.rend() && nearest == nullptr; ++message) {
        if (fromLoader(*message)) {
            if (verdict == nullptr && message->type != QtDebugMsg) verdict = &*message;
        } else if (isWarning(message->type)) {
            nearest = &*message;
        }
    }
    if (verdict != nullptr) {
        // A plugin that warned and then could not be loaded could not open
        // its display (an X or Wayland display, a DRM or framebuffer device).
        if (nearest != nullptr && fromPlatformPlugin(*nearest)) return {Failure::NoDisplay, nearest->text};
        return {verdict->type == QtInfoMsg ? Failure::PluginFailed : Failure::NoPlugin, verdict->text};
    }
    if (fatal) return {Failure::Unknown, *fatal};
    if (nearest != nullptr) return {Failure::Unknown, nearest->text};
    return {Failure::Unknown, QString()};
}

}  // namespace

std::string whyStartFailed(std::span<const QtMessage> said, const std::optional<QString>& fatal) {
    const Cause cause = findCause(said, fatal);
    std::string line = leadIn(cause.failure);
    const QString words = cause.words.simplified();
    if (!words.isEmpty()) line += " (" + words.toStdString() + ")";
    return line;
}

}  // namespace app

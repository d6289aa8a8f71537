#pragma once

// Why a start failed, told from what Qt said on the way: the one line that
// the program prints in place of Qt's own messages when its window could not
// be opened.

#include <QString>
#include <QtGlobal>
#include <optional>
#include <span>
#include <string>

namespace app {

// One of Qt's messages, as its message handler receives it.
struct QtMessage {
    QtMsgType type;
    std::string category;
    QString text;
};

// A warning or a critical message: what Qt can make fatal, and what can
// name a cause.
inline bool isWarning(QtMsgType type) { return type == QtWarningMsg || type == QtCriticalMsg; }

// The line that says why the start failed, without the program's name: a
// lead-in that names what failed as far as Qt's messages tell, then Qt's own
// words for the cause in parentheses. `said` holds what Qt said before it
// gave up, oldest first; `fatal` is the text of Qt's fatal message where it
// ended with one.
//
// The cause is the fatal text where that is Qt's own reason. Where the fatal
// message sums up a platform plugin that could not be loaded, the cause is
// what the plugin said about it, else what the plugin loader said. Where
// Qt ended without a fatal message, the cause is the nearest warning. An
// earlier warning that Qt did not give up on is never the cause.
std::string whyStartFailed(std::span<const QtMessage> said, const std::optional<QString>& fatal);

}  // namespace app

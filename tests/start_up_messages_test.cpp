// Qt's messages while the program starts: held until the window has been
// drawn and then let out unchanged, and, where the start fails first, one
// line on stderr and status 1 in place of all of them.

#include <QLoggingCategory>
#include <QString>
#include <QtGlobal>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/start_up_messages.h"

namespace {

// A category other than "default", so that a held message that lost its category on the way would
// be noticed.
Q_LOGGING_CATEGORY(lcPlatform, "qt.qpa.test")

struct Seen {
    QtMsgType type;
    // A copy rather than the context's pointer, so the record does not depend on how long that
    // string lives.
    std::string category;
    QString text;
    bool operator==(const Seen&) const = default;
};

// Global because a Qt message handler is a plain function pointer and has no object to store into.
// SetUp empties it, so the tests do not see one another's messages.
std::vector<Seen> seen;

void see(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    // The category pointer may be null, and a std::string must not be built from a null pointer.
    seen.push_back({type, context.category != nullptr ? context.category : "", text});
}

// Qt's usual handler, as far as StartUpMessages can tell, is one that
// records what reaches it.
class StartUpMessagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        seen.clear();
        // Installed before the test body creates its StartUpMessages, so this is the handler in
        // place when that object takes over.
        previous_ = qInstallMessageHandler(&see);
    }
    void TearDown() override { qInstallMessageHandler(previous_); }

private:
    QtMessageHandler previous_ = nullptr;
};

TEST_F(StartUpMessagesTest, HoldsQtsMessagesUntilTheWindowHasBeenDrawn) {
    StartUpMessages startUp;
    qWarning("first");
    qCWarning(lcPlatform, "second");
    qInfo("third");
    EXPECT_TRUE(seen.empty());

    startUp.release();
    // Order, type and category all count: "second" has to come out between the two default
    // messages although its category differs.
    const std::vector<Seen> expected = {
        {QtWarningMsg, "default", "first"}, {QtWarningMsg, "qt.qpa.test", "second"}, {QtInfoMsg, "default", "third"}};
    EXPECT_EQ(seen, expected);
    qWarning("after");
    ASSERT_EQ(seen.size(), 4U);
    EXPECT_EQ(seen.back().text, "after") << "once drawn, messages go their usual way at once";
}

TEST_F(StartUpMessagesTest, ANeverDrawnWindowHoldsBoundedMessagesAndLosesNone) {
    StartUpMessages startUp;
    const QString text(1024, QChar('x'));
    constexpr int kCount = 1000;  // about 2 MB of text
    for (int i = 0; i < kCount; ++i) qWarning("%d %s", i, qPrintable(text));
    EXPECT_FALSE(seen.empty()) << "past the bound they go out before the window is drawn";

    startUp.release();
    ASSERT_EQ(seen.size(), static_cast<std::size_t>(kCount));
    // The number in front of the text shows both loss and reordering, across the messages let out
    // early and those let out by release(). The space after it keeps 1 from matching "10 ...".
    for (int i = 0; i < kCount; ++i) ASSERT_TRUE(seen[i].text.startsWith(QString::number(i) + ' ')) << i;
}

// Each failed start runs in a process of its own, started afresh, since Qt
// reads its settings for fatal warnings once per process.
class FailedStart : public StartUpMessagesTest {
protected:
    void SetUp() override {
        StartUpMessagesTest::SetUp();
        // This style runs the test program anew for the child instead of continuing from a fork,
        // so Qt has not yet read its settings there. GoogleTest restores the flag after the test.
        GTEST_FLAG_SET(death_test_style, "threadsafe");
    }
};

// The pattern is anchored at both ends, so stderr must hold this one line and nothing before or
// after it.
TEST_F(FailedStart, QtsFatalMessageEndsItWithOneLine) {
    EXPECT_EXIT(
        {
            StartUpMessages startUp;
            qWarning("an unrelated warning");
            qFatal("the reason");
        },
        ::testing::ExitedWithCode(1), "^multiplication_grid: cannot open its window \\(the reason\\)\n$");
}

// The variable is set inside the child and before its first message, since a later change would go
// unread; the parent's environment stays as it was.
TEST_F(FailedStart, AWarningThatQtMakesFatalEndsItWithOneLine) {
    EXPECT_EXIT(
        {
            qputenv("QT_FATAL_WARNINGS", "1");
            StartUpMessages startUp;
            qCWarning(lcPlatform, "made fatal");
        },
        ::testing::ExitedWithCode(1), "^multiplication_grid: cannot open its window \\(made fatal\\)\n$");
}

// std::exit does not destroy local objects, so the line cannot depend on the destructor of
// `startUp`; it has to come from something that runs during exit, which also turns status 0 into
// 1. Of the two warnings, the later one is the reason.
TEST_F(FailedStart, QtEndingTheProcessEndsItWithOneLine) {
    EXPECT_EXIT(
        {
            StartUpMessages startUp;
            qWarning("an unrelated warning");
            qWarning("The X11 connection broke (error 1). Did the X11 server die?");
            std::exit(0);
        },
        ::testing::ExitedWithCode(1),
        "^multiplication_grid: cannot open its window \\(The X11 connection broke \\(error 1\\)\\. Did the X11 "
        "server die\\?\\)\n$");
}

// The text given to fail() is final: the warning held before it is not let out, and the fatal
// message after it neither adds a line nor replaces the reason.
TEST_F(FailedStart, AfterItHasSaidWhyNothingMoreIsSaid) {
    EXPECT_EXIT(
        {
            StartUpMessages startUp;
            qWarning("held, then dropped");
            startUp.fail("cannot draw");
            qWarning("dropped");
            qFatal("dropped too");
        },
        ::testing::ExitedWithCode(1), "^multiplication_grid: cannot draw\n$");
    // Here Qt itself would abort on the warning, yet the child must still end with status 1 rather
    // than by a signal.
    EXPECT_EXIT(
        {
            qputenv("QT_FATAL_WARNINGS", "1");
            StartUpMessages startUp;
            startUp.fail("cannot draw");
            qWarning("made fatal, and dropped");
        },
        ::testing::ExitedWithCode(1), "^multiplication_grid: cannot draw\n$")
        << "a warning that Qt makes fatal";
}

// The counterpart of the fatal warning above: with the same setting but no message given, SIGABRT
// must stay the way the process ends and not become status 1. The empty pattern accepts any
// output.
TEST_F(FailedStart, AnAbortThatNoWarningCausedIsLeftAlone) {
    EXPECT_EXIT(
        {
            qputenv("QT_FATAL_WARNINGS", "1");
            StartUpMessages startUp;
            std::abort();
        },
        ::testing::KilledBySignal(SIGABRT), "");
}

}  // namespace

#pragma once

// Qt's messages while the program starts, until its window has been drawn
// for the first time. A start that fails ends with status 1 and one line on
// stderr that says what failed, with Qt's reason, and nothing else of what
// Qt said on the way; once the window has been drawn, the held messages go
// out as usual.
//
// A start fails where Qt gives up with a fatal message, where Qt aborts
// after a warning that QT_FATAL_WARNINGS or QT_FATAL_CRITICALS made fatal,
// and where Qt ends the process itself (as it does when its X connection
// breaks), all before the window has been drawn.
//
// Qt takes one message handler for the whole process, so there is at most
// one StartUpMessages at a time.
class StartUpMessages {
public:
    // Holds Qt's messages from now on.
    StartUpMessages();
    // Lets out what is still held, as release() does.
    ~StartUpMessages();

    StartUpMessages(const StartUpMessages&) = delete;
    StartUpMessages& operator=(const StartUpMessages&) = delete;

    // The window has been drawn: the held messages go out, and Qt's messages
    // go their usual way from now on.
    void release();

    // The program cannot go on after all: says `what` in one line, the first
    // time only, and drops every message of Qt's from now on (where Qt would
    // end the program on one, it ends with status 1).
    void fail(const char* what);
};

#pragma once

// Qt's messages while the program starts, until its window has been drawn
// for the first time. A start that fails ends with one line on stderr that
// says what failed, with Qt's reason, and nothing else of what Qt said on
// the way; once the window has been drawn, the held messages go out as
// usual.
//
// Qt takes one message handler for the whole process, so there is at most
// one StartUpMessages at a time.
class StartUpMessages {
public:
    // Holds Qt's messages from now on. A fatal message of Qt's while they
    // are held ends the program with status 1 and a line that says whether
    // the display could not be opened or the platform plugin is missing or
    // broken.
    StartUpMessages();
    // Lets out what is still held, as release() does.
    ~StartUpMessages();

    StartUpMessages(const StartUpMessages&) = delete;
    StartUpMessages& operator=(const StartUpMessages&) = delete;

    // The window has been drawn: the held messages go out, and Qt's messages
    // go their usual way from now on.
    void release();

    // The program cannot go on after all: says `what` in one line, the first
    // time only, and drops every message of Qt's from now on (a fatal one
    // still ends the program, with status 1).
    void fail(const char* what);
};

// A stand-in window manager that never maps a window. It takes the root
// window's SubstructureRedirectMask, so that a client's request to map a
// top-level window comes to it instead of to the X server, and it answers
// none: such a window is never shown, and so never drawn.
//   never_map
// Prints "ready" once it holds the redirect, then "map request 0x<window>"
// for each request that it leaves unanswered. Runs until the X server goes
// away, and then exits with status 0.

#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

namespace {

bool redirectRefused = false;

// Only one client can take the redirect: another window manager holds it.
int noteRefusal(Display*, XErrorEvent* error) {
    if (error->error_code == BadAccess) redirectRefused = true;
    return 0;
}

int endQuietly(Display*) { std::exit(0); }

}  // namespace

int main() {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "never_map: cannot open the display %s\n", XDisplayName(nullptr));
        return 1;
    }
    XSetErrorHandler(noteRefusal);
    XSetIOErrorHandler(endQuietly);
    XSelectInput(display, DefaultRootWindow(display), SubstructureRedirectMask);
    XSync(display, False);
    if (redirectRefused) {
        std::fprintf(stderr, "never_map: another window manager holds the display\n");
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapRequest) {
            std::printf("map request 0x%lx\n", event.xmaprequest.window);
            std::fflush(stdout);
        }
    }
}

// Asks an X window to close, as a window manager's close button does: it
// sends the window's client a WM_DELETE_WINDOW message of the WM_PROTOCOLS
// protocol. A window that does not take part in that protocol is not sent
// anything.
//   close_window WINDOW_ID   (decimal, or hexadecimal with 0x)
// Exits with status 0 once the message has reached the X server.

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace {

bool parseWindowId(const char* text, Window& window) {
    char* end = nullptr;
    errno = 0;
    const unsigned long value = std::strtoul(text, &end, 0);
    if (errno != 0 || end == text || *end != '\0' || value == 0) return false;
    window = value;
    return true;
}

bool takesDeleteWindow(Display* display, Window window, Atom deleteWindow) {
    Atom* protocols = nullptr;
    int count = 0;
    if (XGetWMProtocols(display, window, &protocols, &count) == 0) return false;
    bool found = false;
    for (int i = 0; i < count; ++i) found = found || protocols[i] == deleteWindow;
    XFree(protocols);
    return found;
}

void sendDeleteWindow(Display* display, Window window, Atom deleteWindow) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(deleteWindow);
    event.xclient.data.l[1] = CurrentTime;
    // With no event mask, the event goes to the client that created the window.
    XSendEvent(display, window, False, NoEventMask, &event);
    XSync(display, False);
}

}  // namespace

int main(int argc, char* argv[]) {
    Window window = 0;
    if (argc != 2 || !parseWindowId(argv[1], window)) {
        std::fprintf(stderr, "usage: close_window WINDOW_ID\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "close_window: cannot open the display %s\n", XDisplayName(nullptr));
        return 1;
    }
    const Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
    const bool takes = takesDeleteWindow(display, window, deleteWindow);
    if (takes) sendDeleteWindow(display, window, deleteWindow);
    XCloseDisplay(display);
    if (!takes) {
        std::fprintf(stderr, "close_window: window 0x%lx does not list WM_DELETE_WINDOW in WM_PROTOCOLS\n", window);
        return 1;
    }
    return 0;
}

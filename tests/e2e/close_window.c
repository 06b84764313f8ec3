/* Does what a window manager's close button does: sends the window a WM_DELETE_WINDOW
 * client message. Destroying the window instead would be an X error for the program,
 * not a request to quit.
 *
 * Usage: close_window WINDOW_ID   (decimal, or hexadecimal with 0x)
 * Exits 0 once the message is sent, 1 when the window does not take part in the
 * WM_DELETE_WINDOW protocol (a close button would have nothing to send it), 2 on any
 * other failure. */
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <stdio.h>
#include <stdlib.h>

/* A bad window id must not pass for a window without the protocol. */
static int on_x_error(Display* display, XErrorEvent* error) {
  char text[256];
  XGetErrorText(display, error->error_code, text, sizeof text);
  fprintf(stderr, "close_window: X error: %s\n", text);
  exit(2);
}

static int takes_delete_window(Display* display, Window window, Atom delete_window) {
  Atom* protocols = NULL;
  int count = 0;
  int found = 0;
  if (!XGetWMProtocols(display, window, &protocols, &count)) return 0;
  for (int i = 0; i < count; ++i) {
    if (protocols[i] == delete_window) found = 1;
  }
  XFree(protocols);
  return found;
}

int main(int argc, char** argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: %s WINDOW_ID\n", argv[0]);
    return 2;
  }
  char* end = NULL;
  const unsigned long id = strtoul(argv[1], &end, 0);
  if (*argv[1] == '\0' || *end != '\0' || id == 0) {
    fprintf(stderr, "close_window: not a window id: %s\n", argv[1]);
    return 2;
  }
  Display* display = XOpenDisplay(NULL);
  if (!display) {
    fprintf(stderr, "close_window: cannot open the display\n");
    return 2;
  }
  XSetErrorHandler(on_x_error);
  const Window window = (Window)id;
  const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
  const Atom delete_window = XInternAtom(display, "WM_DELETE_WINDOW", False);
  if (!takes_delete_window(display, window, delete_window)) {
    fprintf(stderr, "close_window: window 0x%lx does not take WM_DELETE_WINDOW\n", id);
    XCloseDisplay(display);
    return 1;
  }

  XEvent event = {0};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = protocols;
  event.xclient.format = 32;
  event.xclient.data.l[0] = (long)delete_window;
  event.xclient.data.l[1] = CurrentTime;
  const Status sent = XSendEvent(display, window, False, NoEventMask, &event);
  XSync(display, False);
  XCloseDisplay(display);
  if (!sent) {
    fprintf(stderr, "close_window: the message could not be sent\n");
    return 2;
  }
  return 0;
}

// Key presses by their physical codes through XTEST, under any keyboard layout.

#include "PhysicalKeyboard.h"

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <X11/extensions/XTest.h>

// A null name makes Xlib take the display from the DISPLAY environment variable. If opening fails,
// display_ stays null, so callers check isOpen() before using the other methods.
PhysicalKeyboard::PhysicalKeyboard()
    : display_(XOpenDisplay(nullptr))
{
}

PhysicalKeyboard::~PhysicalKeyboard()
{
    if (display_)
        XCloseDisplay(display_);
}

void PhysicalKeyboard::lockGroup(int group)
{
    XkbLockGroup(display_, XkbUseCoreKbd, static_cast<unsigned>(group));
    // Waits until the server has processed the request; without it the change could still sit in
    // Xlib's output buffer.
    XSync(display_, False);
}

int PhysicalKeyboard::activeGroup() const
{
    XkbStateRec state{};
    XkbGetState(display_, XkbUseCoreKbd, &state);
    return state.group;
}

void PhysicalKeyboard::tap(const char *keysymName, Held held)
{
    press(keysymName, held);
    release(keysymName, held);
}

void PhysicalKeyboard::press(const char *keysymName, Held held)
{
    // The modifier goes down before the key and comes up after it in release(), so the key counts
    // as modified throughout.
    if (const unsigned modifier = modifierCode(held))
        XTestFakeKeyEvent(display_, modifier, True, CurrentTime);
    // The keysym only finds the key: "t" gives the same key code while a Russian group is active.
    XTestFakeKeyEvent(display_, XKeysymToKeycode(display_, XStringToKeysym(keysymName)), True, CurrentTime);
    XSync(display_, False);
}

void PhysicalKeyboard::release(const char *keysymName, Held held)
{
    XTestFakeKeyEvent(display_, XKeysymToKeycode(display_, XStringToKeysym(keysymName)), False, CurrentTime);
    if (const unsigned modifier = modifierCode(held))
        XTestFakeKeyEvent(display_, modifier, False, CurrentTime);
    XSync(display_, False);
}

unsigned long PhysicalKeyboard::mark(unsigned long window)
{
    const Atom atom = XInternAtom(display_, "_QUORVISH_MARK", False);
    // Xlib takes 32-bit property data as an array of long, even where long has 64 bits.
    const long value = 1;
    XChangeProperty(display_, window, atom, XA_INTEGER, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char *>(&value), 1);
    XSync(display_, False);
    return atom;
}

unsigned PhysicalKeyboard::modifierCode(Held held) const
{
    // Zero is no valid key code, so press() and release() read it as no modifier.
    if (held == Held::Nothing)
        return 0;
    return XKeysymToKeycode(display_, held == Held::Shift ? XK_Shift_L : XK_Alt_L);
}

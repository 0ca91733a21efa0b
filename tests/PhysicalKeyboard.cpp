#include "PhysicalKeyboard.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <X11/extensions/XTest.h>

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
    const KeyCode key = XKeysymToKeycode(display_, XStringToKeysym(keysymName));
    const KeyCode modifier = held == Held::Nothing ? 0
        : XKeysymToKeycode(display_, held == Held::Shift ? XK_Shift_L : XK_Alt_L);
    if (modifier)
        XTestFakeKeyEvent(display_, modifier, True, CurrentTime);
    XTestFakeKeyEvent(display_, key, True, CurrentTime);
    XTestFakeKeyEvent(display_, key, False, CurrentTime);
    if (modifier)
        XTestFakeKeyEvent(display_, modifier, False, CurrentTime);
    XSync(display_, False);
}

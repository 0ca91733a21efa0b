#!/usr/bin/python3
"""What the real-display tests do to the game, written once: press keys by their physical
key codes through XTEST, and read the turn counter as a screen reader reads it, over
AT-SPI. Imported by the Python tests; the shell tests run it through Harness.sh:

    harness.py press alt t     presses Alt and T together, then lets them go
    harness.py hold 2 t        presses T, holds it down 2 seconds, then lets it go
    harness.py manager 10      waits up to 10 seconds for a window manager to manage the
                               screen and answer what the game asks of it as it opens
    harness.py move            prints the number the turn counter shows
    harness.py extents image   prints where the first image is in the window: x y w h
    harness.py extents push_button "play Tails"
    harness.py until 20 showing menu_item Quit
                               waits up to 20 seconds for that control to have that state

The counter is the window's one label that ends in a number, in every language."""
import functools
import re
import sys
import subprocess
import time

_display = None

# What the test found wrong so far; check() adds to it.
failures = []


def check(condition, what):
    """Records `what` as a failure, and says so, unless `condition` holds; `condition`."""
    if not condition:
        failures.append(what)
        print("FAIL: " + what, file=sys.stderr)
    return condition


def _x():
    global _display
    if _display is None:
        from Xlib import display
        _display = display.Display()
    return _display


def use_layouts(layouts):
    """Puts the keyboard on `layouts` ("ara,us": the first is the one that types) and reads
    its keys afresh."""
    global _display
    subprocess.run(["setxkbmap", "-layout", layouts], check=True)
    if _display is not None:
        _display.close()
        _display = None


# Short names for the keys the tests press, as a person names them.
_ALIASES = {"alt": "Alt_L", "ctrl": "Control_L", "shift": "Shift_L", "super": "Super_L", "escape": "Escape",
            "enter": "Return", "tab": "Tab"}


@functools.cache
def _load_keysym_groups():
    """Keysyms beyond Latin-1 and the function keys come in groups Xlib loads on demand."""
    from Xlib import XK
    for group in ("arabic", "cyrillic", "hebrew", "greek"):
        XK.load_keysym_group(group)


def keycode(name):
    """The code of the key that carries `name` (a keysym name: "t", "F2", "Cyrillic_er")."""
    from Xlib import XK
    _load_keysym_groups()
    sym = XK.string_to_keysym(_ALIASES.get(name, name))
    code = _x().keysym_to_keycode(sym) if sym else 0
    if not code:
        raise ValueError(f"no key carries {name!r}")
    return code


def _send(kind, code):
    from Xlib.ext import xtest
    xtest.fake_input(_x(), kind, code)
    _x().sync()


def key_down(name):
    """Presses the key that carries `name` and leaves it down."""
    from Xlib import X
    _send(X.KeyPress, keycode(name))


def key_up(name):
    """Lets go of the key that carries `name`."""
    from Xlib import X
    _send(X.KeyRelease, keycode(name))


def press(*names, hold=0.0):
    """Presses the keys together, in order, holds them `hold` seconds, then lets them go in
    reverse order, as fingers do."""
    from Xlib import X
    codes = [keycode(name) for name in names]
    for code in codes:
        _send(X.KeyPress, code)
        time.sleep(0.05)
    time.sleep(hold)
    for code in reversed(codes):
        _send(X.KeyRelease, code)


def click(role, name, button=1, app=None):
    """Clicks the middle of the first accessible of `role` (and `name`) in the game with
    mouse button `button` (3 is the right one) through XTEST, as a hand on the mouse does."""
    import pyatspi
    from Xlib import X
    from Xlib.ext import xtest
    component = find(app or application(seconds=20), role, name).queryComponent()
    x, y = component.getPosition(pyatspi.DESKTOP_COORDS)
    width, height = component.getSize()
    xtest.fake_input(_x(), X.MotionNotify, x=x + width // 2, y=y + height // 2)
    _x().sync()
    time.sleep(0.05)
    _send(X.ButtonPress, button)
    time.sleep(0.05)
    _send(X.ButtonRelease, button)


def window_manager(seconds=30):
    """Waits for a window manager to manage the screen, as it says on the root window, and,
    where it offers to tell a window's frame before the window maps, to have told a window
    of the test's: a manager answers only once it has started, which takes KWin seconds on
    a busy machine. One that makes the offer and never answers (fluxbox) tells the frame as
    it maps the window: unanswered, the window is shown. False if it has not within
    `seconds`."""
    from Xlib import X, Xatom
    from Xlib.protocol import event
    x = _x()
    root = x.screen().root
    check = x.intern_atom("_NET_SUPPORTING_WM_CHECK")
    deadline = time.time() + seconds
    while root.get_full_property(check, 0) is None:
        if time.time() > deadline:
            return False
        time.sleep(0.1)
    request = x.intern_atom("_NET_REQUEST_FRAME_EXTENTS")
    supported = root.get_full_property(x.intern_atom("_NET_SUPPORTED"), Xatom.ATOM)
    if supported is None or request not in supported.value:
        return True
    extents = x.intern_atom("_NET_FRAME_EXTENTS")
    probe = root.create_window(0, 0, 10, 10, 0, x.screen().root_depth)
    try:
        asked_once = False
        while time.time() < deadline:
            # Asked again each second: a manager still starting may not have heard the first.
            root.send_event(event.ClientMessage(window=probe, client_type=request, data=(32, [0] * 5)),
                            event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask)
            # Unanswered, the window is shown, for a manager that tells the frame only then.
            if asked_once:
                probe.map()
            asked_once = True
            x.flush()
            asked = time.time()
            while time.time() < min(asked + 1, deadline):
                if probe.get_full_property(extents, Xatom.CARDINAL) is not None:
                    return True
                time.sleep(0.05)
        return False
    finally:
        probe.destroy()
        x.sync()


def active_window(title, seconds=30):
    """Waits for the window manager to give the keyboard to a window titled `title`, as
    it says on the root window; False if it has not within `seconds`."""
    from Xlib import X, Xatom
    x = _x()
    root = x.screen().root
    active = x.intern_atom("_NET_ACTIVE_WINDOW")
    name = x.intern_atom("_NET_WM_NAME")
    utf8 = x.intern_atom("UTF8_STRING")
    deadline = time.time() + seconds
    while time.time() < deadline:
        held = root.get_full_property(active, Xatom.WINDOW)
        if held and held.value and held.value[0] != X.NONE:
            try:
                titled = x.create_resource_object("window", held.value[0]).get_full_property(name, utf8)
            except Exception:  # the window went as it was read
                titled = None
            if titled and titled.value.decode("utf-8", "replace") == title:
                return True
        time.sleep(0.1)
    return False


def application(name="quorvish", seconds=30):
    """The game on the accessibility bus, once its move buttons are there, the one started
    last where several run; None if it never comes."""
    import pyatspi
    deadline = time.time() + seconds
    while time.time() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in reversed([app for app in desktop if app is not None and app.name == name]):
            if find(app, pyatspi.ROLE_PUSH_BUTTON):
                return app
        time.sleep(0.1)
    return None


def find(node, role, name=None):
    """The first accessible below `node` of `role` (a pyatspi.ROLE_ constant) whose name is
    `name`, or matches it when it is a compiled pattern; any name when None."""
    if node is None:
        return None
    if node.getRole() == role and (name is None or (name.search(node.name) if hasattr(name, "search")
                                                    else node.name == name)):
        return node
    for child in node:
        found = find(child, role, name)
        if found is not None:
            return found
    return None


_ENDS_IN_A_NUMBER = re.compile(r"(\d+)\s*$")


def move(app=None):
    """The number the turn counter shows, or None while the game is not on the bus."""
    import pyatspi
    app = app or application(seconds=20)
    counter = find(app, pyatspi.ROLE_LABEL, _ENDS_IN_A_NUMBER)
    return None if counter is None else int(_ENDS_IN_A_NUMBER.search(counter.name).group(1))


def extents(role, name=None, app=None):
    """Where the first accessible of `role` (and `name`) is, in the window's coordinates:
    x, y, width, height; None while there is none."""
    import pyatspi
    found = find(app or application(seconds=20), role, name)
    if found is None:
        return None
    # The position and the size apart: Qt 6.4 gives a wrong size with window coordinates.
    component = found.queryComponent()
    return (*component.getPosition(pyatspi.WINDOW_COORDS), *component.getSize())


def until(seconds, state, role, name=None, have=True):
    """Waits up to `seconds` for the first accessible of `role` (and `name`) in the game to
    have `state` (a pyatspi.STATE_ constant), or with `have` False to be without it: the
    Quit item showing once the Game menu is open, the window active once it has the
    keyboard. False if it has not."""
    deadline = time.time() + seconds
    while time.time() < deadline:
        found = find(application(seconds=max(deadline - time.time(), 0)), role, name)
        if found is not None and found.getState().contains(state) == have:
            return True
        time.sleep(0.1)
    return False


if __name__ == "__main__":
    command, arguments = sys.argv[1], sys.argv[2:]
    if command == "press":
        press(*arguments)
    elif command == "hold":
        press(*arguments[1:], hold=float(arguments[0]))
    elif command == "manager":
        if not window_manager(float(arguments[0])):
            sys.exit(f"no window manager within {arguments[0]} s")
    elif command == "move":
        shown = move()
        if shown is None:
            sys.exit("the game's turn counter is not on the accessibility bus")
        print(shown)
    elif command == "extents":
        import pyatspi
        where = extents(getattr(pyatspi, "ROLE_" + arguments[0].upper()), *arguments[1:2])
        if where is None:
            sys.exit(f"no {' '.join(arguments)} on the accessibility bus")
        print(*where)
    elif command == "until":
        import pyatspi
        seconds, state, role = arguments[:3]
        if not until(float(seconds), getattr(pyatspi, "STATE_" + state.upper()),
                     getattr(pyatspi, "ROLE_" + role.upper()), *arguments[3:4]):
            sys.exit(f"no {' '.join(arguments[2:])} {state} within {seconds} s")
    else:
        sys.exit(__doc__)

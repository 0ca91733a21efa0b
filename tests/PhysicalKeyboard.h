#pragma once

// The X server's keyboard as a person's hands reach it: keys are pressed by their key
// codes, and the layout decides what they mean, unlike a tool that types a given letter.

struct _XDisplay;

class PhysicalKeyboard {
public:
    PhysicalKeyboard();
    ~PhysicalKeyboard();
    PhysicalKeyboard(const PhysicalKeyboard &) = delete;
    PhysicalKeyboard &operator=(const PhysicalKeyboard &) = delete;

    bool isOpen() const { return display_ != nullptr; }

    /// Makes layout group `group` (0 for the first) the active one, as a layout switch does.
    void lockGroup(int group);
    /// The layout group the server has active.
    int activeGroup() const;

    /// A modifier held down through a tap.
    enum class Held {
        Nothing,
        Shift,
        Alt
    };

    /// Presses and releases the key that carries `keysymName` ("t", "space", "Cyrillic_er")
    /// in any of the layouts, with a modifier held if asked.
    void tap(const char *keysymName, Held held = Held::Nothing);
    /// The two halves of a tap, for a key held down in between.
    void press(const char *keysymName, Held held = Held::Nothing);
    void release(const char *keysymName, Held held = Held::Nothing);

    /// Changes a property of `window`, after everything this keyboard and other clients
    /// have sent the server so far; the property's atom. The window hears of it after every
    /// event those caused.
    unsigned long mark(unsigned long window);

private:
    unsigned modifierCode(Held held) const;

    _XDisplay *display_;
};

#pragma once

// The menu bar (`MainMenu1`) at the fixed height the window's layout gives it.

#include <QMenuBar>

/// A menu bar of a fixed height that keeps every title on it, whatever the face. QMenuBar
/// moves a title taller than the bar into its "»" menu; with a face whose lines are tall
/// (Nimbus Sans, at 11 pixels, is 16 high) the style's padding makes every title so.
class TMenuBar : public QMenuBar {
    Q_OBJECT

public:
    TMenuBar(int height, QWidget *parent);
};

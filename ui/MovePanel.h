#pragma once

// The raised panel (`Panel_choix_humain`) around the move buttons.

#include <QFrame>

/// The raised panel that holds the two move buttons; screen readers know it as a group of
/// controls inside the window, so that reviewing the window passes through it.
class TMovePanel : public QFrame {
    Q_OBJECT

public:
    explicit TMovePanel(QWidget *parent);
};

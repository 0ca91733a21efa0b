#pragma once

#include <QFrame>

/// The raised panel that holds the two move buttons; screen readers know it as a group of
/// controls inside the window, so that reviewing the window passes through it.
class TMovePanel : public QFrame {
    Q_OBJECT

public:
    explicit TMovePanel(QWidget *parent);
};

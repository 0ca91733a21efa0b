#pragma once

// The bevels of the game area (`Bevel1`, `Bevel3`, `Bevel4`): lines drawn in the
// palette's light and shadow, placed by the window.

#include <QWidget>

/// A decorative frame: a lowered line along the top edge, or a raised box.
class TBevel : public QWidget {
    Q_OBJECT

public:
    /// What the bevel draws.
    enum class Shape {
        TopLine,
        RaisedBox
    };

    TBevel(Shape shape, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Shape shape_;
};

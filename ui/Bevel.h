#pragma once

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

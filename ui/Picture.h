#pragma once

// A picture control (`Image3`) that stays sharp at any scale: it draws itself anew for
// its screen's pixel ratio and its palette's ink.

#include <QLabel>

#include <functional>

/// A picture that is always drawn for where it shows: at the pixel ratio of its window's
/// screen, redrawn after a move to another screen or a change of scale or colours.
class TPicture : public QLabel {
    Q_OBJECT

public:
    /// Draws the picture at a pixel ratio, taking its lines in the given ink.
    using Drawing = std::function<QPixmap(qreal devicePixelRatio, const QColor &ink)>;

    TPicture(Drawing draw, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor ink() const;
    void redraw();

    Drawing draw_;
    qreal drawnRatio_ = 0;
    QColor drawnInk_;
};

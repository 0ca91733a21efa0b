#pragma once

#include <QLineEdit>

/// A score shown in a box the player reads but never types into; it tells assistive
/// technology so, where a plain line edit would call itself editable.
class TScoreBox : public QLineEdit {
    Q_OBJECT

public:
    explicit TScoreBox(QWidget *parent);

    /// Where the score's character at `offset` is drawn, in the box's own coordinates;
    /// empty outside the text.
    QRect characterRect(int offset) const;
};

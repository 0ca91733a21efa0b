#pragma once

// The score boxes (`Score1`, `Score2`): read-only line edits, as the game's design has
// them, told to assistive technology as text that cannot be edited.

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

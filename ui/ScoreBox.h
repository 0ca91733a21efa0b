#pragma once

#include <QLineEdit>

/// A score shown in a box the player reads but never types into; it tells assistive
/// technology so, where a plain line edit would call itself editable.
class TScoreBox : public QLineEdit {
    Q_OBJECT

public:
    explicit TScoreBox(QWidget *parent);
};

#pragma once

// The window's words that change with the game: the turn counter, the scores' digits, and
// what a screen reader is told of the standing, each turn and the game's end.

#include "Declarations.h"

#include <QLocale>
#include <QString>

/// A score or a count as `language` writes its digits.
QString numeral(int number, const QLocale &language);

/// The turn counter's text after `moves` turns: "Move : 12".
QString counterText(int moves, const QLocale &language);

/// The two scores and the number of turns played: "Human 7, Velmor 5, move 12".
QString standingText(const quorvish::GameState &state, const QLocale &language);

/// What a reader is told as a game starts: "New game. Human 0, Velmor 0, move 0."
QString newGameNews(const quorvish::GameState &state, const QLocale &language);

/// What a reader is told of the turn just played: who scored, then the standing, or at
/// the game's end who won and both scores.
QString turnNews(const quorvish::GameState &state, bool humanScored, const QLocale &language);

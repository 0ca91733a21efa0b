// The game's changing words in the window's language. They keep the window's translation
// context, TMainForm, where each language's translators have them.

#include "GameTexts.h"

#include "VelmorUnit.h"

#include <QCoreApplication>

// A language that writes Latin digits writes the game's numbers (0 to 100, never grouped)
// as C does, without the locale's formatting, which would cost each turn 15,000
// instructions more.
QString numeral(int number, const QLocale &language)
{
    return language.zeroDigit() == QLatin1String("0") ? QString::number(number) : language.toString(number);
}

QString counterText(int moves, const QLocale &language)
{
    //: The turn counter under the scores, 16-pixel font. It may grow to the right up to the
    //: move buttons, 88 pixels in all for "%1" = 100. The space before the colon as in "Human :".
    return QCoreApplication::translate("TMainForm", "Move : %1").arg(numeral(moves, language));
}

QString standingText(const quorvish::GameState &state, const QLocale &language)
{
    //: Spoken by screen readers after each turn: the two scores and the number of turns played
    return QCoreApplication::translate("TMainForm", "Human %1, Velmor %2, move %3")
        .arg(numeral(state.Score[1], language), numeral(state.Score[2], language), numeral(state.MoveCount, language));
}

QString newGameNews(const quorvish::GameState &state, const QLocale &language)
{
    //: Spoken by screen readers; %1 is the standing, as "Human 0, Velmor 0, move 0"
    return QCoreApplication::translate("TMainForm", "New game. %1.").arg(standingText(state, language));
}

QString turnNews(const quorvish::GameState &state, bool humanScored, const QLocale &language)
{
    // A sighted player sees which box changed; a blind one hears it first. Each turn's news
    // is one sentence for the translator, punctuated as the language punctuates it.
    // Said before the player's next key at a pace of one a second: who scored and the score,
    // the scorer's first; the move is on the counter and in the buttons' "where am I".
    if (!quorvish::IsGameOver(state)) {
        const QString human = numeral(state.Score[1], language);
        const QString velmor = numeral(state.Score[2], language);
        if (humanScored)
            //: Spoken by screen readers after a turn the human scored: %1 is the human's score,
            //: %2 Velmor's, as "Human scores, 3 to 2." Keep it as short as your language says
            //: it: it must be heard before the next key, a second later.
            return QCoreApplication::translate("TMainForm", "Human scores, %1 to %2.").arg(human, velmor);
        //: Spoken by screen readers after a turn Velmor scored: %1 is Velmor's score, %2 the
        //: human's, as "Velmor scores, 3 to 2." Keep it as short as your language says it: it
        //: must be heard before the next key, a second later.
        return QCoreApplication::translate("TMainForm", "Velmor scores, %1 to %2.").arg(velmor, human);
    }
    const int human = state.Score[1];
    const int velmor = state.Score[2];
    //: Spoken by screen readers after the last turn when the human won; %1 and %2 are the two scores
    QString over = QCoreApplication::translate("TMainForm", "Game over. Human wins. Human %1, Velmor %2. F2 starts a new game.");
    if (velmor > human)
        //: Spoken by screen readers after the last turn when Velmor won; %1 and %2 are the two scores
        over = QCoreApplication::translate("TMainForm", "Game over. Velmor wins. Human %1, Velmor %2. F2 starts a new game.");
    else if (velmor == human)
        //: Spoken by screen readers after the last turn when the scores are equal; %1 and %2 are the two scores
        over = QCoreApplication::translate("TMainForm", "Game over. It's a draw. Human %1, Velmor %2. F2 starts a new game.");
    over = over.arg(numeral(human, language), numeral(velmor, language));
    if (humanScored)
        //: Spoken by screen readers after the last turn, which the human scored; %1 is the game's
        //: end, as "Game over. Human wins. Human 51, Velmor 49. F2 starts a new game."
        return QCoreApplication::translate("TMainForm", "Human scores. %1", "the last turn").arg(over);
    //: Spoken by screen readers after the last turn, which Velmor scored; %1 is the game's end,
    //: as "Game over. Velmor wins. Human 49, Velmor 51. F2 starts a new game."
    return QCoreApplication::translate("TMainForm", "Velmor scores. %1", "the last turn").arg(over);
}

// The rules: a new game, a scored turn written into both histories, the end of the game.
// The order of each function's steps is the game's own, and the tests hold it.

#include "Declarations.h"

#include <cctype>

namespace quorvish {

namespace {
char Capital(char letter)
{
    return static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
}
} // namespace

char SideLetter(CoinSide side)
{
    return side == CoinSide::Pile ? 'p' : 'f';
}

void NewGame(GameState &state)
{
    state.History[1].clear();
    state.History[2].clear();
    state.MaxMoves = kTurnsPerGame;
    state.MoveCount = 0;
    state.Score[1] = 0;
    state.Score[2] = 0;
}

void PlayTurn(GameState &state)
{
    ++state.MoveCount;
    if (state.Moves[1] == state.Moves[2])
        ++state.Score[2];
    else
        ++state.Score[1];

    // The callers copy Choice into Moves just before, so either records the same turn.
    const char human = SideLetter(state.Choice[1]);
    const char velmor = SideLetter(state.Choice[2]);
    state.History[1] += Capital(human);
    state.History[1] += velmor;
    state.History[2] += Capital(velmor);
    state.History[2] += human;
}

bool IsGameOver(const GameState &state)
{
    return state.MoveCount > state.MaxMoves - 1;
}

} // namespace quorvish

#pragma once

// The game's state and its rules: one record a game remembers, and the free functions
// that start a game, score a turn and end it. Fixed by the game's design: the numbering
// of the players (1 the human, 2 Velmor), a hundred turns, the scoring (Velmor scores when
// the coins match) and the two letters each turn adds to each history. Standard C++ only.

#include <array>
#include <cassert>
#include <cstdint>
#include <string>

namespace quorvish {

/// A face of the coin: Tails or Heads.
enum class CoinSide {
    Pile = 0,
    Face = 1
};

/// The number of a player: 1 is the human side (mismatcher), 2 the computer side (matcher).
using PlayerIndex = int;

/// One value per player, indexed 1..2 as the game numbers its players.
template <typename T>
class PerPlayer {
public:
    /// The value of player k (1 or 2).
    T &operator[](PlayerIndex k)
    {
        assert(k == 1 || k == 2);
        return values_[static_cast<std::size_t>(k - 1)];
    }

    /// The value of player k (1 or 2).
    const T &operator[](PlayerIndex k) const
    {
        assert(k == 1 || k == 2);
        return values_[static_cast<std::size_t>(k - 1)];
    }

    friend bool operator==(const PerPlayer &, const PerPlayer &) = default;

private:
    std::array<T, 2> values_{};
};

/// Turns in a game.
inline constexpr std::int32_t kTurnsPerGame = 100;

/// Everything one game remembers; a default-constructed state is a fresh game.
struct GameState {
    /// The side each player has selected for the coming turn.
    PerPlayer<CoinSide> Choice;
    /// The sides of the turn being resolved, copied from Choice before PlayTurn.
    PerPlayer<CoinSide> Moves;
    /// Points won in the current game.
    PerPlayer<std::int32_t> Score;
    /// Turns played in the current game.
    std::int32_t MoveCount = 0;
    /// Turns in a game.
    std::int32_t MaxMoves = kTurnsPerGame;
    /// Per player: two letters a turn, the owner's side as a capital, then the opponent's in small.
    PerPlayer<std::string> History;
};

/// The small history letter of a side: p for Pile, f for Face.
char SideLetter(CoinSide side);

/// Forgets the game played so far and starts a game of kTurnsPerGame turns.
void NewGame(GameState &state);

/// Scores the turn standing in Moves and appends it to both histories.
void PlayTurn(GameState &state);

/// True once all turns of the game have been played.
bool IsGameOver(const GameState &state);

} // namespace quorvish

#pragma once

// Velmor: the random source it draws from, what it reads in a history, and the side it
// plays. The rule that decides the side (the longest context that recurs, the losses after
// it, the draw on a tie) is the game's design; the random engine behind RandomSource is not.

#include "Declarations.h"

#include <cstdint>
#include <random>

namespace quorvish {

/// Uniform pseudo-random reals in [0, 1), seeded for tests and self-play or from the clock.
class RandomSource {
public:
    /// A source seeded from the system clock.
    RandomSource();
    /// A source that repeats the same draws for the same seed.
    explicit RandomSource(std::uint64_t seed);

    /// Starts a fresh sequence seeded from the system clock.
    void Reseed();
    /// Starts the sequence that the given seed gives.
    void Reseed(std::uint64_t seed);
    /// The next draw x, with 0 <= x < 1.
    double Next();

private:
    std::mt19937_64 engine_;
};

/// What the history says follows the latest stretch of play, seen from one player.
struct ContextStats {
    /// How often the opponent showed p, and f, after earlier occurrences of the longest recurring context.
    std::int32_t CountP = 0;
    std::int32_t CountF = 0;
    /// Turns lost against p, and against f, after the longest context that ever cost a loss.
    std::int32_t LossP = 0;
    std::int32_t LossF = 0;

    friend bool operator==(const ContextStats &, const ContextStats &) = default;
};

/// The side a draw x in [0, 1) picks: Face from 0.5 up, Pile below.
CoinSide SideForDraw(double x);

/// Reads History[k] and counts what followed earlier occurrences of its latest contexts.
ContextStats AnalyseHistory(const GameState &state, PlayerIndex k);

/// Sets Choice[k] to a side drawn at random.
void RandomChoice(GameState &state, PlayerIndex k, RandomSource &random);

/// Sets Choice[k] to the side Velmor plays for player k, from History[k] alone.
void Predict(GameState &state, PlayerIndex k, RandomSource &random);

/// Plays the turn against the human's Choice[1]: Velmor picks player 2's side, both
/// choices become the Moves, and the turn is scored and recorded.
void PlayVelmorTurn(GameState &state, RandomSource &random);

} // namespace quorvish

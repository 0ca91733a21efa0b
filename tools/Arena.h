#pragma once

// The arena: models of how people and programs play the human's side, and the games that
// measure Velmor against them. Used by velmor-arena and its tests, never by the game.

#include "Declarations.h"
#include "VelmorUnit.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quorvish::arena {

/// A way of playing the human's side: the next side, given the game so far.
using Strategy = CoinSide (*)(GameState &state, RandomSource &random);

/// An opponent model that Velmor is measured against.
struct Model {
    /// The name to pick it with on the command line.
    std::string name;
    /// Who plays like this.
    std::string description;
    Strategy strategy;
};

/// Every model, in the order of the report.
const std::vector<Model> &Models();

/// The model of that name, or nullptr.
const Model *FindModel(const std::string &name);

/// Velmor's share of turns won in many games against one model.
struct Result {
    int games = 0;
    /// Mean over games of Velmor's share of the turns, from 0 to 1.
    double winRate = 0;
    /// Half the width of its 95% confidence interval.
    double margin = 0;
};

/// Turns Velmor wins in one game against the strategy.
int PlayGame(Strategy strategy, std::uint64_t velmorSeed, std::uint64_t modelSeed);

/// Plays `games` games against the model, every game seeded from `seed`.
Result RunGames(const Model &model, int games, std::uint64_t seed);

} // namespace quorvish::arena

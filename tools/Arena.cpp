// The opponent models and the games of the arena, seeded so that a report repeats.

#include "Arena.h"

#include <cmath>
#include <random>

namespace quorvish::arena {

namespace {

CoinSide Other(CoinSide side)
{
    return side == CoinSide::Pile ? CoinSide::Face : CoinSide::Pile;
}

// The human's side in the latest turn; History[1] holds it as the capital of each pair.
CoinSide LastSide(const GameState &state)
{
    const std::string &h = state.History[1];
    return h[h.size() - 2] == 'P' ? CoinSide::Pile : CoinSide::Face;
}

bool Chance(RandomSource &random, double p)
{
    return random.Next() < p;
}

CoinSide Uniform(GameState &, RandomSource &random)
{
    return SideForDraw(random.Next());
}

CoinSide AlwaysTails(GameState &, RandomSource &)
{
    return CoinSide::Pile;
}

CoinSide Alternating(GameState &state, RandomSource &)
{
    return state.MoveCount % 2 == 0 ? CoinSide::Pile : CoinSide::Face;
}

CoinSide MostlyHeads(GameState &, RandomSource &random)
{
    return Chance(random, 0.7) ? CoinSide::Face : CoinSide::Pile;
}

CoinSide TailsTailsHeads(GameState &state, RandomSource &)
{
    return state.MoveCount % 3 == 2 ? CoinSide::Face : CoinSide::Pile;
}

CoinSide SwitchesOften(GameState &state, RandomSource &random)
{
    if (state.MoveCount == 0)
        return SideForDraw(random.Next());
    return Chance(random, 0.6) ? Other(LastSide(state)) : LastSide(state);
}

CoinSide WinStayLoseShift(GameState &state, RandomSource &random)
{
    if (state.MoveCount == 0)
        return SideForDraw(random.Next());
    const std::string &h = state.History[1];
    // The human, the mismatcher, won the latest turn when the two letters differ.
    const bool won = (h[h.size() - 2] == 'P') != (h[h.size() - 1] == 'p');
    return won ? LastSide(state) : Other(LastSide(state));
}

CoinSide VelmorAsMismatcher(GameState &state, RandomSource &random)
{
    Predict(state, 1, random);
    return state.Choice[1];
}

} // namespace

const std::vector<Model> &Models()
{
    static const std::vector<Model> models = {
        {"random", "uniform random", Uniform},
        {"tails", "always Tails", AlwaysTails},
        {"alternate", "Tails, Heads, Tails, ...", Alternating},
        {"heads70", "Heads 70% of the time", MostlyHeads},
        {"cycle-tth", "Tails, Tails, Heads, ...", TailsTailsHeads},
        {"alternate60", "switches side 60% of the time", SwitchesOften},
        {"wsls", "win-stay, lose-shift", WinStayLoseShift},
        {"velmor", "Velmor as the mismatcher", VelmorAsMismatcher},
    };
    return models;
}

const Model *FindModel(const std::string &name)
{
    for (const Model &model : Models()) {
        if (model.name == name)
            return &model;
    }
    return nullptr;
}

int PlayGame(Strategy strategy, std::uint64_t velmorSeed, std::uint64_t modelSeed)
{
    RandomSource velmor(velmorSeed);
    RandomSource opponent(modelSeed);
    GameState state;
    NewGame(state);
    while (!IsGameOver(state)) {
        // Each side decides from what has been played, never from the other's choice.
        state.Choice[1] = strategy(state, opponent);
        PlayVelmorTurn(state, velmor);
    }
    return state.Score[2];
}

Result RunGames(const Model &model, int games, std::uint64_t seed)
{
    std::mt19937_64 seeds(seed);
    double sum = 0;
    double sumSquares = 0;
    for (int g = 0; g < games; ++g) {
        const std::uint64_t velmorSeed = seeds();
        const std::uint64_t modelSeed = seeds();
        const double share = PlayGame(model.strategy, velmorSeed, modelSeed) / static_cast<double>(quorvish::kTurnsPerGame);
        sum += share;
        sumSquares += share * share;
    }
    Result result;
    result.games = games;
    result.winRate = sum / games;
    // Turns within a game are not independent, so the interval is taken over whole games.
    const double variance = games > 1 ? (sumSquares - sum * sum / games) / (games - 1) : 0.0;
    result.margin = 1.96 * std::sqrt(std::max(variance, 0.0) / games);
    return result;
}

} // namespace quorvish::arena

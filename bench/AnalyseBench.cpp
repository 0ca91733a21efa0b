// How fast Velmor reads a history: AnalyseHistory against the literal search on the
// longest histories it ever sees (99 turns), and a whole game. Prints Google Benchmark's
// table, then how many times faster AnalyseHistory is on each input.

#include "Declarations.h"
#include "LiteralSearch.h"
#include "VelmorUnit.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

using namespace quorvish;

namespace {

constexpr int kLongestHistory = 99;

GameState gameOf(const std::vector<std::pair<CoinSide, CoinSide>> &turns)
{
    GameState state;
    NewGame(state);
    for (const auto &[human, velmor] : turns) {
        state.Choice[1] = state.Moves[1] = human;
        state.Choice[2] = state.Moves[2] = velmor;
        PlayTurn(state);
    }
    return state;
}

// The same turn over and over: every context recurs, at every length.
GameState oneTurnRepeated()
{
    return gameOf(std::vector(kLongestHistory, std::pair{CoinSide::Pile, CoinSide::Pile}));
}

// Tails, Tails, Heads against a constant reply: long contexts recur every third turn.
GameState shortCycle()
{
    std::vector<std::pair<CoinSide, CoinSide>> turns;
    for (int t = 0; t < kLongestHistory; ++t)
        turns.emplace_back(t % 3 == 2 ? CoinSide::Face : CoinSide::Pile, CoinSide::Face);
    return gameOf(turns);
}

std::vector<GameState> randomGames()
{
    std::mt19937 random(1);
    std::vector<GameState> games;
    for (int g = 0; g < 64; ++g) {
        std::vector<std::pair<CoinSide, CoinSide>> turns;
        for (int t = 0; t < kLongestHistory; ++t)
            turns.emplace_back(random() % 2 ? CoinSide::Face : CoinSide::Pile,
                               random() % 2 ? CoinSide::Face : CoinSide::Pile);
        games.push_back(gameOf(turns));
    }
    return games;
}

template <ContextStats (*Analyse)(const GameState &, PlayerIndex)>
void analyse(benchmark::State &bench, const std::vector<GameState> &games)
{
    std::size_t next = 0;
    for (auto _ : bench) {
        benchmark::DoNotOptimize(Analyse(games[next], 2));
        next = (next + 1) % games.size();
    }
}

void wholeGame(benchmark::State &bench)
{
    RandomSource random(3);
    std::mt19937 human(4);
    for (auto _ : bench) {
        GameState state;
        NewGame(state);
        while (!IsGameOver(state)) {
            state.Choice[1] = human() % 2 ? CoinSide::Face : CoinSide::Pile;
            PlayVelmorTurn(state, random);
        }
        benchmark::DoNotOptimize(state.Score[2]);
    }
}

// Keeps each benchmark's time per iteration so that the ratios can be printed after the table.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter()
        : ConsoleReporter(OO_None)
    {
    }

    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            if (run.run_type == Run::RT_Iteration)
                nsPerIteration[run.benchmark_name()] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }

    std::map<std::string, double> nsPerIteration;
};

} // namespace

int main(int argc, char **argv)
{
    const std::map<std::string, std::vector<GameState>> inputs = {
        {"one-turn-repeated", {oneTurnRepeated()}},
        {"short-cycle", {shortCycle()}},
        {"random", randomGames()},
    };
    for (const auto &[name, games] : inputs) {
        benchmark::RegisterBenchmark(("AnalyseHistory/" + name).c_str(), analyse<AnalyseHistory>, games);
        benchmark::RegisterBenchmark(("LiteralSearch/" + name).c_str(), analyse<literal::AnalyseHistory>, games);
    }
    benchmark::RegisterBenchmark("WholeGame/100-turns", wholeGame);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::printf("\n| history of 99 turns | AnalyseHistory | literal search | times faster |\n|---|---|---|---|\n");
    for (const auto &[name, games] : inputs) {
        const auto fast = reporter.nsPerIteration.find("AnalyseHistory/" + name);
        const auto slow = reporter.nsPerIteration.find("LiteralSearch/" + name);
        if (fast == reporter.nsPerIteration.end() || slow == reporter.nsPerIteration.end())
            continue;
        std::printf("| %s | %.0f ns | %.0f ns | %.1f |\n", name.c_str(), fast->second, slow->second,
                    slow->second / fast->second);
    }
    return 0;
}

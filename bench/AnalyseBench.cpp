// How fast Velmor reads a history: AnalyseHistory against the literal search on the
// longest histories it ever sees (99 turns), and a whole game. Prints Google Benchmark's
// report, in whatever format its options ask for, then how many times faster
// AnalyseHistory is on each input, by CPU time.

#include "Declarations.h"
#include "LiteralSearch.h"
#include "VelmorUnit.h"

#include <benchmark/benchmark.h>

#include <algorithm>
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

// Passes every run on to the reporter that Google Benchmark's own options chose, and keeps
// each benchmark's CPU time per iteration for the ratios printed after it. CPU time, not the
// wall clock: on a busy machine the wall clock counts other programs' time too.
class RatioReporter : public benchmark::BenchmarkReporter {
public:
    RatioReporter()
        : shown_(benchmark::CreateDefaultDisplayReporter())
    {
    }

    bool ReportContext(const Context &context) override { return shown_->ReportContext(context); }

    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            const std::string name = run.run_name.str();
            if (run.run_type == Run::RT_Iteration)
                repetitions_[name].push_back(run.GetAdjustedCPUTime());
            else if (run.aggregate_name == "median")
                medians_[name] = run.GetAdjustedCPUTime();
        }
        shown_->ReportRuns(runs);
    }

    void Finalize() override { shown_->Finalize(); }

    /// The benchmark's median CPU time per iteration over its repetitions, or 0 if it did not run.
    double cpuTime(const std::string &name) const
    {
        if (const auto median = medians_.find(name); median != medians_.end())
            return median->second;
        const auto runs = repetitions_.find(name);
        if (runs == repetitions_.end() || runs->second.empty())
            return 0;
        std::vector<double> times = runs->second;
        std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
        return times[times.size() / 2];
    }

    /// Whether the runs go to the terminal as a table, rather than as JSON or CSV.
    bool showsTable() const { return dynamic_cast<benchmark::ConsoleReporter *>(shown_) != nullptr; }

private:
    benchmark::BenchmarkReporter *shown_; // Google Benchmark's own, kept for the whole run
    std::map<std::string, std::vector<double>> repetitions_;
    std::map<std::string, double> medians_;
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

    // After JSON or CSV the table goes to standard error, so that standard output stays
    // what a program reading it expects.
    std::FILE *out = reporter.showsTable() ? stdout : stderr;
    std::fprintf(out, "\n| history of 99 turns | AnalyseHistory, CPU | literal search, CPU | times faster |\n"
                      "|---|---|---|---|\n");
    for (const auto &[name, games] : inputs) {
        const double fast = reporter.cpuTime("AnalyseHistory/" + name);
        const double slow = reporter.cpuTime("LiteralSearch/" + name);
        if (fast > 0 && slow > 0)
            std::fprintf(out, "| %s | %.0f ns | %.0f ns | %.1f |\n", name.c_str(), fast, slow, slow / fast);
    }
    return 0;
}

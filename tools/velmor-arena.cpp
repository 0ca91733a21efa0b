// Plays Velmor against models of how people and programs play, and prints Velmor's
// share of the turns won against each as a Markdown table.

#include "Arena.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using quorvish::arena::Model;

void printUsage()
{
    // The turn count is filled in from the game's own constant, so the help text follows it; a
    // literal percent sign has to be doubled here.
    std::printf("Usage: velmor-arena [--games N] [--seed S] [--model NAME]\n"
                "Plays Velmor, the matcher, in %d-turn games against opponent models and prints\n"
                "its win rate (share of turns won) against each, with a 95%% interval.\n\n"
                "  --games N     games per model (default 1000)\n"
                "  --seed S      seed of the games (default 1)\n"
                "  --model NAME  one model only\n"
                "  --help        this text\n\nModels:\n",
                quorvish::kTurnsPerGame);
    for (const Model &model : quorvish::arena::Models())
        std::printf("  %-12s  %s\n", model.name.c_str(), model.description.c_str());
}

// Exits with status 2 and never returns, so callers can go on as if their check had passed. The
// message goes to stderr, apart from the table on stdout.
[[noreturn]] void fail(const std::string &message)
{
    std::fprintf(stderr, "velmor-arena: %s (see --help)\n", message.c_str());
    std::exit(2);
}

// The whole text must be one number: "12x" stops at the x and is refused, as are a leading space
// or plus sign and a value too large for the type. A minus sign fails for the unsigned seed, but
// "-5" parses as an int, so the caller checks the range of games.
template <typename Number>
Number parseNumber(const std::string &option, const std::string &text)
{
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        fail("bad number for " + option + ": '" + text + "'");
    return value;
}

} // namespace

int main(int argc, char **argv)
{
    int games = 1000;
    std::uint64_t seed = 1;
    std::vector<const Model *> models;

    const std::vector<std::string> args(argv + 1, argv + argc);
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string &arg = args[i];
        // Options are handled in order, so a bad one before --help still fails first.
        if (arg == "--help" || arg == "-h") {
            printUsage();
            return 0;
        }
        if (arg != "--games" && arg != "--seed" && arg != "--model")
            fail("unknown option '" + arg + "'");
        if (i + 1 == args.size())
            fail(arg + " needs a value");
        const std::string &value = args[++i];
        if (arg == "--games") {
            games = parseNumber<int>(arg, value);
            if (games < 1)
                fail("--games must be at least 1");
        } else if (arg == "--seed") {
            seed = parseNumber<std::uint64_t>(arg, value);
        } else {
            const Model *model = quorvish::arena::FindModel(value);
            if (!model)
                fail("unknown model '" + value + "'");
            // A later --model replaces an earlier one. The pointer stays valid because Models()
            // returns a static list.
            models = {model};
        }
    }
    if (models.empty()) {
        for (const Model &model : quorvish::arena::Models())
            models.push_back(&model);
    }

    std::printf("| model | Velmor's win rate | 95%% interval | opponent |\n|---|---|---|---|\n");
    for (const Model *model : models) {
        // Each model gets the same seed, so its row comes out the same whether it runs alone or
        // with the others.
        const quorvish::arena::Result r = quorvish::arena::RunGames(*model, games, seed);
        // A rate of 0.5 with a margin of 0.03 prints as 50.0% and 47.0% to 53.0%. With one game
        // the margin is 0 and both ends equal the rate.
        std::printf("| %s | %.1f%% | %.1f%% to %.1f%% | %s |\n", model->name.c_str(), 100 * r.winRate,
                    100 * (r.winRate - r.margin), 100 * (r.winRate + r.margin), model->description.c_str());
    }
    // The cast matches %llu, since std::uint64_t is a different type on some platforms.
    std::printf("\n%d games of %d turns per model, seed %llu.\n", games, quorvish::kTurnsPerGame,
                static_cast<unsigned long long>(seed));
    return 0;
}

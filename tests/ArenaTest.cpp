// The arena's games against each opponent model: Velmor's share of the turns, and the
// same games for the same seeds.

#include "Arena.h"

#include <gtest/gtest.h>

#include <ostream>

namespace quorvish::arena {
namespace {

struct Expectation {
    const char *model;
    int games;
    double low, high;
};

// Named by its model, so that the test's name is the same in every build: printed whole,
// the record shows the pointer to the model's name.
void PrintTo(const Expectation &expectation, std::ostream *out)
{
    *out << expectation.model;
}

class ArenaTest : public testing::TestWithParam<Expectation> {};

// Bounds well outside the sampling error at these game counts: a miss means the
// predictor or the arena plays wrongly.
TEST_P(ArenaTest, VelmorScoresAsExpected)
{
    const Expectation &e = GetParam();
    const Model *model = FindModel(e.model);
    ASSERT_NE(model, nullptr) << e.model;
    const Result result = RunGames(*model, e.games, 7);
    EXPECT_EQ(result.games, e.games);
    EXPECT_GE(result.winRate, e.low);
    EXPECT_LE(result.winRate, e.high);
    EXPECT_GT(result.margin, 0.0);
    EXPECT_LT(result.margin, 0.05);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Models, ArenaTest,
    testing::Values(
        Expectation{"tails", 20, 0.95, 1.0},
        Expectation{"alternate", 20, 0.95, 1.0},
        Expectation{"cycle-tth", 50, 0.90, 1.0},
        Expectation{"wsls", 50, 0.90, 1.0},
        Expectation{"random", 2000, 0.48, 0.52},
        Expectation{"velmor", 500, 0.45, 0.55}),
    [](const auto &info) {
        std::string name = info.param.model;
        std::erase(name, '-');
        return name;
    });
// clang-format on

TEST(Arena, SameSeedSameGames)
{
    for (const Model &m : Models()) {
        EXPECT_EQ(PlayGame(m.strategy, 11, 12), PlayGame(m.strategy, 11, 12)) << m.name;
        EXPECT_EQ(RunGames(m, 5, 3).winRate, RunGames(m, 5, 3).winRate) << m.name;
    }
}

TEST(Arena, EveryModelHasAUniqueName)
{
    for (const Model &m : Models())
        EXPECT_EQ(FindModel(m.name), &m);
    EXPECT_EQ(FindModel("nobody"), nullptr);
}

} // namespace
} // namespace quorvish::arena

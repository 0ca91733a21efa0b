// The engine's rules and Velmor's reading of a history, case by case, and against the
// literal search of LiteralSearch.h on every short game and on long random ones.

#include "Declarations.h"
#include "LiteralSearch.h"
#include "VelmorUnit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace quorvish {

// Checks the engine from single turns up to whole games. Play() makes turns with both sides given,
// PlayVelmorTurn() lets the predictor choose, and the resulting scores and histories are compared
// with tables. A history gains two letters a turn, the player's own side in upper case and the
// opponent's in lower case, and the predictor reads nothing but that string. Its analysis is held
// to hand-written figures and to the literal search, on short games in full and on long ones by
// sample. Random sources get fixed seeds, so a failure repeats.
void PrintTo(const ContextStats &s, std::ostream *os)
{
    *os << "(" << s.CountP << ", " << s.CountF << ", " << s.LossP << ", " << s.LossF << ")";
}

namespace {

// Short names for the tables below: Pile is Tails and Face is Heads.
constexpr CoinSide P = CoinSide::Pile;
constexpr CoinSide F = CoinSide::Face;

// Plays one turn the way the window does: choices first, then Moves copied from them.
void Play(GameState &state, CoinSide human, CoinSide velmor)
{
    // Index 1 is the human and 2 is Velmor, here and in the other per-player arrays.
    state.Choice[1] = human;
    state.Choice[2] = velmor;
    state.Moves[2] = state.Choice[2];
    state.Moves[1] = state.Choice[1];
    PlayTurn(state);
}

// NewGame() is applied to a new state, so the tests begin by the same step that a later game does.
GameState FreshGame()
{
    GameState state;
    NewGame(state);
    return state;
}

TEST(GameState, NewGameStartsEmpty)
{
    const GameState state = FreshGame();
    EXPECT_EQ(state.MoveCount, 0);
    EXPECT_EQ(state.MaxMoves, 100);
    EXPECT_EQ(state.Score[1], 0);
    EXPECT_EQ(state.Score[2], 0);
    EXPECT_EQ(state.History[1], "");
    EXPECT_EQ(state.History[2], "");
    EXPECT_FALSE(IsGameOver(state));
}

// Pairs are (human, Velmor). Equal sides give Velmor the point, different sides the human. In
// TwoTurns, {P, F} is the human's point and {F, F} Velmor's, so the scores are 1 and 1, and the
// histories read "PfFf" for the human and "FpFf" for Velmor.
struct TurnsCase {
    const char *name;
    std::vector<std::pair<CoinSide, CoinSide>> turns;
    int score1, score2;
    const char *history1, *history2;
};

// Cases print as their names, so a failing row says which one it is.
template <typename Case>
void PrintCase(const Case &c, std::ostream *os)
{
    *os << c.name;
}

void PrintTo(const TurnsCase &c, std::ostream *os) { PrintCase(c, os); }

class PlayTurnTest : public testing::TestWithParam<TurnsCase> {};

TEST_P(PlayTurnTest, ScoresAndRecordsEachTurn)
{
    const TurnsCase &c = GetParam();
    GameState state = FreshGame();
    for (const auto &[human, velmor] : c.turns)
        Play(state, human, velmor);
    EXPECT_EQ(state.MoveCount, static_cast<int>(c.turns.size()));
    EXPECT_EQ(state.Score[1], c.score1);
    EXPECT_EQ(state.Score[2], c.score2);
    EXPECT_EQ(state.History[1], c.history1);
    EXPECT_EQ(state.History[2], c.history2);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Turns, PlayTurnTest,
    testing::Values(
        TurnsCase{"TailsMatchedByTails", {{P, P}}, 0, 1, "Pp", "Pp"},
        TurnsCase{"HeadsAgainstTails", {{F, P}}, 1, 0, "Fp", "Pf"},
        TurnsCase{"TailsAgainstHeads", {{P, F}}, 1, 0, "Pf", "Fp"},
        TurnsCase{"HeadsMatchedByHeads", {{F, F}}, 0, 1, "Ff", "Ff"},
        TurnsCase{"TwoTurns", {{P, F}, {F, F}}, 1, 1, "PfFf", "FpFf"}),
    [](const auto &info) { return std::string(info.param.name); });
// clang-format on

TEST(GameState, GameEndsAfterTheHundredthTurn)
{
    GameState state = FreshGame();
    std::mt19937 sides(7);
    for (int turn = 1; turn <= 100; ++turn) {
        // Asked before each turn, the hundredth included, so a game that ends after 99 turns fails
        // here.
        EXPECT_FALSE(IsGameOver(state)) << "before turn " << turn;
        // The order in which the two arguments draw is unspecified, which does no harm: only
        // totals are checked, and they do not depend on who got which side.
        Play(state, sides() % 2 ? F : P, sides() % 2 ? F : P);
    }
    EXPECT_TRUE(IsGameOver(state));
    EXPECT_EQ(state.MoveCount, 100);
    // A turn gives exactly one point, to one player or the other.
    EXPECT_EQ(state.Score[1] + state.Score[2], 100);
    EXPECT_EQ(state.History[1].size(), 200u);
    EXPECT_EQ(state.History[2].size(), 200u);
}

TEST(GameState, NewGameMidGameForgetsEverything)
{
    GameState state = FreshGame();
    for (int turn = 0; turn < 37; ++turn)
        Play(state, P, turn % 3 ? F : P);
    NewGame(state);
    EXPECT_EQ(state.MoveCount, 0);
    EXPECT_EQ(state.Score[1], 0);
    EXPECT_EQ(state.Score[2], 0);
    EXPECT_EQ(state.History[1], "");
    EXPECT_EQ(state.History[2], "");

    // The next game is predicted exactly as if it were the first one.
    GameState fresh = FreshGame();
    // Two sources with one seed give both games the same draws. Any memory of the 37 earlier turns
    // that touched the prediction would make Velmor's histories differ.
    RandomSource a(99), b(99);
    for (int turn = 0; turn < 20; ++turn) {
        state.Choice[1] = fresh.Choice[1] = turn % 2 ? F : P;
        PlayVelmorTurn(state, a);
        PlayVelmorTurn(fresh, b);
        ASSERT_EQ(state.History[2], fresh.History[2]) << "turn " << turn;
    }
}

// Velmor's side comes from its history alone; the human's side is the one standing in Choice[1].
TEST(VelmorTurn, PlaysThePredictionAgainstTheHumansChoice)
{
    // Two turns of Tails on both sides leave Velmor the history "PpPp", which predicts Tails
    // without a draw. Heads from the human then wins the point, the human's first after two lost
    // turns.
    GameState state = FreshGame();
    Play(state, P, P);
    Play(state, P, P);
    RandomSource random(5);
    state.Choice[1] = F;
    PlayVelmorTurn(state, random);
    EXPECT_EQ(state.MoveCount, 3);
    EXPECT_EQ(state.Score[1], 1);
    EXPECT_EQ(state.History[1], "PpPpFp");
    EXPECT_EQ(state.History[2], "PpPpPf");
    EXPECT_EQ(state.Moves[1], F);
    EXPECT_EQ(state.Moves[2], P);
}

#ifndef NDEBUG
// The index check is an assertion, so the test exists only in builds that keep assertions. 0 and 3
// are the nearest numbers outside the valid 1 and 2.
TEST(GameStateDeathTest, PlayerNumberOutsideOneOrTwoIsCaught)
{
    GameState state;
    EXPECT_DEATH(state.Score[0] = 1, "");
    EXPECT_DEATH(state.Score[3] = 1, "");
}
#endif

// The history belongs to player k, and stats are (CountP, CountF, LossP, LossF). Take "PpFpFfFp"
// for Velmor: the last letter "p" was followed once by "Fp", a lost turn, and once by "Ff", so
// LossP is 1. The longer "Fp" was followed only by "Ff" without a loss, so the counts become 0 and
// 1 while the loss from length one stays. That gives {0, 1, 1, 0}, a tie.
struct PredictCase {
    const char *name;
    PlayerIndex k;
    const char *history;
    ContextStats stats;
    std::optional<CoinSide> side; // empty: the scores tie and the side is drawn at random
};

void PrintTo(const PredictCase &c, std::ostream *os) { PrintCase(c, os); }

class PredictTest : public testing::TestWithParam<PredictCase> {
protected:
    // Only the history of player k is filled; the move count stays 0 and the other history empty,
    // so the analysis has to rest on this string alone.
    GameState StateWith(const PredictCase &c)
    {
        GameState state = FreshGame();
        state.History[c.k] = c.history;
        return state;
    }
};

TEST_P(PredictTest, AnalysesTheHistory)
{
    const PredictCase &c = GetParam();
    const GameState state = StateWith(c);
    // Both searches are held to the row's own figures, so a mistake they shared would still show.
    EXPECT_EQ(AnalyseHistory(state, c.k), c.stats);
    EXPECT_EQ(literal::AnalyseHistory(state, c.k), c.stats);
}

TEST_P(PredictTest, PlaysTheExpectedSideOrBothOnATie)
{
    const PredictCase &c = GetParam();
    GameState state = StateWith(c);
    bool sawPile = false, sawFace = false;
    for (std::uint64_t seed = 0; seed < 64; ++seed) {
        RandomSource random(seed);
        // Predict() leaves its answer in Choice[k]. The history does not grow, so one state serves
        // all 64 seeds.
        Predict(state, c.k, random);
        if (c.side) {
            ASSERT_EQ(state.Choice[c.k], *c.side) << "seed " << seed;
        }
        (state.Choice[c.k] == P ? sawPile : sawFace) = true;
    }
    // On a tie both sides must turn up among the 64 seeds; with a clear prediction the assertion
    // above has already required one side throughout.
    if (!c.side) {
        EXPECT_TRUE(sawPile);
        EXPECT_TRUE(sawFace);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Histories, PredictTest,
    testing::Values(
        PredictCase{"EmptyForVelmor", 2, "", {0, 0, 0, 0}, std::nullopt},
        PredictCase{"EmptyForHuman", 1, "", {0, 0, 0, 0}, std::nullopt},
        PredictCase{"OneTurnForVelmor", 2, "Pf", {0, 0, 0, 0}, std::nullopt},
        PredictCase{"OneTurnForHuman", 1, "Fp", {0, 0, 0, 0}, std::nullopt},
        PredictCase{"RepeatedTailsMatcher", 2, "PpPp", {1, 0, 0, 0}, P},
        PredictCase{"LongestContextDecides", 2, "PpPpPp", {1, 0, 0, 0}, P},
        PredictCase{"MismatcherPlaysTheOtherSide", 1, "PpPpPp", {1, 0, 1, 0}, F},
        PredictCase{"CountsAndLossesFromLengthSix", 2, "PfPfPfPf", {0, 1, 0, 1}, F},
        PredictCase{"NoLossAtAnyLength", 2, "FfFfFpFfFfFp", {0, 1, 0, 0}, F},
        PredictCase{"LossFromShorterContextTies", 2, "PpFpFfFp", {0, 1, 1, 0}, std::nullopt},
        PredictCase{"LossTipsTowardsTails", 2, "PpFfPpFp", {1, 1, 1, 0}, P},
        PredictCase{"LossBreaksCountTie", 2, "PpPpPfPp", {1, 1, 0, 1}, F},
        PredictCase{"MismatcherAgainstRepeatedHeads", 1, "FfFfFf", {0, 1, 0, 1}, P}),
    [](const auto &info) { return std::string(info.param.name); });
// clang-format on

// Both players' histories after every turn of a game, compared with the literal search.
void ExpectAgreesWithLiteralSearch(const std::vector<std::pair<CoinSide, CoinSide>> &turns)
{
    GameState state = FreshGame();
    // The bound is inclusive: the empty history is compared too, and a game of n turns gives n + 1
    // comparisons for each player.
    for (std::size_t t = 0; t <= turns.size(); ++t) {
        for (PlayerIndex k : {1, 2}) {
            ASSERT_EQ(AnalyseHistory(state, k), literal::AnalyseHistory(state, k))
                << "k = " << k << ", history " << state.History[k];
        }
        if (t < turns.size())
            Play(state, turns[t].first, turns[t].second);
    }
}

TEST(AnalyseHistory, AgreesWithLiteralSearchOnEveryShortGame)
{
    // With four possible turns, eight of them make 65536 games. Shorter games need no loop of
    // their own, since the comparison runs after every turn.
    constexpr int kTurns = 8;
    for (int code = 0; code < (1 << (2 * kTurns)); ++code) {
        std::vector<std::pair<CoinSide, CoinSide>> turns;
        for (int t = 0; t < kTurns; ++t) {
            // Two bits hold one turn, the low one the human's side and the high one Velmor's, with
            // 1 for Heads. Code 6 is binary 0110: the first turn has bits 10, Tails against Heads,
            // and the second 01, Heads against Tails.
            const int bits = (code >> (2 * t)) & 3;
            turns.emplace_back(bits & 1 ? F : P, bits & 2 ? F : P);
        }
        ExpectAgreesWithLiteralSearch(turns);
        // A fatal assertion leaves only the helper it stands in, so the loop has to stop itself or
        // it would report thousands of further games.
        if (HasFatalFailure())
            return;
    }
}

TEST(AnalyseHistory, AgreesWithLiteralSearchOnLongRandomGames)
{
    std::mt19937 random(20261216);
    // Starts where the exhaustive test stops and stays within the hundred turns of a game.
    std::uniform_int_distribution<int> length(9, 99);
    // From coin flips to long runs of one turn, so that long contexts recur too.
    const double repeatChances[] = {0.0, 0.5, 0.9, 0.99};
    for (int game = 0; game < 2000; ++game) {
        // The four chances take turns, 500 games each.
        const double repeat = repeatChances[game % 4];
        std::bernoulli_distribution again(repeat);
        std::vector<std::pair<CoinSide, CoinSide>> turns;
        const int n = length(random);
        for (int t = 0; t < n; ++t) {
            // The first turn has no predecessor to repeat, and back() on an empty vector is
            // undefined.
            if (t > 0 && again(random))
                turns.push_back(turns.back());
            else
                turns.emplace_back(random() % 2 ? F : P, random() % 2 ? F : P);
        }
        ExpectAgreesWithLiteralSearch(turns);
        if (HasFatalFailure())
            return;
    }
}

struct DrawCase {
    const char *name;
    double x;
    CoinSide side;
};

void PrintTo(const DrawCase &c, std::ostream *os) { PrintCase(c, os); }

class SideForDrawTest : public testing::TestWithParam<DrawCase> {};

// nextafter() gives the neighbouring double, so the rows pin the threshold exactly: 0.5 itself is
// Heads and the value just below it Tails.
TEST_P(SideForDrawTest, HalfIsTheThreshold)
{
    EXPECT_EQ(SideForDraw(GetParam().x), GetParam().side);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Draws, SideForDrawTest,
    testing::Values(
        DrawCase{"Zero", 0.0, P},
        DrawCase{"JustBelowHalf", std::nextafter(0.5, 0.0), P},
        DrawCase{"Half", 0.5, F},
        DrawCase{"JustAboveHalf", std::nextafter(0.5, 1.0), F},
        DrawCase{"JustBelowOne", std::nextafter(1.0, 0.0), F}),
    [](const auto &info) { return std::string(info.param.name); });
// clang-format on

TEST(RandomSource, SameSeedSameDraws)
{
    RandomSource a(5), b(5);
    for (int i = 0; i < 100; ++i) {
        const double x = a.Next();
        ASSERT_EQ(x, b.Next());
        ASSERT_GE(x, 0.0);
        ASSERT_LT(x, 1.0);
    }
    // After a hundred draws b is far into its sequence; reseeding must bring it back to the first
    // draw, which a new source with that seed gives.
    b.Reseed(5);
    RandomSource c(5);
    EXPECT_EQ(b.Next(), c.Next());
}

TEST(RandomChoice, FollowsTheDrawForEitherPlayer)
{
    for (PlayerIndex k : {1, 2}) {
        GameState state;
        RandomSource random(11), twin(11);
        // twin draws alongside, so RandomChoice() must take exactly one draw per call. One more or
        // fewer would shift the sequences against each other.
        for (int i = 0; i < 50; ++i) {
            RandomChoice(state, k, random);
            ASSERT_EQ(state.Choice[k], SideForDraw(twin.Next())) << "k = " << k;
        }
    }
}

} // namespace
} // namespace quorvish

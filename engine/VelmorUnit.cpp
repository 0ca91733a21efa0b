// Velmor's reading of a history and its choice of side, and the random source. Free to
// change: how the contexts are searched, as long as AnalyseHistory agrees with the literal
// search the tests keep beside it.

#include "VelmorUnit.h"

#include <algorithm>
#include <chrono>
#include <string_view>
#include <vector>

namespace quorvish {

RandomSource::RandomSource()
{
    Reseed();
}

RandomSource::RandomSource(std::uint64_t seed)
    : engine_(seed)
{
}

void RandomSource::Reseed()
{
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    Reseed(static_cast<std::uint64_t>(now));
}

void RandomSource::Reseed(std::uint64_t seed)
{
    engine_.seed(seed);
}

double RandomSource::Next()
{
    // The top 53 bits scaled by 2^-53: exactly uniform on the doubles of [0, 1) and never 1,
    // which std::uniform_real_distribution can return through rounding.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

CoinSide SideForDraw(double x)
{
    return x >= 0.5 ? CoinSide::Face : CoinSide::Pile;
}

namespace {

// Whether player k lost a turn in which it showed `own` (a capital) against `opp` (small).
bool Lost(PlayerIndex k, char own, char opp)
{
    const bool same = own - 'A' == opp - 'a';
    return k == 2 ? !same : same;
}

// For each end e of an earlier stretch s[0, e), how many letters it shares with the end
// of s. Read backwards, s[0, e) is a stretch starting at n - e, so these lengths are the
// Z-array of the reversed history, computed in linear time.
class SharedSuffixes {
public:
    explicit SharedSuffixes(std::string_view s)
        : s_(s)
        , z_(s.size() + 1, 0)
    {
        const std::size_t n = s.size();
        // [left, right) is the rightmost stretch known to repeat the start of the reversed s.
        for (std::size_t j = 1, left = 0, right = 0; j < n; ++j) {
            std::size_t &len = z_[j];
            if (j < right)
                len = std::min(right - j, z_[j - left]);
            while (j + len < n && back(len) == back(j + len))
                ++len;
            if (j + len > right) {
                left = j;
                right = j + len;
            }
        }
    }

    /// Letters that s[0, e) shares with the end of s, for 0 < e < n.
    std::size_t at(std::size_t e) const { return z_[s_.size() - e]; }

private:
    char back(std::size_t i) const { return s_[s_.size() - 1 - i]; }

    std::string_view s_;
    std::vector<std::size_t> z_;
};

} // namespace

ContextStats AnalyseHistory(const GameState &state, PlayerIndex k)
{
    const std::string_view s = state.History[k];
    const std::size_t n = s.size();

    // An earlier occurrence of the context of length i ends at some e < n, and then s[0, e)
    // and s share a suffix of at least i letters. So that shared length, once per earlier
    // end, says at once at which context lengths the turn after e counts: the counts come
    // from the ends that share the longest suffix, and the losses from the losing ends that
    // share the longest suffix found among losing ends.
    // Only ends followed by a whole turn are looked at; in a well-formed history those are
    // all the ends that can match, since every context ends with a small letter.
    const SharedSuffixes shared(s);
    std::size_t longest = 0;
    std::size_t longestLoss = 0;
    for (std::size_t e = 1; e + 2 <= n; ++e) {
        longest = std::max(longest, shared.at(e));
        if (Lost(k, s[e], s[e + 1]))
            longestLoss = std::max(longestLoss, shared.at(e));
    }

    ContextStats stats;
    for (std::size_t e = 1; e + 2 <= n; ++e) {
        const bool oppP = s[e + 1] == 'p';
        if (longest > 0 && shared.at(e) == longest)
            ++(oppP ? stats.CountP : stats.CountF);
        if (longestLoss > 0 && shared.at(e) == longestLoss && Lost(k, s[e], s[e + 1]))
            ++(oppP ? stats.LossP : stats.LossF);
    }
    return stats;
}

void RandomChoice(GameState &state, PlayerIndex k, RandomSource &random)
{
    state.Choice[k] = SideForDraw(random.Next());
}

void Predict(GameState &state, PlayerIndex k, RandomSource &random)
{
    const ContextStats stats = AnalyseHistory(state, k);
    const std::int32_t scoreP = stats.CountP + stats.LossP;
    const std::int32_t scoreF = stats.CountF + stats.LossF;
    if (scoreP == scoreF) {
        RandomChoice(state, k, random);
        return;
    }
    const bool expectP = scoreP > scoreF;
    // The matcher shows what it expects; the mismatcher shows the other side.
    const bool playPile = k == 2 ? expectP : !expectP;
    state.Choice[k] = playPile ? CoinSide::Pile : CoinSide::Face;
}

void PlayVelmorTurn(GameState &state, RandomSource &random)
{
    // Velmor predicts before the human's side enters any history.
    Predict(state, 2, random);
    state.Moves[2] = state.Choice[2];
    state.Moves[1] = state.Choice[1];
    PlayTurn(state);
}

} // namespace quorvish

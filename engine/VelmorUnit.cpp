#include "VelmorUnit.h"

#include <algorithm>
#include <chrono>
#include <cctype>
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
    const bool same = own == std::toupper(static_cast<unsigned char>(opp));
    return k == 2 ? !same : same;
}

} // namespace

ContextStats AnalyseHistory(const GameState &state, PlayerIndex k)
{
    const std::string_view s = state.History[k];
    const std::size_t n = s.size();

    // An earlier occurrence of the context of length i ends at some e < n, and then
    // s[0..e) and s share a suffix of at least i letters. So the length of that common
    // suffix, once per earlier end e, says at once at which context lengths e counts:
    // the counts come from the ends that share the longest suffix, and the losses from
    // the losing ends that share the longest suffix among losing ends.
    // Only ends followed by a whole turn are looked at; in a well-formed history those
    // are all the ends that can match, since every context ends with a small letter.
    std::vector<std::size_t> shared;
    std::size_t longest = 0;
    std::size_t longestLoss = 0;
    for (std::size_t e = 1; e + 2 <= n; ++e) {
        std::size_t len = 0;
        while (len < e && s[e - 1 - len] == s[n - 1 - len])
            ++len;
        shared.push_back(len);
        longest = std::max(longest, len);
        if (Lost(k, s[e], s[e + 1]))
            longestLoss = std::max(longestLoss, len);
    }

    ContextStats stats;
    for (std::size_t e = 1; e + 2 <= n; ++e) {
        const std::size_t len = shared[e - 1];
        const bool oppP = s[e + 1] == 'p';
        if (longest > 0 && len == longest)
            ++(oppP ? stats.CountP : stats.CountF);
        if (longestLoss > 0 && len >= longestLoss && Lost(k, s[e], s[e + 1]))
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

} // namespace quorvish

#pragma once

// The predictor's search done word for word: for each context length, every earlier
// occurrence is found by a fresh left-to-right scan, overlaps included. It is slow on
// purpose; the tests hold AnalyseHistory to it and the benchmarks measure against it.

#include "VelmorUnit.h"

#include <array>
#include <cctype>
#include <string>

namespace quorvish::literal {

inline ContextStats AnalyseHistory(const GameState &state, PlayerIndex k)
{
    const std::string &s = state.History[k];
    const int n = static_cast<int>(s.size());
    // 1-based, as the positions of the search are counted.
    auto at = [&s](int position) { return s[static_cast<std::size_t>(position - 1)]; };

    ContextStats result;
    std::array<int, 301> lossP{};
    std::array<int, 301> lossF{};
    int best = 1;
    for (int i = 1; i < n; ++i) {
        const std::string context = s.substr(static_cast<std::size_t>(n - i));
        int cp = 0, cf = 0, lp = 0, lf = 0;
        std::size_t from = 0;
        for (;;) {
            const std::size_t found = s.find(context, from);
            const int a = static_cast<int>(found) + 1;
            if (a == n - i + 1)
                break;
            const char own = at(a + i);
            const char opp = at(a + i + 1);
            const bool same = own == std::toupper(static_cast<unsigned char>(opp));
            const bool lost = k == 2 ? !same : same;
            if (opp == 'p') {
                ++cp;
                lp += lost;
            } else if (opp == 'f') {
                ++cf;
                lf += lost;
            }
            from = found + 1;
        }
        if (lp + lf > 0)
            best = i;
        if (cp + cf == 0)
            break;
        lossP[static_cast<std::size_t>(i)] = lp;
        lossF[static_cast<std::size_t>(i)] = lf;
        result.CountP = cp;
        result.CountF = cf;
    }
    result.LossP = lossP[static_cast<std::size_t>(best)];
    result.LossF = lossF[static_cast<std::size_t>(best)];
    return result;
}

} // namespace quorvish::literal

/*
 * Matches a recording against the generated samples greedily. Each audible stretch is located by a
 * short key, then followed sample by sample until the two part. The search position only moves
 * forward, so played material that goes back to an earlier part of the reference earns nothing.
 */
#include "support/SoundMatch.h"

#include <algorithm>
#include <cmath>

namespace testing_support {

namespace {
constexpr float kSilence = 1e-3f;
constexpr std::size_t kKey = 32;  // samples that find where a stretch starts
}  // namespace

double ShareFoundInOrder(const std::vector<float>& played, const std::vector<float>& made, float tolerance) {
    const auto near = [tolerance](float a, float b) { return std::abs(a - b) <= tolerance; };
    const auto heard = [](float s) { return std::abs(s) > kSilence; };
    std::size_t heardCount = 0;
    std::size_t found = 0;
    std::size_t from = 0;  // where in `made` the next stretch may start
    for (std::size_t i = 0; i < played.size();) {
        if (!heard(played[i])) {
            ++i;
            continue;
        }
        // Near the end the key shrinks to what is left: with 10 samples remaining it is 10 long,
        // so a short tail can still match.
        const std::size_t key = std::min(kKey, played.size() - i);
        const auto keyBegin = played.begin() + static_cast<long>(i);
        std::size_t at = from;
        while (at + key <= made.size() && !std::equal(keyBegin, keyBegin + static_cast<long>(key),
                                                      made.begin() + static_cast<long>(at), near))
            ++at;
        // An unmatched key counts as heard but not found. The search start stays put, so later
        // stretches can still match from there.
        if (at + key > made.size()) {
            heardCount +=
                static_cast<std::size_t>(std::count_if(keyBegin, keyBegin + static_cast<long>(key), heard));
            i += key;
            continue;
        }
        // The key has already matched under the same test, so this advances at least that far and
        // the outer loop cannot stall.
        for (; i < played.size() && at < made.size() && near(played[i], made[at]); ++i, ++at)
            if (heard(played[i])) {
                ++heardCount;
                ++found;
            }
        from = at;
    }
    return heardCount == 0 ? 0 : static_cast<double>(found) / static_cast<double>(heardCount);
}

float PeakOf(const std::vector<float>& samples) {
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::abs(s));
    return peak;
}

}  // namespace testing_support

#pragma once
#include <vector>

namespace testing_support {

// How much of what a device played is what the mixer made: the share of the played samples
// above silence that lie in stretches equal (within `tolerance`) to stretches of `made`, found
// in order. Silence the device put in between (a lead, a gap, a part left out to keep up)
// counts for nothing either way; 0 when nothing was heard.
double ShareFoundInOrder(const std::vector<float>& played, const std::vector<float>& made, float tolerance);

// Largest absolute sample.
float PeakOf(const std::vector<float>& samples);

}  // namespace testing_support

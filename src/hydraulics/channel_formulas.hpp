// Sizing the trapezoidal headrace channel: the first section estimate, the velocity check
// and the bed slope from the Manning-Strickler formula.
#pragma once

#include "platform/base/numbers.hpp"

namespace hydro {

enum class ChannelShape { Symmetric, OneSideVertical };

// K / 5 in dm/s: the guide velocity of the first estimate (K / 50 m/s).
Single guideVelocityDmps(Single stricklerK);
// floor(flow / guide velocity) / 100: the section that carries the flow at the guide
// velocity, rounded down to 0.01 m2.
Single estimatedAreaM2(Single flowLps, Single guideVelocityDmps);
Single flowM3s(Single flowLps);
// A = (b + B) / 2 x H.
Single wetAreaM2(Single bottomWidthM, Single topWidthM, Single waterDepthM);
// V = floor(Q / A x 100) / 100, rounded down to 0.01 m/s.
Single meanVelocityMps(Single flowM3s, Single wetAreaM2);
// K / 30, stored as a single before it meets V: with K = 12 a velocity of .4 is still allowed.
Single velocityLimitMps(Single stricklerK);
bool velocityTooHigh(Single stricklerK, Single meanVelocityMps);
// Symmetric: both sides slope alike; one side vertical: a wall of height H and one side that
// spans the whole difference B - b.
Single wetPerimeterM(ChannelShape shape, Single waterDepthM, Single bottomWidthM, Single topWidthM);
// Q = K x A x (A / P)^(2/3) x sqrt(S) solved for S, with the exponents 1.666 and 0.666.
Single slopeTimes1e5(Single wetAreaM2, Single wetPerimeterM, Single stricklerK, Single flowM3s);
// The slope in percent, rounded down to 0.001.
Single shownSlopePercent(Single slopeTimes1e5);
// The drop over the channel length in m, rounded down to 0.01.
Single shownDropM(Single slopeTimes1e5, Single channelLengthM);

}  // namespace hydro

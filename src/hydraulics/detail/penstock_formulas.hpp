// Sizing the penstock: the advised diameters, the accepted range, the friction head loss
// and the wall thickness of a steel pipe.
#pragma once

#include "platform/base/numbers.hpp"

namespace hydro {

// The diameter in dm that carries the flow (L/s = dm3/s) at 4 m/s: sqrt(4 Q / 125.6).
Single minDiameterDm(Single flowLps);
// The same at 1.5 m/s: sqrt(4 Q / 47.1).
Single maxDiameterDm(Single flowLps);
// An advised diameter as the screen shows it: floor(dm x 100) mm.
Single shownAdvisedDiameterMm(Single diameterDm);
// The accepted range of the chosen diameter: 85 x the smallest (not rounded) up to
// 115 x the largest rounded half to even.
Single lowestDiameterMm(Single minDiameterDm);
Integer highestDiameterMm(Single maxDiameterDm);
bool diameterAccepted(Single diameterMm, Single lowestMm, Integer highestMm);

// Manning-Strickler pipe friction, in m rounded down to 0.01:
// X = (Q / 1000)^2 x 1029.4 x L; Y = K^2 x (D / 1000)^5.33; floor(X / Y) / 100.
Single penstockHeadLoss(Single flowLps, Single lengthM, Single stricklerK, Single diameterMm);

// floor(D x H / 250) / 10 mm, D in mm and H in m.
Single wallThicknessMm(Single diameterMm, Single headM);
// The thickness with its 1.5 mm allowance.
Single wallThicknessTotalMm(Single wallThicknessMm);

}  // namespace hydro

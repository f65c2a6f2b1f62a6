// The numbers the program shares with its picture files: the capacity of each store, the
// length of the runner drawing of one compartment and the logo's check value.
// Written by tools/make_pictures.py together with data/*.vkt.
#pragma once

#include "platform/base/numbers.hpp"

namespace hydro {

// The largest record number of each kind that a store holds.
struct StoreCapacity {
  int lines, circles, arcs;
};

constexpr StoreCapacity kStoreACapacity{1758, 4, 145};
constexpr StoreCapacity kStoreBCapacity{310, 4, 10};
constexpr StoreCapacity kStoreCCapacity{80, 4, 12};
constexpr StoreCapacity kStoreDCapacity{640, 18, 13};
constexpr StoreCapacity kStoreECapacity{350, 24, 19};
constexpr StoreCapacity kStoreFCapacity{160, 8, 5};

// Line records 1 to this one of TU6 draw a runner of one compartment; the rest add the
// intermediate disc of a divided runner.
constexpr int kOneCompartmentLines = 137;

// The logo picture is the shipped one when the x2 field of this line record holds this value.
constexpr int kLogoCheckLine = 5;
constexpr Integer kExpectedLogoValue = 410;

}  // namespace hydro

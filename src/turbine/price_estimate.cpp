/*
 * Prices a sized turbine from fixed and size-dependent amounts of material, parts and labour. The
 * totals live in the design record itself: the rotor estimate fills them and stores its cost, then
 * the turbine estimate clears them and starts again. The turbine estimate relies on the hourly
 * rate and the rotor cost left by the rotor estimate, and the final deduction relies on the power
 * and price left by the turbine estimate. The sizing must already have set lengths, rotors,
 * spacers, compartments and operating point.
 */
#include "turbine/detail/price_estimate.hpp"

#include "turbine/detail/turbine_math.hpp"

namespace hydro {
namespace {

// The running totals of the estimate. Each call is one step: the single (or the whole
// number of hours) is stored after it.
struct Totals {
  DesignWork& d;

  void material(double amount) { d.materialCost = store(double(d.materialCost) + amount); }
  void parts(double amount) { d.partsCost = store(double(d.partsCost) + amount); }
  // The sum becomes a whole number at each call, so merging or splitting calls can change the
  // total hours.
  void hours(double amount) { d.labourHours = toInteger(double(d.labourHours) + amount); }
  // The hourly rate is left alone, because the turbine estimate uses the one set for the rotor.
  void reset() {
    d.labourHours = 0;
    d.materialCost = 0;
    d.partsCost = 0;
  }
  double labourCost() const { return double(d.labourHours) * double(d.hourlyRate); }
};

double width(const DesignWork& d) {
  return double(d.runnerWidthCm);
}
double runnerLengthCm(const DesignWork& d) {
  return double(d.runnerLengthMm) / 10;
}

}  // namespace

void estimateRotorCost(DesignWork& d) {
  const OperatingPoint& h = d.operatingPoint;
  Totals t{d};
  d.hourlyRate = 1250;
  t.reset();
  // Millimetres become centimetres, shared among the rotors: 238 mm with one rotor gives (238 +
  // 22) / 10 = 26 cm. The rotor count must not be zero; countRotors gives at least 1.
  d.rotorLengthCm = store((double(d.runnerLengthMm) + 22) / (10 * double(d.rotors)));
  for (int rotor = 1; rotor <= static_cast<int>(d.rotors); ++rotor) {
    // Short rotors are charged as 10 cm; only the first pass can change the length.
    if (d.rotorLengthCm <= 10) d.rotorLengthCm = 10;
    t.material((double(d.rotorLengthCm) + 2) * k(71.4));
    t.hours((double(d.rotorLengthCm) + 2) * k(0.249));
    t.hours((double(d.rotorLengthCm) + 2) * k(0.021));
    t.hours(k(0.75));
    t.hours(k(0.55));
    t.hours(k(0.5));
    t.hours(3 + k(0.075) * double(d.rotorLengthCm));
    t.hours(1);
    t.hours(k(0.75));
    t.parts(1500);
    t.hours(k(0.045) * double(d.rotorLengthCm));
    t.parts(5000);
  }
  // Spacers can be fractional: 2.3 adds about 23000.
  t.parts(double(d.spacers) * 10000);
  if (d.rotors == 2) t.parts(2000);
  if (d.rotors == 3) t.parts(4000);
  t.material(200);
  t.hours(k(1.5));
  if (d.rotors == 2) t.hours(2);
  if (d.rotors == 3) t.hours(4);
  t.parts(4500);
  t.material(100);
  t.hours(k(0.2));
  t.material(7500 + (runnerLengthCm(d) - 11) * 45);
  d.rotorCost = store(t.labourCost() + double(d.materialCost) + double(d.partsCost));
  // The factor is root(head) / 5, which is 1 at 25 m, so the cost does not jump there beyond the
  // rounding down to hundreds. At 36 m, 50000 becomes 6 * 50000 / 500 * 100 = 60000.
  if (h.grossHeadM > 25)
    d.rotorCost = store(intFloor(rootOf(double(h.grossHeadM)) * double(d.rotorCost) / 500) * 100);
  d.rotorPrice = store(intFloor(double(d.rotorCost) / 1000) * 1000 + 5000);
}

void estimateTurbinePrice(DesignWork& d, const TurbineSettings& s) {
  const OperatingPoint& h = d.operatingPoint;
  Totals t{d};
  t.reset();
  t.material(7300);
  t.parts(16033);
  t.hours(k(0.34));
  t.hours(k(0.83));
  t.hours(k(0.34));
  t.hours(k(0.34));
  t.hours(k(1.75));
  // Replaces the parts total instead of adding to it: the 16033 above is raised by 1.3 along with
  // the length share, while parts added later are not.
  d.partsCost = store((runnerLengthCm(d) * k(269.2857) + double(d.partsCost) + 4000) * k(1.3));
  t.hours(k(1.5));
  t.material(200);
  t.hours(4);
  t.hours(k(0.25));
  t.material(1590);
  t.parts(1450);
  // The first compartment is in the base amounts, so a single one adds nothing here.
  for (int extra = 2; extra <= d.compartments; ++extra) {
    t.material(2000);
    t.parts(5000);
    t.hours(5);
    if (h.netHeadM > 16) t.hours(2);
    t.material(2500);
    t.hours(5);
  }
  t.hours(6);
  t.hours(k(0.75));
  t.hours((width(d) / 3) * k(0.0375));
  // The loop runs at least once, whatever the compartment count.
  int compartments = d.compartments < 1 ? 1 : d.compartments;
  for (int c = 1; c <= compartments; ++c) {
    // Each compartment is charged its share of the width plus 3 cm: 99 cm in three gives 36 cm
    // each.
    t.material((width(d) / double(d.compartments) + 3) * k(60.60606));
    t.parts(3300);
    t.parts(2000);
    t.material(3000);
    t.parts(400);
    t.hours(3);
  }
  t.material(7000);
  t.parts(4350);
  t.hours(k(0.6));
  t.hours(k(0.7));
  t.material(7550);
  t.material(800);
  t.material(5000);
  t.material(1800);
  t.hours(k(2.5));
  t.parts(1500);
  t.hours(2);
  t.hours(k(0.5) + width(d) * k(0.0075));
  t.material(15 * width(d));
  t.material(double(toInteger((width(d) - 10) * 73 + 6500)));
  t.hours(k(1.5) + width(d) * k(0.0075));
  t.hours(k(0.5));
  t.parts(2500);
  t.material(300);
  t.parts(4000);
  t.material(200);
  t.hours(k(0.5) + width(d) * k(0.013));
  t.material(200);
  t.material(1200);
  t.material(800);
  t.hours(3);
  t.parts(5000);
  t.parts(4000);
  t.material(600);

  d.turbinePrice = store(t.labourCost() + double(d.materialCost) + double(d.partsCost));
  // Same scheme as for the rotor, with a factor close to 1 at 18 m: at 25 m, 200000 becomes
  // 235800.
  if (h.grossHeadM > 18)
    d.turbinePrice =
        store(intFloor(rootOf(double(h.grossHeadM)) * double(d.turbinePrice) / 424) * 100);
  // The rotors enter at their cost, not at their rounded price.
  d.turbinePrice = store(intFloor((double(d.turbinePrice) + double(d.rotorCost)) / 1000 *
                                  double(s.turbinePriceFactor)) *
                         1000);
  // Overwrites the power that computeTurbineFlow stored with factor 0.82; the deduction below
  // needs this lower figure.
  d.powerKw = store(double(h.netHeadM) * k(9.81) * double(d.turbineFlowLps) * k(0.75) / 1000);
}

void deductPowerShortfall(DesignWork& d) {
  // At 10 kW the shortfall is 2 kW and 9000 comes off; at 11.9 kW the 450 rounds down to nothing.
  d.powerShortfallKw = d.powerKw < 12 ? store(12 - double(d.powerKw)) : 0;
  // Small turbines are cheaper by whole thousands, taken off after the rounding.
  d.turbinePrice =
      store(double(d.turbinePrice) - intFloor(double(d.powerShortfallKw) * 4500 / 1000) * 1000);
}

void estimatePrice(DesignWork& design, const TurbineSettings& settings) {
  estimateRotorCost(design);
  estimateTurbinePrice(design, settings);
  deductPowerShortfall(design);
}

Single spareRotorPrice(const DesignWork& design) {
  return store(double(design.rotorPrice) + k(2000));
}

// Rounds down to a whole amount; the rate must not be zero.
Single turbinePriceEur(const DesignWork& design, const TurbineSettings& settings) {
  return store(intFloor(double(design.turbinePrice) / double(settings.eurRate)));
}

}  // namespace hydro

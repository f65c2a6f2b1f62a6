// The price block of the result screen: the price list's date, the turbine price in the local
// currency and in euros, the price conditions and the spare rotor price. Every run keeps it
// hidden (its flag stands at 1 from start-up); any other value of the flag shows it, between
// the speeds and the closing notes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogue/hydraulic_screen_rig.hpp"
#include "shell/screen_contexts.hpp"
#include "turbine/detail/turbine_result_screens.hpp"
#include "unit/turbine_fixture.hpp"

namespace hydro::test {
namespace {

std::string marker(Text text) {
  return "<" + std::to_string(static_cast<int>(text)) + ">";
}

// A design for 20 m and 100 l/s without a penstock, priced 403399 with a rotor of 12345, on
// the result screen with the given price display flag.
struct ResultScreen {
  explicit ResultScreen(Single priceDisplayFlag) : rig("") {
    SizedTurbine sized = sizeTurbine(site(20, 100));
    EXPECT_EQ(sized.refusal, TurbineRefusal::None);
    DesignWork& work = rig.session.turbine.work();
    work = sized.design;
    work.turbinePrice = 403399;
    work.rotorPrice = 12345;
    rig.session.turbineSettings.priceDisplayFlag = priceDisplayFlag;
    TurbineContext context = turbineContext(rig.session);
    next = showTurbineResult(context, rig.console);
  }

  // The row of the runaway speed, the last one before the price block.
  int speedRow() const {
    for (int row = 1; row <= kTextRows; ++row)
      if (rowOf(rig.screen, row).starts_with(marker(Text::RunawaySpeedLabel))) return row;
    ADD_FAILURE() << "no runaway speed on the result screen";
    return kTextRows;
  }

  // The rows between the runaway speed and the first closing note.
  std::vector<std::string> rowsBeforeTheClosingNote() const {
    std::vector<std::string> rows;
    for (int row = speedRow() + 1; row <= kTextRows; ++row) {
      std::string text = rowOf(rig.screen, row);
      if (text == marker(Text::ClosingNote1)) return rows;
      rows.push_back(text);
    }
    ADD_FAILURE() << "no closing note on the result screen";
    return rows;
  }

  ScreenRig rig;
  TurbineNext next = TurbineNext::MainMenu;
};

TEST(TurbinePriceBlock, ShowsForEveryFlagButOne) {
  // 403399 / 40.3399 is 10000.0 less a little: the floor is 9999; the spare rotor adds 2000.
  const std::vector<std::string> block = {
      "", marker(Text::PriceListLabel) + "2/2000",
      marker(Text::TurbinePriceLabel) + " 403399 " + marker(Text::CurrencyName) + "( 9999 EUR)",
      marker(Text::PriceConditionsNote),
      marker(Text::SpareRotorPriceLabel) + " 14345 " + marker(Text::CurrencyName)};
  struct Case {
    Single flag;
    bool shown;
  };
  for (const Case& c : {Case{1, false}, Case{0, true}, Case{2, true}}) {
    SCOPED_TRACE(c.flag);
    ResultScreen result(c.flag);
    EXPECT_EQ(result.next, TurbineNext::PrintQuestion);
    EXPECT_EQ(result.rowsBeforeTheClosingNote(), c.shown ? block : std::vector<std::string>{});
  }
}

TEST(TurbinePriceBlock, TheDateIsLightCyanAndThePricesWhite) {
  ResultScreen result(0);
  const Screen& s = result.rig.screen;
  int date = result.speedRow() + 2;
  expectPrinted(s, date, 1, marker(Text::PriceListLabel) + "2/2000",
                paletteIndex(Colour::LightCyan));
  expectPrinted(s, date + 1, 1, marker(Text::TurbinePriceLabel) + " 403399 ",
                paletteIndex(Colour::White));
  expectPrinted(s, date + 2, 1, marker(Text::PriceConditionsNote), paletteIndex(Colour::White));
  expectPrinted(s, date + 3, 1, marker(Text::SpareRotorPriceLabel) + " 14345 ",
                paletteIndex(Colour::White));
  expectPrinted(s, date + 4, 1, marker(Text::ClosingNote1), paletteIndex(Colour::LightRed));
}

}  // namespace
}  // namespace hydro::test

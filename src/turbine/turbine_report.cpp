/*
 * Puts a finished design into report lines and sends them to the printer with the drawings.
 * Numbers and texts are joined into single lines, which are collected in print order and handed
 * over as one list. The heads and the friction loss are those of the rated flow, worked out on a
 * copy of the penstock's values just before the lines are built. The design must already have its
 * part-load table and prices, because the report reads them from the record. Settings decide
 * whether the prices and the closing part appear.
 */
#include "turbine/turbine_report.hpp"

#include "platform/console/number_format.hpp"
#include "platform/console/print_zones.hpp"
#include "platform/printer/printer_channel.hpp"
#include "turbine/design_drawings.hpp"
#include "turbine/design_phases.hpp"
#include "turbine/letterhead.hpp"
#include "turbine/part_load_table.hpp"
#include "turbine/price_estimate.hpp"

namespace hydro {
namespace {

// One printer line being put together item by item, with the print zones of the console
// counted from the start of the line.
class PrinterLine {
 public:
  PrinterLine& operator<<(const std::string& text) {
    text_ += text;
    return *this;
  }
  PrinterLine& operator<<(const char* text) { return *this << std::string(text); }
  // Numbers become text at once, so the zone columns are counted on their printed width.
  PrinterLine& operator<<(Single value) { return *this << formatNumber(value); }
  PrinterLine& operator<<(Integer value) { return *this << formatNumber(value); }
  // The next zone start strictly after the current column (columns 1, 15, 29, ...).
  PrinterLine& zone() {
    // Columns count from 1, so the next one is the length plus one. After 10 characters that is
    // column 11, and 4 spaces lead to column 15; after 14 characters it is column 15 itself, and
    // 14 spaces lead on to 29.
    int column = static_cast<int>(text_.size()) + 1;
    text_.append(static_cast<std::size_t>(nextZoneColumn(column) - column), ' ');
    return *this;
  }
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

class Report {
 public:
  void line(const PrinterLine& l) { lines_.push_back(l.text()); }
  void line(const std::string& text) { lines_.push_back(text); }
  void empty(int count = 1) {
    for (int i = 0; i < count; ++i) lines_.emplace_back();
  }
  // Moves the lines out instead of copying them, so this is the last call on a report.
  std::vector<std::string> take() { return std::move(lines_); }

 private:
  std::vector<std::string> lines_;
};

// The penstock's values with the operating point of the rated flow, as the report prints them.
HydraulicValues atRatedFlow(const TurbineDesign& design, const HydraulicValues& penstock) {
  // Works on a copy: the caller's hydraulic values keep their own operating point, and only the
  // report sees the rated one.
  HydraulicValues values = penstock;
  const OperatingPoint point = ratedOperatingPoint(design, penstock);
  values.grossHeadM = point.grossHeadM;
  values.designFlowLps = point.flowLps;
  values.frictionLossM = point.frictionLossM;
  values.netHeadM = point.netHeadM;
  return values;
}

}  // namespace

// Only builds text and changes nothing it is given. The hydraulic values must already hold the
// rated flow's operating point, since the friction loss printed from them stands beside the
// design's rated flow.
std::vector<std::string> turbineReportLines(const TurbineDesign& design,
                                            const HydraulicValues& hydraulics,
                                            const TurbineSettings& settings,
                                            const std::string& priceListDate,
                                            const TextSlots& texts,
                                            const std::array<std::string, 12>& letterhead) {
  Report r;
  r.empty(2);
  r.line(texts[Text::TurbineTitle]);
  r.line("                 *******************************************");
  r.empty();
  r.line(PrinterLine() << texts[Text::GrossHeadQuestion] << hydraulics.grossHeadM);
  r.line(PrinterLine() << texts[Text::FlowQuestion] << design.ratedFlowLps);

  // Without losses the whole penstock block is left out, and the net head is still printed under
  // the turbine's name.
  if (hydraulics.penstockStatus != PenstockStatus::NoLosses) {
    r.empty();
    r.line(PrinterLine() << texts[Text::PenstockDiameterLabel] << hydraulics.penstockDiameterMm
                         << " mm");
    r.line(PrinterLine() << hydraulics.penstockLengthM << " M   ");
    r.line(PrinterLine() << texts[Text::PipeStricklerHeading] << hydraulics.penstockStricklerK);
    r.empty();
    r.line(PrinterLine() << texts[Text::FrictionLossLabel] << design.ratedFlowLps
                         << "l/s. =" << hydraulics.frictionLossM << "m");
    r.line(texts[Text::NetHeadNote]);
    r.empty(2);
  }

  r.empty();
  r.line(" TURBINE " + design.modelName);
  r.line("----------------------------");
  r.empty();
  r.line(PrinterLine() << texts[Text::RunnerLengthLabel] << design.runnerLengthMm << "mm");
  r.line(PrinterLine() << texts[Text::NetHeadLabel] << hydraulics.netHeadM << "M");
  r.empty();

  for (int n : partLoadRowsFor(design.minFlowDivisor)) {
    // The row number is itself the index into the table, so a divided runner goes from row 3
    // straight to row 6.
    const PartLoadRow& row = design.rows[static_cast<std::size_t>(n)];
    PrinterLine l;
    l << texts[Text::PartLoadFlowLabel] << row.flowLps << "L/Sec. =" << row.shaftKw << "kW  ";
    // The jump to the next zone lines up the electric figures of rows whose first part ends in the
    // same zone, though their numbers differ in length.
    l.zone();
    l << texts[Text::PartLoadElectricLabel] << row.electricKw << texts[Text::PartLoadElectricUnit]
      << "H=" << row.netHeadM;
    r.line(l);
  }

  r.empty(2);
  // The head beside the rated speed comes from row 2, which divided and undivided tables both
  // fill.
  r.line(PrinterLine() << texts[Text::RatedSpeedLabel] << design.ratedSpeedRpm
                       << " RPM. (+ - 10%)  "
                       << " sous:" << design.rows[2].netHeadM << "M");
  r.line(PrinterLine() << texts[Text::RunawaySpeedLabel] << design.runawaySpeedRpm << "RPM.");
  r.empty(3);

  if (settings.priceDisplayFlag != 1) {
    r.line(texts[Text::PriceListLabel] + priceListDate);
    r.line(texts[Text::PriceConditionsNote]);
    r.empty();
    r.line(PrinterLine() << texts[Text::TurbinePriceLabel] << design.turbinePrice
                         << texts[Text::CurrencyName]);
    // The euro price and the spare rotor price below are worked out here from the record, while
    // the turbine price above is stored in it.
    r.line(PrinterLine() << texts[Text::EuroPriceLabel] << turbinePriceEur(design, settings)
                         << "EUR");
    r.line(PrinterLine() << texts[Text::SpareRotorPriceLabel] << spareRotorPrice(design)
                         << texts[Text::CurrencyName]);
  }

  if (settings.expertMode != 1) {
    r.line(texts[Text::ClosingNote1]);
    r.line(texts[Text::ClosingNote2]);
    r.empty(2);
    // All twelve letterhead lines are written, empty ones included, so this part has the same
    // number of lines for every supplier.
    for (const std::string& l : letterhead) r.line(l);
    r.empty(2);
  }
  return r.take();
}

void printTurbineReport(TurbineContext& context) {
  // The lines are built now, but the drawings come from a function the job carries. It holds the
  // context by reference, so it may be called only while the context exists.
  PrintJob job{
      context.turbine.modelName,
      turbineReportLines(context.turbine, atRatedFlow(context.turbine, context.hydraulics.shared),
                         context.settings, context.priceListDate, context.texts,
                         letterheadLines(context.maker)),
      [&context] {
        return printedDrawings(context.pictures, context.turbine,
                               context.texts[Text::DrawingTitle]);
      }};
  printOnFirstChannel(context.services.ports, job);
}

}  // namespace hydro

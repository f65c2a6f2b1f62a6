/*
 * Turns a finished design into the printed report and the job that carries it. turbineReportLines
 * builds the text from the design record alone, without calculating anything again, and the
 * settings decide which closing blocks appear. turbineReportJob joins those lines with the
 * letterhead, the document details and callbacks for the drawings and chart pages.
 * printTurbineReport does this for the dialogue's design and sends the job to the first printer
 * channel.
 */
#include "turbine/turbine_report.hpp"

#include "platform/console/number_format.hpp"
#include "platform/console/print_zones.hpp"
#include "platform/printer/printer_channel.hpp"
#include "turbine/design_drawings.hpp"
#include "turbine/letterhead.hpp"

namespace hydro {
namespace {

// One printer line being put together item by item, with the print zones of the console
// counted from the start of the line.
class PrinterLine {
 public:
  // Returns the line itself, so items can be chained even on a temporary PrinterLine; the other
  // overloads turn their value into text and end up here.
  PrinterLine& operator<<(const std::string& text) {
    text_ += text;
    return *this;
  }
  PrinterLine& operator<<(const char* text) { return *this << std::string(text); }
  PrinterLine& operator<<(Single value) { return *this << formatNumber(value); }
  PrinterLine& operator<<(Integer value) { return *this << formatNumber(value); }
  // The next zone start strictly after the current column (columns 1, 15, 29, ...).
  PrinterLine& zone() {
    // The column is one past the text so far. With 20 characters it is 21, the next zone starts at
    // 29, and 8 blanks are added; with 14 characters the column is 15, itself a zone start, so 14
    // blanks lead on to 29.
    int column = static_cast<int>(text_.size()) + 1;
    text_.append(static_cast<std::size_t>(nextZoneColumn(column) - column), ' ');
    return *this;
  }
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

// A document's language and its word for a page.
const InEachLanguage kPageWord{"page", "page", "p\xA0gina"};

// Cuts blanks at both ends and keeps those inside: "  Head: " has its first other character at 2
// and its last at 6, so 5 characters remain. A text of blanks alone is caught first, as substr
// would throw on npos.
std::string withoutEndBlanks(const std::string& text) {
  std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') + 1 - first);
}

class Report {
 public:
  void line(const PrinterLine& l) { lines_.push_back(l.text()); }
  void line(const std::string& text) { lines_.push_back(text); }
  void empty(int count = 1) {
    for (int i = 0; i < count; ++i) lines_.emplace_back();
  }
  // Moves the lines out, so it is the last call on a report.
  std::vector<std::string> take() { return std::move(lines_); }

 private:
  std::vector<std::string> lines_;
};

}  // namespace

// The lines come in printing order. The penstock block appears only when the design was made with
// a penstock, and the price and closing blocks depend on the settings.
std::vector<std::string> turbineReportLines(const TurbineDesign& design,
                                            const TurbineSettings& settings, const TextSlots& texts,
                                            const std::array<std::string, 12>& letterhead) {
  const TurbineSizing& turbine = design.turbine;
  const OperatingPoint& rated = design.ratedPoint;
  Report r;
  r.empty(2);
  r.line(texts[Text::TurbineTitle]);
  r.line("                 *******************************************");
  r.empty();
  // The prompts' own texts serve as labels here and in the document's subject, so rewording a
  // question also changes the report.
  r.line(PrinterLine() << texts[Text::GrossHeadQuestion] << rated.grossHeadM);
  r.line(PrinterLine() << texts[Text::FlowQuestion] << turbine.ratedFlowLps);

  if (const std::optional<Penstock>& penstock = design.inputs.penstock) {
    r.empty();
    r.line(PrinterLine() << texts[Text::PenstockDiameterLabel] << penstock->diameterMm << " mm");
    r.line(PrinterLine() << penstock->lengthM << " M   ");
    r.line(PrinterLine() << texts[Text::PipeStricklerHeading] << penstock->stricklerK);
    r.empty();
    r.line(PrinterLine() << texts[Text::FrictionLossLabel] << turbine.ratedFlowLps
                         << "l/s. =" << rated.frictionLossM << "m");
    r.line(texts[Text::NetHeadNote]);
    r.empty(2);
  }

  r.empty();
  r.line(" TURBINE " + turbine.modelName);
  r.line("----------------------------");
  r.empty();
  r.line(PrinterLine() << texts[Text::RunnerLengthLabel] << turbine.runnerLengthMm << "mm");
  r.line(PrinterLine() << texts[Text::NetHeadLabel] << rated.netHeadM << "M");
  r.empty();

  // One printer line per row, in the table's order. The zone step starts the electric figures at a
  // print zone, which lines the rows up as long as their first halves end within the same zone.
  for (const PartLoadRow& row : design.partLoadRows) {
    PrinterLine l;
    l << texts[Text::PartLoadFlowLabel] << row.flowLps << "L/Sec. =" << row.shaftKw << "kW  ";
    l.zone();
    l << texts[Text::PartLoadElectricLabel] << row.electricKw << texts[Text::PartLoadElectricUnit]
      << "H=" << row.netHeadM;
    r.line(l);
  }

  r.empty(2);
  // The head shown beside the speed is that of row 2, a number both the undivided and the divided
  // table have; a design without it ends the report with a RuntimeFault.
  r.line(PrinterLine() << texts[Text::RatedSpeedLabel] << turbine.ratedSpeedRpm
                       << " RPM. (+ - 10%)  "
                       << " sous:" << partLoadRow(design, 2).netHeadM << "M");
  r.line(PrinterLine() << texts[Text::RunawaySpeedLabel] << turbine.runawaySpeedRpm << "RPM.");
  r.empty(3);

  // Only the value 1 hides the prices; any other setting prints them.
  if (settings.priceDisplayFlag != 1) {
    r.line(texts[Text::PriceListLabel] + kPriceListDate);
    r.line(texts[Text::PriceConditionsNote]);
    r.empty();
    r.line(PrinterLine() << texts[Text::TurbinePriceLabel] << design.price.turbinePrice
                         << texts[Text::CurrencyName]);
    r.line(PrinterLine() << texts[Text::EuroPriceLabel] << design.price.turbinePriceEur << "EUR");
    r.line(PrinterLine() << texts[Text::SpareRotorPriceLabel] << design.price.spareRotorPrice
                         << texts[Text::CurrencyName]);
  }

  // Expert mode leaves out the closing notes and the letterhead together.
  if (settings.expertMode != 1) {
    r.line(texts[Text::ClosingNote1]);
    r.line(texts[Text::ClosingNote2]);
    r.empty(2);
    for (const std::string& l : letterhead) r.line(l);
    r.empty(2);
  }
  return r.take();
}

// The labels lose their end blanks and the numbers follow them directly, so the subject has no
// separator of its own between label and figure.
DocumentInfo reportDocumentInfo(const TurbineDesign& design, const TextSlots& texts,
                                Language language) {
  DocumentInfo info;
  info.subject = withoutEndBlanks(texts[Text::GrossHeadQuestion]) +
                 numberAsText(design.ratedPoint.grossHeadM) + ", " +
                 withoutEndBlanks(texts[Text::FlowQuestion]) +
                 numberAsText(design.turbine.ratedFlowLps);
  info.keywords = withoutEndBlanks(texts[Text::DrawingTitle]) + ", " + design.turbine.modelName;
  info.language = kLanguageTag.in(language);
  info.pageWord = kPageWord.in(language);
  return info;
}

// The drawing callback holds its own copy of the design, so it may run after the caller's design
// is gone. The pictures, files and texts are held only by pointer or reference.
PrintJob turbineReportJob(const TurbineDesign& design, const ReportRun& run,
                          std::function<std::vector<ChartPage>()> chartPages) {
  PrintJob job{design.turbine.modelName,
               turbineReportLines(design, run.settings, run.texts, letterheadLines(run.maker)),
               [design, pictures = run.pictures, &files = run.files, &texts = run.texts] {
                 const PictureSet unloaded;
                 return printedDrawings(pictures ? *pictures : unloaded, files, design, texts);
               },
               reportDocumentInfo(design, run.texts, run.language), std::move(chartPages)};
  return job;
}

void printTurbineReport(TurbineContext& context) {
  if (!context.turbine.design) return;  // the print question follows a design's result screen
  const TurbineDesign& design = *context.turbine.design;
  const ReportRun run{context.settings, context.texts,          context.language,
                      context.maker,    context.services.files, &context.pictures};
  // Stays empty when the run gave no chart pages, and the job then receives an empty function.
  // Otherwise the callback refers to the context and to the design inside it, so that design must
  // not be reset before the job has used it.
  std::function<std::vector<ChartPage>()> chartPages;
  if (context.reportChartPages)
    chartPages = [&context, &design] { return context.reportChartPages(design, context.language); };
  printOnFirstChannel(context.services.ports, turbineReportJob(design, run, chartPages));
}

}  // namespace hydro

// The design sheet of a turbine designed outside the dialogue (the calc command): the report's
// pages as the printer receives them, the drawings page and the performance page, in one PDF
// document for the PDF sink.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "plant/penstock_study.hpp"
#include "platform/files/data_files.hpp"
#include "platform/printer/print_job.hpp"
#include "sheet/penstock_page.hpp"
#include "sheet/performance_page.hpp"
#include "sheet/plant_page.hpp"
#include "texts/language.hpp"
#include "texts/text_slots.hpp"
#include "turbine/turbine_calculation.hpp"

namespace hydro {

// What a sheet is made of: the design's inputs and result, its energy over a record where
// there is one, the plant it is part of where the case is a plant, its penstock where it has
// one, and the penstock study it was chosen by.
struct DesignSheetCase {
  TurbineInputs inputs;
  TurbineResult result;
  std::optional<SheetEnergy> energy;
  std::optional<SheetPlant> plant = std::nullopt;
  std::optional<SheetPenstock> penstock = std::nullopt;
  std::shared_ptr<const PenstockStudy> penstockStudy = nullptr;
};

// The report's price-list date on a sheet, as the dialogue's start value gives it.
inline constexpr const char* kSheetPriceListDate = "2/2000";

// The report's lines of the sheet, as the printer receives them (code page 437).
std::vector<std::string> designSheetLines(const DesignSheetCase& sheet, const TextSlots& texts,
                                          const std::string& priceListDate);

// The job of the sheet: the texts of the language and the pictures read from the data files,
// which must outlive the job.
PrintJob designSheetJob(const DesignSheetCase& sheet, const TextSlots& texts, Language language,
                        const DataFiles& files, const std::string& priceListDate);

}  // namespace hydro

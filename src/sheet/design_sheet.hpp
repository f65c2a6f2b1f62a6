// The design sheet of a turbine designed outside the dialogue (the calc command): the report's
// pages as the printer receives them, the drawings page and the performance page, in one PDF
// document for the PDF sink.
#pragma once

#include <optional>
#include <string>

#include "platform/files/data_files.hpp"
#include "platform/printer/print_job.hpp"
#include "sheet/performance_page.hpp"
#include "texts/language.hpp"
#include "texts/text_slots.hpp"
#include "turbine/turbine_calculation.hpp"

namespace hydro {

// The job of the sheet: the texts of the language, the pictures read from the data files, and
// the energy over a record where there is one. `priceListDate` is the report's price-list date.
PrintJob designSheetJob(const TurbineInputs& inputs, const TurbineResult& result,
                        const std::optional<SheetEnergy>& energy, const TextSlots& texts,
                        Language language, const DataFiles& files,
                        const std::string& priceListDate);

}  // namespace hydro

// The words of the performance page in the three languages (UTF-8). The page is paper only, so
// they are fixed lines that follow the run's language rather than lines of the text file.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "texts/language.hpp"

namespace hydro::sheet {

// The blank-separated words of a list such as the months, one by one (without a string stream,
// which the browser edition keeps out of what it links).
inline std::vector<std::string> wordsOf(std::string_view words) {
  // The words are copies, so the result may outlive the view it was cut from. An empty or
  // all-blank list gives an empty vector, because the loop never starts.
  std::vector<std::string> found;
  // For "Jan Feb" the first word runs from 0 to 3 and the second from 4 to 7; the search from 7
  // finds nothing and the loop ends.
  for (std::size_t from = words.find_first_not_of(' '); from != std::string_view::npos;) {
    // No blank follows the last word, so find gives npos, the largest size_t, and the minimum
    // turns it into the end of the list. A byte search for a blank cannot cut an accented letter,
    // whose UTF-8 bytes are all above 0x7F.
    const std::size_t end = std::min(words.find(' ', from), words.size());
    found.emplace_back(words.substr(from, end - from));
    // Skips the whole run of blanks, so two blanks in a row make no empty word. A name with a
    // blank inside it would become two words and shift those after it.
    from = words.find_first_not_of(' ', end);
  }
  return found;
}

// The order is French, English, Spanish, here and in the constants below. The compiler cannot tell
// one language's string from another's, so a swap would show only on paper.
inline constexpr InEachLanguage kPageTitle{"Performances de la turbine", "Turbine performance",
                                           "Prestaciones de la turbina"};

inline constexpr InEachLanguage kPartLoadTitle{
    "Fonctionnement à charge partielle", "Part-load operation", "Funcionamiento a carga parcial"};
// The unit is part of the text, so the plotted values must already be in l/s: 0.25 m³/s stands at
// 250.
inline constexpr InEachLanguage kTurbineFlowAxis{"Débit turbiné (l/s)", "Turbine flow (l/s)",
                                                 "Caudal turbinado (l/s)"};
inline constexpr InEachLanguage kElectricPowerAxis{
    "Puissance électrique (kW)", "Electric power (kW)", "Potencia eléctrica (kW)"};
// A percentage, so a ratio of 0.72 has to be plotted as 72.
inline constexpr InEachLanguage kEfficiencyAxis{
    "Rendement eau-fil (%)", "Water-to-wire efficiency (%)", "Rendimiento agua-red (%)"};
// The name tells the reader that the points are rows of a table, so it fits only points taken from
// those rows.
inline constexpr InEachLanguage kElectricPowerSeries{"Puissance électrique (lignes du tableau)",
                                                     "Electric power (table rows)",
                                                     "Potencia eléctrica (filas de la tabla)"};
inline constexpr InEachLanguage kEfficiencySeries{"Rendement eau-fil", "Water-to-wire efficiency",
                                                  "Rendimiento agua-red"};

inline constexpr InEachLanguage kDurationTitle{"Courbe des débits classés", "Flow-duration curve",
                                               "Curva de caudales clasificados"};
// The share of time in which the river carries more than a given flow. Low flows are exceeded most
// often, so the curve falls from left to right.
inline constexpr InEachLanguage kExceedanceAxis{
    "Temps de dépassement (%)", "Time the flow is exceeded (%)", "Tiempo en que se supera (%)"};
inline constexpr InEachLanguage kRiverFlowAxis{"Débit de la rivière (l/s)", "River flow (l/s)",
                                               "Caudal del río (l/s)"};
inline constexpr InEachLanguage kRiverFlowSeries{"Débit de la rivière", "River flow",
                                                 "Caudal del río"};
inline constexpr InEachLanguage kWorkingRange{"Plage de fonctionnement de la turbine",
                                              "Turbine working range",
                                              "Rango de funcionamiento de la turbina"};
// The option --residual-flow-lps takes this flow in l/s, the unit of the river flow axis.
inline constexpr InEachLanguage kResidualFlow{"Débit réservé", "Residual flow", "Caudal ecológico"};
inline constexpr InEachLanguage kFullLoad{"Pleine charge", "Full load", "Plena carga"};

inline constexpr InEachLanguage kMonthlyTitle{"Énergie moyenne par mois", "Mean energy by month",
                                              "Energía media por mes"};
inline constexpr InEachLanguage kEnergyAxis{"Énergie (kWh)", "Energy (kWh)", "Energía (kWh)"};
// Twelve names, separated by blanks.
inline constexpr InEachLanguage kMonths{
    "janv. févr. mars avr. mai juin juil. août sept. oct. nov. déc.",
    "Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec",
    "ene. feb. mar. abr. may. jun. jul. ago. sep. oct. nov. dic."};

inline constexpr InEachLanguage kTableTitle{"Énergie annuelle", "Annual energy", "Energía anual"};
inline constexpr InEachLanguage kRecordRow{"Relevé de débits", "Flow record",
                                           "Registro de caudales"};
// Counts days that have a flow, not calendar days: 365 dates of which 5 have no flow make 360.
inline constexpr InEachLanguage kPeriodRow{
    "Période (jours avec un débit)", "Period (days with a flow)", "Periodo (días con caudal)"};
inline constexpr InEachLanguage kPointsRow{"Points de la courbe des débits classés",
                                           "Points of the flow-duration table",
                                           "Puntos de la curva de caudales"};
inline constexpr InEachLanguage kDowntimeRow{"Indisponibilité", "Downtime", "Indisponibilidad"};
inline constexpr InEachLanguage kAnnualEnergyRow{"Énergie annuelle moyenne", "Mean annual energy",
                                                 "Energía anual media"};
// The Spanish differs from the constant of the same name in hydro::words, which says "Factor de
// capacidad"; replacing one by the other changes the printed page.
inline constexpr InEachLanguage kCapacityFactorRow{"Facteur de charge", "Capacity factor",
                                                   "Factor de planta"};
inline constexpr InEachLanguage kFullLoadHoursRow{"Heures à pleine charge", "Full-load hours",
                                                  "Horas a plena carga"};
inline constexpr InEachLanguage kRunningRow{"Temps de marche", "Running time", "Tiempo en marcha"};
// A share of water, not of time: a turbine may run the whole year and still take only part of the
// river's volume.
inline constexpr InEachLanguage kVolumeRow{"Part du volume de la rivière turbinée",
                                           "Share of the river's volume turbined",
                                           "Parte del volumen del río turbinada"};
inline constexpr InEachLanguage kRevenueRow{"Recette annuelle", "Yearly revenue", "Ingreso anual"};
inline constexpr InEachLanguage kPaybackRow{"Retour du prix de la turbine",
                                            "Payback of the turbine price",
                                            "Retorno del precio de la turbina"};
// The price is set against the energy of one year, not of the turbine's whole life: 50000 EUR for
// 400000 kWh a year is 0.125 EUR per kWh.
inline constexpr InEachLanguage kPricePerKwhRow{"Prix de la turbine par kWh annuel",
                                                "Turbine price per annual kWh",
                                                "Precio de la turbina por kWh anual"};
inline constexpr InEachLanguage kYears{"ans", "years", "años"};

}  // namespace hydro::sheet

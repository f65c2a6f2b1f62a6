/*
 * Turns the key of a calculation's input or result into what a person reads: a label, a unit, the
 * names of list items, a rounded number or the words of a coded value. Three constant tables hold
 * the data: labels by key and place, rounding by key, and value words by key and code. A lookup
 * goes through entryOf or shownOf to find a row, and wordsIn then turns the row's words into a
 * string for the language. The methods that return everything, all() and codeWords(), walk their
 * table row by row instead of looking keys up. An object holds only a reference to the texts and a
 * language, and its methods change neither, so calls may come in any order.
 */
#include "texts/figure_words.hpp"

#include <cstdio>
#include <variant>

#include "texts/figure_names.hpp"
#include "texts/message_text.hpp"
#include "texts/plant_names.hpp"
#include "texts/refusal_words.hpp"

namespace hydro {
namespace {

using W = InEachLanguage;

// Scales a share of 1 to a percentage just before printing: a stored 0.25 is shown as 25. Only
// rows of kShown marked as a share are multiplied by it.
constexpr double kPercentOfShare = 100;

// A label's words or unit: the same in every language, a line of the text file, or words in
// each language.
using Words = std::variant<std::string_view, Text, InEachLanguage>;

// The place a table row is written for. It adds Any to the two values of FigurePlace, so that one
// row can serve a key in both places; callers of FigureWords never see Any, since all() reports it
// as no place.
enum class Place { Any, Inputs, Results };

// One row of the label table. The rows fill these fields by position, so changing the order of the
// fields changes what each row means. A row that names a place must also give a unit before it,
// which is why such rows write kNoUnit when they have none.
struct LabelEntry {
  // Compared exactly, case included. It is a view, so it must point at text that lives as long as
  // the table, as the string literals of the rows do.
  std::string_view key;
  Words words;
  // Resolved just like the words, so a unit may be a fixed symbol such as "kW", a line of the text
  // file such as the currency name, or words in each language. The default is an empty fixed
  // string, which label() takes as a figure without a unit.
  Words unit = std::string_view{};
  // Left at Any, the row answers for inputs and results alike, unless the key also has a row for
  // the place asked about.
  Place place = Place::Any;
  // A pointer, not a copy, so the object it points at must outlive the table. Null means that the
  // key has no item names; only the monthly energy row sets it, to the months.
  const InEachLanguage* items = nullptr;  // the names of a list's items, separated by blanks
};

// A label whose words carry their unit.
constexpr std::string_view kNoUnit = "";

// Named once because several rows share it: the runner width as an input, and the two width keys
// of the width study. A change of wording here reaches them all, but not the result row of
// runnerWidthCm, which has its own words.
const InEachLanguage kRunnerWidth{"Largeur de roue", "Runner width", "Ancho de rodete"};

// Every key of the calculations' inputs and results, by calculation; a key that means the same
// wherever it stands is listed once.
const LabelEntry kLabels[] = {
    // A case's own identifier, in every calculation.
    {"id", W{"Identifiant", "Identifier", "Identificador"}},
    // The weir.
    {"weirCrestLengthM", W{"Longueur de crête L", "Crest length L", "Longitud de cresta L"}, "m"},
    {"weirHeadM", W{"Charge H sur la crête", "Head H over the crest", "Carga H sobre la cresta"},
     "m"},
    {"weirFlowLps",
     W{"Débit sur le déversoir Q, non arrondi", "Flow over the weir Q, unrounded",
       "Caudal sobre el vertedero Q, sin redondear"},
     "l/s"},
    {"shownWeirFlowLps", Text::WeirFlowLabel, "l/s"},
    // The channel.
    {"channelStricklerK", Text::StricklerQuestion},
    {"channelFlowLps", Text::FlowQuestion},
    {"channelLengthM", Text::ChannelLengthQuestion},
    {"waterDepthM", W{"Hauteur d'eau H", "Water depth H", "Calado H"}, "m"},
    {"bottomWidthM", W{"Largeur au fond b", "Bottom width b", "Ancho de fondo b"}, "m"},
    {"topWidthM", W{"Largeur au miroir B", "Width B at the water surface", "Ancho superficial B"},
     "m"},
    {"channelShape", W{"Forme de la section", "Shape of the section", "Forma de la sección"}},
    {"guideVelocityDmps", W{"Vitesse guide", "Guide velocity", "Velocidad guía"}, "dm/s"},
    {"estimatedAreaM2", Text::SuggestedAreaLabel, "m²"},
    {"channelFlowM3s", W{"Débit du canal", "Channel flow", "Caudal del canal"}, "m³/s"},
    {"wetAreaM2", Text::WetAreaLabel, "m²"},
    {"meanVelocityMps", Text::MeanVelocityLabel, "m/s"},
    {"velocityLimitMps",
     W{"Vitesse admise K/30", "Velocity limit K/30", "Velocidad admisible K/30"}, "m/s"},
    {"wetPerimeterM", W{"Périmètre mouillé", "Wetted perimeter", "Perímetro mojado"}, "m"},
    {"slopeTimes1e5",
     W{"Pente du radier × 100 000", "Bed slope × 100 000", "Pendiente de solera × 100 000"}},
    {"slopePercent", Text::BedSlopeLabel, "%"},
    {"headLossM", Text::ChannelDropLabel, "m"},
    // The penstock.
    {"designFlowLps", Text::FlowQuestion},
    {"grossHeadM", Text::GrossHeadQuestion},
    {"penstockDiameterMm", Text::DiameterQuestion},
    {"penstockLengthM", Text::PenstockLengthQuestion},
    {"penstockStricklerK", Text::StricklerQuestion},
    {"minDiameterDm",
     W{"Diamètre minimal conseillé, non arrondi", "Minimum advised diameter, unrounded",
       "Diámetro mínimo aconsejado, sin redondear"},
     "dm"},
    {"maxDiameterDm",
     W{"Diamètre maximal conseillé, non arrondi", "Maximum advised diameter, unrounded",
       "Diámetro máximo aconsejado, sin redondear"},
     "dm"},
    {"minAdvisedDiameterMm", Text::MinDiameterLabel, "mm"},
    {"maxAdvisedDiameterMm", Text::MaxDiameterLabel, "mm"},
    {"lowestDiameterMm",
     W{"Plus petit diamètre accepté", "Smallest diameter accepted", "Diámetro menor aceptado"},
     "mm"},
    {"highestDiameterMm",
     W{"Plus grand diamètre accepté", "Largest diameter accepted", "Diámetro mayor aceptado"},
     "mm"},
    {"frictionLossM", words::kFrictionLossRow, "m"},
    {"netHeadM", Text::NetHeadLabel, "m"},
    {"wallThicknessMm", words::kWallRow, "mm"},
    {"wallThicknessTotalMm", Text::WallThicknessLabel, "mm"},
    {"steelKg", words::kSteelRow, "kg"},
    {"gateClosingTimeS", words::kClosingTimeRow, "s"},
    {"allowableStressMpa", words::kAllowableStressRow, "MPa"},
    {"surge", words::kSurgeTitle},
    {"velocityMps", words::kVelocityRow, "m/s"},
    {"waveSpeedMps", words::kWaveSpeedRow, "m/s"},
    {"criticalTimeS", words::kCriticalTimeRow, "s"},
    {"surgeHeadM", words::kSurgeHeadRow, "m"},
    {"highestHeadM", words::kHighestHeadRow, "m"},
    {"hoopStressMpa", words::kHoopStressRow, "MPa"},
    {"stressHolds", words::kStressHoldsRow},
    {"shortestClosingTimeS", words::kShortestClosingRow, "s"},
    {"warnings", words::kWarningsTitle},
    // The turbine.
    {"runnerWidthCm", kRunnerWidth, "cm", Place::Inputs},
    {"runnerWidthCm", W{"Largeur de roue retenue", "Runner width used", "Ancho de rodete adoptado"},
     "cm", Place::Results},
    {"dividedRunner", W{"Roue divisée en deux sections", "Runner divided into two sections",
                        "Rodete dividido en dos secciones"}},
    {"penstock", W{"Conduite forcée", "Penstock", "Tubería forzada"}, kNoUnit, Place::Inputs},
    {"penstock", W{"Conduite forcée calculée", "Penstock as computed", "Tubería forzada calculada"},
     kNoUnit, Place::Results},
    {"modelName", Text::DesignationLabel},
    {"proposedWidthCm", Text::ProposedWidthLabel, "cm"},
    {"dividedQuestionAsked", W{"Question de la roue divisée posée", "Divided-runner question asked",
                               "Pregunta del rodete dividido formulada"}},
    {"minFlowDivisor",
     W{"Diviseur du débit minimal", "Smallest-flow divisor", "Divisor del caudal mínimo"}},
    {"turbineFlowLps", Text::TurbineFlowLabel, "l/s"},
    {"ratedFlowLps", W{"Débit nominal", "Rated flow", "Caudal nominal"}, "l/s"},
    {"minFlowLps", Text::SmallestFlowLabel, "l/s"},
    {"runnerSpeedRpm", W{"Vitesse de la roue", "Runner speed", "Velocidad del rodete"},
     words::kRevolutionsPerMinute},
    {"ratedSpeedRpm", Text::RatedSpeedLabel, words::kRevolutionsPerMinute},
    {"runawaySpeedRpm", Text::RunawaySpeedLabel, words::kRevolutionsPerMinute},
    {"kwPerRpm", W{"10 × kW par tr/min", "10 × kW per rpm", "10 × kW por rpm"}},
    {"minShaftDiameterMm",
     W{"Diamètre minimal de l'arbre", "Smallest shaft diameter", "Diámetro mínimo del eje"}, "mm"},
    {"torqueClass", W{"Classe de couple", "Torque class", "Clase de par"}},
    {"compartments", W{"Compartiments", "Compartments", "Compartimentos"}},
    {"runnerLengthMm", Text::RunnerLengthLabel, "mm"},
    {"spans", W{"Nombre de portées", "Spans", "Número de vanos"}},
    {"bladeBending", W{"Flexion des aubes", "Blade bending", "Flexión de los álabes"}},
    {"rotors", W{"Nombre de rotors", "Rotors", "Número de rotores"}},
    {"spacers", W{"Nombre d'entretoises", "Spacers", "Número de separadores"}},
    {"gateTorqueNm",
     W{"Couple de commande de la vanne", "Gate operating torque",
       "Par de maniobra de la compuerta"},
     "N·m"},
    {"operatingPoint", W{"Point de fonctionnement", "Operating point", "Punto de funcionamiento"}},
    {"ratedPoint", W{"Point nominal", "Rated point", "Punto nominal"}},
    {"flowLps", W{"Débit", "Flow", "Caudal"}, "l/s"},
    {"partLoadRows", words::kPartLoadTitle},
    {"shaftKw", W{"Puissance à l'arbre", "Shaft power", "Potencia en el eje"}, "kW"},
    {"electricKw", words::kElectricPowerAxis},
    {"turbinePrice", Text::TurbinePriceLabel, Text::CurrencyName},
    {"turbinePriceEur", Text::EuroPriceLabel, "EUR"},
    {"rotorPrice", W{"Prix d'un rotor", "Rotor price", "Precio de un rotor"}, Text::CurrencyName},
    {"spareRotorPrice", Text::SpareRotorPriceLabel, Text::CurrencyName},
    // The transmission line.
    {"phaseCount", Text::PhasesQuestion},
    {"loadPowerKw", Text::LinePowerQuestion},
    {"powerFactor", Text::PowerFactorQuestion},
    {"lineVoltageV", Text::VoltageQuestion},
    {"lineLengthM", Text::LineLengthQuestion, kNoUnit, Place::Inputs},
    {"lineLengthM",
     W{"Longueur de conducteur (double en monophasé)", "Conductor length (doubled for one phase)",
       "Longitud de conductor (doble en monofásica)"},
     "m", Place::Results},
    {"conductorSpacingM", Text::SpacingQuestion, kNoUnit, Place::Inputs},
    {"conductorSpacingM",
     W{"Écart moyen géométrique", "Geometric mean spacing", "Separación media geométrica"}, "m",
     Place::Results},
    {"conductorCode", Text::ConductorMaterialQuestion},
    {"allowedDropPercent", Text::AllowedDropQuestion},
    {"conductorSectionMm2", Text::ChosenSectionQuestion, kNoUnit, Place::Inputs},
    {"conductorSectionMm2",
     W{"Section des constantes de ligne", "Section of the line constants",
       "Sección de las constantes de línea"},
     "mm²", Place::Results},
    {"apparentPowerKva", Text::ApparentPowerLabel, "kVA"},
    {"lineCurrentA",
     W{"Courant de ligne I, non arrondi", "Line current I, unrounded",
       "Corriente de línea I, sin redondear"},
     "A"},
    {"shownLineCurrentA", Text::LineCurrentLabel, "A"},
    {"sectionFactor", W{"Facteur de section", "Section factor", "Factor de sección"}},
    {"allowedDropV",
     W{"Chute de tension admise", "Allowed voltage drop", "Caída de tensión admisible"}, "V"},
    {"recommendedSectionMm2",
     W{"Section conseillée, non arrondie", "Recommended section, unrounded",
       "Sección recomendada, sin redondear"},
     "mm²"},
    {"shownRecommendedSectionMm2", Text::RecommendedSectionLabel, "mm²"},
    {"conductorRadiusM", W{"Rayon du conducteur", "Conductor radius", "Radio del conductor"}, "m"},
    {"lineInductanceH", W{"Inductance de la ligne", "Line inductance", "Inductancia de la línea"},
     "H"},
    {"lineReactanceOhm", W{"Réactance de la ligne", "Line reactance", "Reactancia de la línea"},
     "Ω"},
    {"lineResistanceOhm", W{"Résistance de la ligne", "Line resistance", "Resistencia de la línea"},
     "Ω"},
    {"lineImpedanceOhm", W{"Impédance de la ligne", "Line impedance", "Impedancia de la línea"},
     "Ω"},
    {"voltageDropV", W{"Chute de tension", "Voltage drop", "Caída de tensión"}, "V"},
    {"sendingEndVoltageV", Text::SendingVoltageLabel, "V"},
    {"sendingEndNeutralVoltageV",
     W{"Tension au départ, phase-neutre", "Sending-end voltage to neutral",
       "Tensión en origen, fase-neutro"},
     "V"},
    {"lineLossesW", Text::PowerLostLabel, "W"},
    // The energy: the record and the options.
    {"flowRecord", words::kRecordRow},
    {"flowRecordName", W{"Nom du relevé", "Name of the record", "Nombre del registro"}},
    {"flowRecordText",
     W{"Relevé de débits (texte)", "Flow record (text)", "Registro de caudales (texto)"}},
    {"residualFlowLps", words::kResidualFlow, "l/s"},
    {"downtimePercent", words::kDowntimeRow, "%"},
    {"electricityPriceEurPerKwh",
     W{"Prix de l'électricité", "Electricity price", "Precio de la electricidad"}, "EUR/kWh"},
    // The energy figures.
    {"meanAnnualEnergyKwh", words::kAnnualEnergyRow, "kWh"},
    {"capacityFactor", words::kCapacityFactorRow, "%"},
    {"fullLoadHours", words::kFullLoadHoursRow, "h"},
    {"runningSharePercent", words::kRunningRow, "%"},
    {"turbinedVolumeSharePercent", words::kVolumeRow, "%"},
    {"q30Lps", words::kQ30Row, "l/s"},
    {"q50Lps", words::kQ50Row, "l/s"},
    {"q95Lps", words::kQ95Row, "l/s"},
    {"eurPerAnnualKwh", words::kPricePerKwhRow, "EUR/kWh"},
    {"yearlyRevenueEur", words::kRevenueRow, "EUR"},
    {"turbinePaybackYears", words::kPaybackRow, words::kYears},
    {"yearlyEnergyKwh", words::kTableTitle},
    {"year", W{"Année", "Year", "Año"}},
    {"energyKwh", words::kEnergyAxis},
    {"coverage", W{"Couverture", "Coverage", "Cobertura"}, "%"},
    {"monthlyMeanEnergyKwh", words::kMonthlyTitle, "kWh", Place::Any, &words::kMonths},
    // What the record was, and the charts' figures.
    {"record", W{"Relevé lu", "Record as read", "Registro leído"}},
    {"name", W{"Nom", "Name", "Nombre"}},
    {"format", W{"Format", "Format", "Formato"}},
    {"firstDay", W{"Premier jour", "First day", "Primer día"}},
    {"lastDay", W{"Dernier jour", "Last day", "Último día"}},
    {"daysPresent", W{"Jours avec un débit", "Days with a flow", "Días con caudal"}},
    {"daysInSpan", W{"Jours de la période", "Days in the period", "Días del periodo"}},
    {"points", words::kPointsRow},
    {"workingRange", words::kWorkingRange},
    {"standStillRiverFlowLps",
     W{"Débit de la rivière sous lequel la turbine s'arrête",
       "River flow below which the turbine stands still",
       "Caudal del río bajo el cual la turbina se para"},
     "l/s"},
    {"fullLoadRiverFlowLps",
     W{"Débit de la rivière à pleine charge", "River flow at full load",
       "Caudal del río a plena carga"},
     "l/s"},
    {"powerCurve", W{"Courbe de puissance", "Power curve", "Curva de potencia"}},
    {"riverFlowLps", words::kRiverFlowAxis},
    // Beside a design's records, as the sheet's part-load curve draws it.
    {"efficiencyPercent", words::kEfficiencySeries, "%"},
    {"durationCurve", words::kDurationTitle},
    {"exceedancePercent", words::kExceedanceAxis},
    // The width study.
    {"lowestPricePerKwhWidthCm",
     W{"Largeur du plus bas prix par kWh annuel", "Width of the lowest price per annual kWh",
       "Ancho del menor precio por kWh anual"},
     "cm"},
    {"mostEnergyWidthCm",
     W{"Largeur de la plus grande énergie", "Width of the most energy",
       "Ancho de la mayor energía"},
     "cm"},
    {"lowestLcoeWidthCm",
     W{"Largeur du plus bas coût actualisé du kWh", "Width of the lowest levelised cost",
       "Ancho del menor coste nivelado"},
     "cm"},
    {"highestNpvWidthCm",
     W{"Largeur de la plus haute valeur actuelle nette", "Width of the highest net present value",
       "Ancho del mayor valor actual neto"},
     "cm"},
    {"lowestLcoe",
     W{"Plus bas coût actualisé du kWh", "Lowest levelised cost", "Menor coste nivelado"}},
    {"highestNpv",
     W{"Plus haute valeur actuelle nette", "Highest net present value", "Mayor valor actual neto"}},
    {"widths", kRunnerWidth, "cm"},
    {"widthCm", kRunnerWidth, "cm"},
    {"ratedPowerKw",
     W{"Puissance électrique nominale", "Rated electric power", "Potencia eléctrica nominal"},
     "kW"},
    {"lowestPricePerKwh", W{"Plus bas prix par kWh annuel", "Lowest price per annual kWh",
                            "Menor precio por kWh anual"}},
    {"mostEnergy", W{"Plus grande énergie", "Most energy", "Mayor energía"}},
    {"row", W{"Ligne", "Row", "Fila"}},
    // The plant: its parts, costs and finance.
    {"channel", W{"Canal d'amenée", "Headrace channel", "Canal de derivación"}, kNoUnit,
     Place::Inputs},
    {"channel",
     W{"Canal d'amenée calculé", "Headrace channel, as computed", "Canal de derivación calculado"},
     kNoUnit, Place::Results},
    {"penstock",
     W{"Conduite forcée calculée", "Penstock, as computed", "Tubería forzada calculada"}, kNoUnit,
     Place::Results},
    {"turbine", W{"Turbine", "Turbine", "Turbina"}},
    {"line",
     W{"Ligne vers les consommateurs", "Line to the consumers", "Línea hacia los consumidores"},
     kNoUnit, Place::Inputs},
    {"line", W{"Ligne calculée", "Line, as computed", "Línea calculada"}, kNoUnit, Place::Results},
    {"energy", W{"Énergie", "Energy", "Energía"}},
    {"costs", W{"Coûts", "Costs", "Costes"}},
    {"finance", W{"Financement", "Finance", "Financiación"}},
    {"civilWorksEur", W{"Génie civil", "Civil works", "Obra civil"}, "EUR"},
    {"electricalEur",
     W{"Génératrice, régulation et appareillage", "Generator, controller and switchgear",
       "Generador, regulación y aparamenta"},
     "EUR"},
    {"installationEur", W{"Montage", "Installation", "Montaje"}, "EUR"},
    {"otherEur", W{"Autres coûts", "Other costs", "Otros costes"}, "EUR"},
    {"channelEurPerM", W{"Canal, par mètre", "Channel, per metre", "Canal, por metro"}, "EUR/m"},
    {"penstockEurPerM",
     W{"Conduite forcée, par mètre", "Penstock, per metre", "Tubería forzada, por metro"}, "EUR/m"},
    {"lineEurPerM", W{"Ligne, par mètre", "Line, per metre", "Línea, por metro"}, "EUR/m"},
    {"annualOmPercent",
     W{"Exploitation et entretien par an, part du coût d'investissement",
       "Operation and maintenance a year, share of the capital cost",
       "Explotación y mantenimiento al año, parte del coste de inversión"},
     "%"},
    {"annualOmEur",
     W{"Exploitation et entretien par an", "Operation and maintenance a year",
       "Explotación y mantenimiento al año"},
     "EUR"},
    {"discountRatePercent", W{"Taux d'actualisation", "Discount rate", "Tasa de descuento"}, "%"},
    {"lifetimeYears", W{"Durée de vie", "Lifetime", "Vida útil"}, words::kYears},
    {"forebayHeadM",
     W{"Chute à la chambre de mise en charge", "Head at the forebay",
       "Salto en la cámara de carga"},
     "m"},
    {"installedKw", W{"Puissance installée", "Installed power", "Potencia instalada"}, "kW"},
    {"generatedEnergyKwh",
     W{"Énergie produite par an", "Energy generated a year", "Energía generada al año"}, "kWh"},
    {"lineLossesKwh",
     W{"Pertes de la ligne par an", "Line losses a year", "Pérdidas de la línea al año"}, "kWh"},
    {"deliveredEnergyKwh",
     W{"Énergie livrée par an", "Energy delivered a year", "Energía entregada al año"}, "kWh"},
    {"p90DeliveredEnergyKwh",
     W{"Énergie livrée par an, P90", "Energy delivered a year, P90",
       "Energía entregada al año, P90"},
     "kWh"},
    {"lineLossesAtInstalledKw",
     W{"Pertes de la ligne à la puissance installée", "Line losses at the installed power",
       "Pérdidas de la línea a la potencia instalada"},
     "kW"},
    {"capitalCostEur", W{"Coût d'investissement", "Capital cost", "Coste de inversión"}, "EUR"},
    {"costItems", W{"Postes de coût", "Cost items", "Partidas de coste"}},
    {"item", W{"Poste", "Item", "Partida"}},
    {"eur", W{"Montant", "Amount", "Importe"}, "EUR"},
    {"lcoeEurPerKwh",
     W{"Coût actualisé du kWh livré", "Levelised cost of a delivered kWh",
       "Coste nivelado del kWh entregado"},
     "EUR/kWh"},
    {"npvEur", words::kNpvRow, "EUR"},
    {"irrPercent",
     W{"Taux de rentabilité interne", "Internal rate of return", "Tasa interna de retorno"}, "%"},
    {"simplePaybackYears", W{"Temps de retour simple", "Simple payback", "Retorno simple"},
     words::kYears},
    {"discountedPaybackYears",
     W{"Temps de retour actualisé", "Discounted payback", "Retorno descontado"}, words::kYears},
    {"cumulativeDiscountedCashEur", W{"Trésorerie actualisée cumulée", "Cumulative discounted cash",
                                      "Flujo de caja descontado acumulado"}},
    {"missing", W{"Données manquantes", "Inputs missing", "Datos que faltan"}},
    {"warnings", W{"Avertissements", "Warnings", "Advertencias"}},
    {"text", W{"Texte", "Text", "Texto"}},
    {"refusal", W{"Refus", "Refusal", "Rechazo"}},
    {"largestDesignFlowLps",
     W{"Plus grand débit de dimensionnement que cette chute accepte",
       "Largest design flow this head accepts", "Mayor caudal de diseño que admite este salto"},
     "l/s"},
    {"error", W{"Erreur", "Error", "Error"}},
    {"code", W{"Code", "Code", "Código"}},
    {"message", W{"Message", "Message", "Mensaje"}},
    // The plant's inputs, as the penstock study takes them.
    {"channel", W{"Canal d'amenée", "Headrace channel", "Canal de derivación"}},
    {"line", W{"Ligne", "Line", "Línea"}},
    {"electricalEur", W{"Équipement électrique", "Electrical equipment", "Equipo eléctrico"},
     "EUR"},
    {"installationEur", W{"Installation", "Installation", "Instalación"}, "EUR"},
    {"steelEurPerKg",
     W{"Acier de la conduite posé, par kg", "Penstock steel laid, per kg",
       "Acero de la tubería colocado, por kg"},
     "EUR/kg"},
    {"annualOmPercent",
     W{"Exploitation et entretien, part du capital par an",
       "Operation and maintenance, share of the capital a year",
       "Operación y mantenimiento, parte del capital al año"},
     "%"},
    {"annualOmEur",
     W{"Exploitation et entretien par an", "Operation and maintenance a year",
       "Operación y mantenimiento al año"},
     "EUR"},
    {"finance", W{"Finance", "Finance", "Finanzas"}},
    // The penstock study.
    {"lowestLcoeDiameterMm",
     W{"Diamètre du plus bas coût de l'énergie", "Diameter of the lowest LCOE",
       "Diámetro del menor coste de la energía"},
     "mm"},
    {"highestNpvDiameterMm",
     W{"Diamètre de la plus haute valeur actuelle nette", "Diameter of the highest NPV",
       "Diámetro del mayor valor actual neto"},
     "mm"},
    {"diameters", words::kStudyTableTitle},
    {"penstockDiameterMm", words::kDiameterAxis, kNoUnit, Place::Results},
    {"penstockCostEur",
     W{"Coût de la conduite forcée", "Penstock cost", "Coste de la tubería forzada"}, "EUR"},
    {"deliveredEnergyKwh", words::kDeliveredTitle, "kWh"},
    {"lcoeEurPerKwh", words::kLcoeRow, "EUR/kWh"},
};

// How a person reads a figure that the sheet or a screen rounds: its decimals, and a share of 1
// shown as a percentage.
struct ShownEntry {
  // Matched without a place, so a key that has different labels as an input and as a result is
  // still rounded the same way in both.
  std::string_view key;
  // Handed to snprintf as the precision, so it must not be negative: a negative precision counts
  // as none given, and six decimals would be printed.
  int decimals;
  // True when the stored value runs from 0 to 1 for a full share. Keys whose value is already in
  // percent, such as runningSharePercent, leave it false; setting it there would print 45 as 4500.
  bool share = false;
};

// A key belongs here only if it needs a fixed number of decimals; others take the general number
// format in shownNumber(). The same rows fill the decimals and share fields of all(), so both ways
// of showing a figure follow one rule.
const ShownEntry kShown[] = {
    {"velocityLimitMps", words::kVelocityDecimals},
    {"residualFlowLps", words::kShareDecimals},
    {"downtimePercent", words::kShareDecimals},
    {"meanAnnualEnergyKwh", words::kEnergyDecimals},
    {"capacityFactor", words::kShareDecimals, true},
    {"fullLoadHours", words::kEnergyDecimals},
    {"runningSharePercent", words::kShareDecimals},
    {"turbinedVolumeSharePercent", words::kShareDecimals},
    {"q30Lps", words::kShareDecimals},
    {"q50Lps", words::kShareDecimals},
    {"q95Lps", words::kShareDecimals},
    {"yearlyRevenueEur", words::kEnergyDecimals},
    {"turbinePaybackYears", words::kShareDecimals},
    {"eurPerAnnualKwh", words::kPricePerKwhDecimals},
    {"energyKwh", words::kEnergyDecimals},
    {"monthlyMeanEnergyKwh", words::kEnergyDecimals},
    {"lowestPricePerKwh", words::kPricePerKwhDecimals},
    {"coverage", words::kShareDecimals, true},
};

// Scans the table from the top and returns the first row with the key. The pointer leads into a
// constant table, so callers may keep it and must not free it.
const ShownEntry* shownOf(std::string_view key) {
  for (const ShownEntry& e : kShown)
    if (e.key == key) return &e;
  // Null is an ordinary answer, not an error: it tells the caller that the key has no rounding of
  // its own. Both callers test for it.
  return nullptr;
}

// The words of the values of a code field, as a person reads them.
struct CodeEntry {
  // The field that holds the code. It is part of the match because a code has a meaning only
  // within its field: "0" is a metal under conductorCode and nothing under format.
  std::string_view key;
  // The value as text, even where the code is a number: the conductor's codes are the strings "0"
  // and "1", so a numeric code has to be turned into text before the lookup.
  std::string_view code;
  InEachLanguage words;
};

// Rows are found by key and code together; in English, conductorCode with "1" gives "copper". A
// code added to a field without a row here is shown as the bare code.
const CodeEntry kCodes[] = {
    {"conductorCode", "0", W{"aluminium", "aluminium", "aluminio"}},
    {"conductorCode", "1", W{"cuivre", "copper", "cobre"}},
    {"channelShape", "symmetric",
     W{"symétrique, deux berges en talus", "symmetric, both sides sloping",
       "simétrica, dos taludes"}},
    {"channelShape", "oneSideVertical",
     W{"une berge verticale", "one side vertical", "un lado vertical"}},
    {"format", "daily-csv",
     W{"débits journaliers, CSV", "daily flows, CSV", "caudales diarios, CSV"}},
    {"format", "duration-csv",
     W{"débits classés, CSV", "flow-duration table, CSV", "caudales clasificados, CSV"}},
    {"format", "usgs-rdb",
     W{"débits journaliers, RDB", "daily flows, RDB", "caudales diarios, RDB"}},
    {"format", "grdc-day",
     W{"débits journaliers, GRDC", "daily flows, GRDC", "caudales diarios, GRDC"}},
};

// The code of a capital cost item, and the list of the input keys a figure misses.
constexpr std::string_view kCostItemKey = "item";
// The values under this key are themselves input keys, so codeWord() finds their words in the
// label table and they need no rows in kCodes.
constexpr std::string_view kMissingInputsKey = "missing";

// These headings and the words for a missing value are held here in each language, so heading()
// and noValue() depend on the language alone and do not read the text file's lines.
constexpr InEachLanguage kInputsHeading{"Données", "Inputs", "Datos"};
constexpr InEachLanguage kResultsHeading{"Résultats", "Results", "Resultados"};
constexpr InEachLanguage kNoValue{"sans valeur", "no value", "sin valor"};

// The entry of the key for the place: its own, else the one for any place.
const LabelEntry* entryOf(std::string_view key, FigurePlace place) {
  // Converts the caller's place to the table's own enum so that rows can be compared with it.
  // Whatever is not Inputs is taken as Results.
  const Place own = place == FigurePlace::Inputs ? Place::Inputs : Place::Results;
  // Holds the fallback while the scan goes on; it stays null until a row for any place turns up.
  const LabelEntry* any = nullptr;
  // The scan cannot stop at the first row with the key, because a row for the exact place may come
  // later. For penstockDiameterMm as a result, it first meets the general row among the penstock's
  // keys, remembers it, and goes on to return the Results row near the end of the table. Asked for
  // the input, it finds no such row and returns the general one.
  for (const LabelEntry& e : kLabels) {
    if (e.key != key) continue;
    // Ends the search, so if a key has several rows for the same place, the first one in the table
    // counts.
    if (e.place == own) return &e;
    // Overwrites an earlier fallback, so among several rows for any place the last one in the
    // table counts. The order of rows with the same key therefore decides which words are shown.
    if (e.place == Place::Any) any = &e;
  }
  // Null when the key is not in the table, and also when its rows are all for the other place.
  // Every caller must test for it before reading the row.
  return any;
}

// Resolves any of the three forms of words to a string. The language is used only for words held
// in each language; a line of the text file comes from the texts as they are. The texts and the
// language must therefore agree, or one label could mix two languages.
std::string wordsIn(const Words& words, const TextSlots& texts, Language language) {
  if (const auto* same = std::get_if<std::string_view>(&words)) return std::string(*same);
  if (const auto* line = std::get_if<Text>(&words)) return labelOf(texts, *line);
  // Reached only when neither test above matched, so the variant must hold words in each language.
  // If another form were added to Words without a branch of its own, std::get would throw
  // std::bad_variant_access here.
  return std::get<InEachLanguage>(words).in(language);
}

// Has no answer of its own for Any, which would come out as Results. all() therefore tests for Any
// before calling it.
FigurePlace ownPlace(Place place) {
  return place == Place::Inputs ? FigurePlace::Inputs : FigurePlace::Results;
}

}  // namespace

// Returns none instead of the key, so that a caller can tell an unknown key from a labelled one;
// label() relies on this to choose its fallback.
std::optional<std::string> FigureWords::name(std::string_view key, FigurePlace place) const {
  const LabelEntry* entry = entryOf(key, place);
  if (!entry) return std::nullopt;
  return wordsIn(entry->words, texts_, language_);
}

// An empty string has two meanings here: the key is unknown, or its row has no unit. A caller that
// must tell them apart has to ask name().
std::string FigureWords::unit(std::string_view key, FigurePlace place) const {
  const LabelEntry* entry = entryOf(key, place);
  return entry ? wordsIn(entry->unit, texts_, language_) : std::string();
}

// Built from name() and unit(), which search the table separately. Both are given the same key and
// place, so the words and the unit come from the same row. In English, weirHeadM gives "Head H
// over the crest (m)".
std::string FigureWords::label(std::string_view key, FigurePlace place) const {
  std::optional<std::string> label = name(key, place);
  // An unknown key comes back unchanged, so a figure added to a calculation still shows under its
  // key until it has a row.
  if (!label) return std::string(key);
  std::string unitText = unit(key, place);
  // Without this test, a row marked kNoUnit, whose words carry their unit already, would end in a
  // pair of empty brackets.
  return unitText.empty() ? *label : *label + " (" + unitText + ")";
}

// Always looks the key up as a result, since it takes no place. Item names set on a row for any
// place are found; those set on a row for inputs alone would not be.
std::vector<std::string> FigureWords::itemNames(std::string_view key) const {
  const LabelEntry* entry = entryOf(key, FigurePlace::Results);
  if (!entry || !entry->items) return {};
  // The names are stored as one string for each language and split at the blanks here, so a single
  // name cannot itself contain a blank. Their order is that of the string, and must match the
  // order of the list's values.
  return words::wordsOf(entry->items->in(language_));
}

// Gives one element for each row of the label table, resolved in the object's language. It does
// not choose between rows as entryOf() does, so a key with several rows appears several times, and
// a reader that looks keys up in the result has to apply the place itself.
std::vector<FigureWord> FigureWords::all() const {
  std::vector<FigureWord> all;
  for (const LabelEntry& e : kLabels) {
    FigureWord word;
    word.key = e.key;
    word.label = wordsIn(e.words, texts_, language_);
    word.unit = wordsIn(e.unit, texts_, language_);
    // For a row that serves any place, the field stays empty, which tells the reader that the
    // words hold for both inputs and results.
    if (e.place != Place::Any) word.place = ownPlace(e.place);
    if (e.items) word.items = words::wordsOf(e.items->in(language_));
    // For a key without a rounding row, decimals stays empty and share stays false. An empty value
    // is not the same as zero decimals, which would ask for a whole number.
    if (const ShownEntry* shown = shownOf(e.key)) {
      word.decimals = shown->decimals;
      word.share = shown->share;
    }
    all.push_back(std::move(word));
  }
  return all;
}

// Takes the value as the calculation stores it, with a share still as a part of 1, and returns the
// number without its unit. A caller must not scale a share beforehand, or it would be multiplied
// by 100 twice.
std::string FigureWords::shownNumber(std::string_view key, double value) const {
  const ShownEntry* shown = shownOf(key);
  // Keys without a row go through the general number format and are never scaled, whatever their
  // unit.
  if (!shown) return figureText(store(value));
  char text[64];
  // The asterisk takes the number of decimals from the row. For coverage, a value of 0.25 is first
  // multiplied to 25 and then printed with that row's decimals, so the rounding applies to the
  // percentage and not to the share. The size passed limits the output to 63 characters and the
  // closing null.
  std::snprintf(text, sizeof text, "%.*f", shown->decimals,
                shown->share ? value * kPercentOfShare : value);
  // The string returned is a copy of the buffer, which ends with the call.
  return text;
}

// Tries the sources in order: the table of codes, then the two keys whose words come from
// elsewhere, then the code itself. A row in kCodes for one of those two keys would therefore take
// precedence over its special handling.
std::string FigureWords::codeWord(std::string_view key, std::string_view code) const {
  for (const CodeEntry& e : kCodes)
    if (e.key == key && e.code == code) return e.words.in(language_);
  // Returns for every cost item, so what an unknown one is called is decided by costItemWords and
  // not by the fallback at the end.
  if (key == kCostItemKey) return words::costItemWords(code).in(language_);
  // The inputs an empty figure would need are named by their labels.
  if (key == kMissingInputsKey) return label(code, FigurePlace::Inputs);
  return std::string(code);
}

// Lists the rows of kCodes only. Cost items and missing input keys are resolved by codeWord() from
// other sources and do not appear here, so this list alone does not cover every value that
// codeWord() can put into words.
std::vector<FigureWords::CodeWord> FigureWords::codeWords() const {
  std::vector<CodeWord> all;
  for (const CodeEntry& e : kCodes)
    all.push_back({std::string(e.key), std::string(e.code), e.words.in(language_)});
  return all;
}

// Divides the places as entryOf() does, with everything but Inputs read as Results, so a heading
// and the labels under it agree.
std::string FigureWords::heading(FigurePlace place) const {
  return (place == FigurePlace::Inputs ? kInputsHeading : kResultsHeading).in(language_);
}

std::string FigureWords::yesNo(bool value) const {
  return (value ? words::kYes : words::kNo).in(language_);
}

std::string FigureWords::noValue() const {
  return kNoValue.in(language_);
}

}  // namespace hydro

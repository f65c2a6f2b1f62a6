// Every refusal and every kind of input error of `hydrodesign calc`, in each language: the JSON
// record keeps its stable code or field key, the message and the text format say it in the
// run's language, and no camelCase key reaches what a person reads.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <vector>

#include "support/calc_run.hpp"

namespace hydro::test {
namespace {

using Json = nlohmann::json;

// The tables below fill this by position, French, English, Spanish. The members share one type, so
// two phrases in the wrong order still compile and show up only as a failed search.
struct Words {
  const char* french;
  const char* english;
  const char* spanish;
};

// One row of the tables that checkCase runs. Whether code is compared with a refusal's code or an
// error's field is not recorded in the row: it depends on the flag passed with the table, so a row
// must sit in a table of its own kind.
struct Case {
  const char* calculation;
  // It must hold no real line break, since the input is read line by line and checkCase adds the
  // one that ends the case.
  const char* line;  // one JSON Lines case
  const char* code;  // the refusal's code, or the error's field key
  Words said;        // a part of the message in each language
  // The key the user typed that the message quotes back (an unknown key).
  const char* quotedKey = nullptr;
};

constexpr const char* kTurbine = "turbine";

// Inputs lie close to a limit where they can: 75.5 m is too high, while 75 m passes on to the
// power check. Some figures can be followed by hand. In the first row 0.3 m³/s through a trapezoid
// of (0.5 + 1) / 2 x 0.3 = 0.225 m² gives 1.33 m/s. An 80 cm runner under 15 m gives 80² x 15 =
// 96000, over 80000, whereas 66² x 16 = 69696 stays under it and gets the other index code. The
// two narrow runners share their phrases, so only the code tells them apart.
const Case kRefusals[] = {
    {"channel",
     R"({"channelStricklerK":30,"channelFlowLps":300,"channelLengthM":100,"waterDepthM":0.3,)"
     R"("bottomWidthM":0.5,"topWidthM":1})",
     "velocityAboveLimit",
     {"V = 1.33 m/s", "V = 1.33 m/s", "V = 1.33 m/s"}},
    {"channel",
     R"({"channelStricklerK":40,"channelFlowLps":300,"channelLengthM":100,"waterDepthM":0.5,)"
     R"("bottomWidthM":1,"topWidthM":0.5})",
     "topBelowBottom",
     {"B = 0.5 m < b = 1 m", "B = 0.5 m < b = 1 m", "B = 0.5 m < b = 1 m"}},
    {"penstock",
     R"({"designFlowLps":100,"grossHeadM":20,"penstockDiameterMm":100,"penstockLengthM":100,)"
     R"("penstockStricklerK":80})",
     "diameterOutOfRange",
     {"n'est pas compris entre 151.6891 et 335 mm", "is not within 151.6891 to 335 mm",
      "no está entre 151.6891 y 335 mm"}},
    {"line",
     // The section recommended for so small a load, taken as no section is given, is 0.
     R"({"phaseCount":1,"loadPowerKw":1,"powerFactor":1,"lineVoltageV":250,"lineLengthM":10,)"
     R"("conductorSpacingM":0.3,"conductorCode":"1","allowedDropPercent":20})",
     "sectionNotPositive",
     {"n'est pas une section de conducteur", "is no conductor section",
      "no es una sección de conductor"}},
    {"line",
     R"({"phaseCount":1,"loadPowerKw":5,"powerFactor":0.8,"lineVoltageV":230,"lineLengthM":500,)"
     R"("conductorSpacingM":0.001,"conductorCode":"1","allowedDropPercent":5,)"
     R"("conductorSectionMm2":95})",
     "spacingWithinRadius",
     {"écartez-les", "space them wider", "sepárelos"}},
    {kTurbine,
     R"({"grossHeadM":75.5,"designFlowLps":100})",
     "headTooHigh",
     {"Chute supérieure à 75 m", "Head above 75 m", "Salto superior a 75 m"}},
    {kTurbine,
     R"({"grossHeadM":2,"designFlowLps":100})",
     "headTooLow",
     {"Chute inférieure à 3 m", "Head below 3 m", "Salto inferior a 3 m"}},
    {kTurbine,
     R"({"grossHeadM":20,"designFlowLps":19})",
     "powerTooLow",
     {"Puissance inférieure à 3 kW", "Power below 3 kW", "Potencia inferior a 3 kW"}},
    // Each upper limit says which it is, with its figure, and what this head would take.
    {kTurbine,
     R"({"grossHeadM":75,"designFlowLps":320})",
     "powerTooHigh",
     {"Puissance 183.6432 kW, au-delà des 180 kW admis. Cette chute accepte au plus 309 l/s.",
      "Power 183.6432 kW, beyond the 180 kW allowed. This head accepts at most 309 l/s.",
      "Potencia 183.6432 kW, más de los 180 kW admitidos. Este salto admite como máximo "
      "309 l/s."}},
    {kTurbine,
     R"({"grossHeadM":20,"designFlowLps":700})",
     "flowTooHigh",
     {"Débit 700 l/s, au-delà des 660 l/s admis", "Flow 700 l/s, beyond the 660 l/s allowed",
      "Caudal 700 l/s, más de los 660 l/s admitidos"}},
    {kTurbine,
     R"({"grossHeadM":6,"designFlowLps":300,"runnerWidthCm":100})",
     "runnerTooWide",
     {"Largeur de roue 100 cm, au-delà des 99 cm admis",
      "Runner width 100 cm, beyond the 99 cm allowed",
      "Ancho de rodete 100 cm, más de los 99 cm admitidos"}},
    {kTurbine,
     R"({"grossHeadM":30,"designFlowLps":580})",
     "shaftTooThick",
     {"non inférieur aux 70 mm admis", "not below the 70 mm allowed",
      "no inferior a los 70 mm admitidos"}},
    {kTurbine,
     R"({"grossHeadM":16,"designFlowLps":300,"runnerWidthCm":66})",
     "widthHeadIndexTooHigh",
     {"Roue trop large pour cette chute", "Runner too wide for this head",
      "Rodete demasiado ancho para este salto"}},
    {kTurbine,
     R"({"grossHeadM":15,"designFlowLps":300,"runnerWidthCm":80})",
     "widthHeadIndexAboveLimit",
     {"Largeur² x chute 96000, au-delà des 80000 admis", "Width² x head 96000, beyond the 80000",
      "Ancho² x salto 96000, más de los 80000"}},
    {kTurbine,
     R"({"grossHeadM":20,"designFlowLps":100,"runnerWidthCm":5})",
     "runnerUnder6Cm",
     {"Largeur de roue", "Runner width", "Ancho de rodete"}},
    {kTurbine,
     R"({"grossHeadM":20,"designFlowLps":100,"runnerWidthCm":2})",
     "runnerUnder3Cm",
     {"Largeur de roue", "Runner width", "Ancho de rodete"}},
    {kTurbine,
     R"({"grossHeadM":20,"designFlowLps":100,"penstock":{"penstockDiameterMm":100,)"
     R"("penstockLengthM":1900,"penstockStricklerK":60}})",
     "noNetHead",
     {"La conduite perd", "The penstock loses", "La tubería pierde"}},
};

// Each row spoils one thing in an otherwise plausible case, so that the error expected is the one
// reported. A bad value inside a group is named by the member's key alone, as with
// penstockDiameterMm, and a member left out is itself the field, as with penstockStricklerK. The
// two rows with a key the calculation does not take there also fill quotedKey, because their
// messages repeat that key.
const Case kErrors[] = {
    {kTurbine,
     R"({"grossHeadM":"20,5","designFlowLps":100})",
     "grossHeadM",
     {"Chute brute H (m) : « 20,5 » est un texte, pas un nombre",
      "Gross head H (m): \"20,5\" is a text, not a number",
      "Salto bruto H (m): «20,5» es un texto, no un número"}},
    {kTurbine,
     R"({"grossHeadM":[20],"designFlowLps":100})",
     "grossHeadM",
     {"n'est pas un nombre", "is not a number", "no es un número"}},
    {kTurbine,
     R"({"grossHeadM":1e39,"designFlowLps":100})",
     "grossHeadM",
     {"dépasse les nombres", "is beyond the numbers", "supera los números"}},
    {kTurbine,
     R"({"grossHeadM":20,"designFlowLps":100,"runnerWidthCm":40000})",
     "runnerWidthCm",
     {"n'est pas un nombre entier", "is not a whole number", "no es un número entero"}},
    {"penstock",
     R"({"designFlowLps":100,"grossHeadM":20,"penstockDiameterMm":300,"penstockLengthM":3000,)"
     R"("penstockStricklerK":80})",
     "penstockLengthM",
     {"3000 n'est pas compris entre 5 et 1900", "3000 is not within 5 to 1900",
      "3000 no está entre 5 y 1900"}},
    {"penstock",
     R"({"designFlowLps":100,"grossHeadM":0,"penstockDiameterMm":300,"penstockLengthM":100,)"
     R"("penstockStricklerK":80})",
     "grossHeadM",
     {"n'est pas supérieur à 0", "is not above 0", "no es mayor que 0"}},
    {kTurbine,
     R"({"grossHeadM":20,"designFlowLps":100,"penstock":{"penstockDiameterMm":0,)"
     R"("penstockLengthM":100,"penstockStricklerK":80}})",
     "penstockDiameterMm",
     {"n'est pas accepté : plus de 0", "is not accepted: above 0", "no se acepta: más de 0"}},
    {"line",
     R"({"phaseCount":2,"loadPowerKw":5,"powerFactor":0.8,"lineVoltageV":230,"lineLengthM":500,)"
     R"("conductorSpacingM":0.3,"conductorCode":"1","allowedDropPercent":5})",
     "phaseCount",
     {"1 ou 3", "1 or 3", "1 o 3"}},
    {"line",
     R"({"phaseCount":1,"loadPowerKw":5,"powerFactor":0.8,"lineVoltageV":230,"lineLengthM":500,)"
     R"("conductorSpacingM":0.3,"conductorCode":"2","allowedDropPercent":5})",
     "conductorCode",
     {"\"0\" (aluminium) ou \"1\" (cuivre)", "\"0\" (aluminium) or \"1\" (copper)",
      "\"0\" (aluminio) o \"1\" (cobre)"}},
    {kTurbine,
     R"({"grossHeadM":20,"designFlowLps":100,"dividedRunner":"oui"})",
     "dividedRunner",
     {"n'est ni true (oui) ni false (non)", "is neither true nor false",
      "no es ni true (sí) ni false (no)"}},
    {"energy",
     R"({"grossHeadM":20,"designFlowLps":100,"flowRecordText":5})",
     "flowRecordText",
     {"n'est pas un texte", "is not a text", "no es un texto"}},
    {kTurbine,
     R"({"grossHeadM":20,"designFlowLps":100,"penstock":300})",
     "penstock",
     {"un objet est attendu", "an object is wanted", "se espera un objeto"}},
    {kTurbine,
     R"({"grossHeadM":20,"grossHeadM":21,"designFlowLps":100})",
     "grossHeadM",
     {"valeur donnée deux fois", "given twice", "valor dado dos veces"}},
    {kTurbine,
     R"({"grossHeadM":20,"designFlowLps":100,"headM":20})",
     "headM",
     {"« headM » n'est pas une donnée de ce calcul", "\"headM\" is not a key of this calculation",
      "«headM» no es un dato de este cálculo"},
     "headM"},
    {kTurbine,
     R"({"grossHeadM":20,"designFlowLps":100,"penstockLengthM":20})",
     "penstockLengthM",
     {"elle va dans « penstock »", "it belongs inside \"penstock\"", "va dentro de «penstock»"},
     "penstockLengthM"},
    {kTurbine,
     R"({"designFlowLps":100})",
     "grossHeadM",
     {"Chute brute H (m) : valeur manquante", "Gross head H (m): missing",
      "Salto bruto H (m): falta el valor"}},
    {kTurbine,
     R"({"grossHeadM":20,"designFlowLps":100,"penstock":{"penstockDiameterMm":300,)"
     R"("penstockLengthM":100}})",
     "penstockStricklerK",
     {"une conduite forcée demande son diamètre", "a penstock needs its diameter",
      "una tubería forzada necesita su diámetro"}},
};

// The plant's own checks, and its parts and record given by halves.
#define HYDRO_RIVER R"("flowRecordText":"date,flowLps\n2021-01-01,300\n")"
// HYDRO_RIVER is a macro because only literals join with the raw strings beside them. Within a raw
// literal \n stays a backslash and an n, which JSON later turns into a line break, so the case
// keeps to one line. The discount rate of -100 is the excluded bound itself. The last row names
// river.csv, a file checkCase does not supply, yet the error expected is that the record is given
// twice.
const Case kPlantErrors[] = {
    {"plant",
     R"({"grossHeadM":20,"designFlowLps":100,)" HYDRO_RIVER
     R"(,"finance":{"discountRatePercent":-100}})",
     "discountRatePercent",
     {"Taux d'actualisation (%) : -100 n'est pas accepté : plus de -100",
      "Discount rate (%): -100 is not accepted: above -100",
      "Tasa de descuento (%): -100 no se acepta: más de -100"}},
    {"plant",
     R"({"grossHeadM":20,"designFlowLps":100,)" HYDRO_RIVER
     R"(,"channel":{"channelStricklerK":60,"channelLengthM":300}})",
     "waterDepthM",
     {"valeur manquante : « Canal d'amenée » demande toutes ses données",
      "missing: \"Headrace channel\" needs all its fields",
      "falta el valor: «Canal de derivación» necesita todos sus datos"}},
    {"plant",
     R"({"grossHeadM":20,"designFlowLps":100})",
     "flowRecord",
     {"Relevé de débits : valeur manquante", "missing: give the record's file or its content",
      "falta el valor: indique el archivo"}},
    {"penstock-study",
     R"({"grossHeadM":20,"designFlowLps":100,"flowRecord":"river.csv",)" HYDRO_RIVER
     R"(,"penstock":{"penstockLengthM":300,"penstockStricklerK":90},"costs":{"steelEurPerKg":3}})",
     "flowRecordText",
     {"le relevé est donné deux fois", "the record is given twice", "el registro se da dos veces"}},
};
#undef HYDRO_RIVER

// A batch case's own identifier.
const Case kIdErrors[] = {
    {"weir",
     R"({"id":[1],"weirCrestLengthM":1,"weirHeadM":0.1})",
     "id",
     {"Identifiant : [1] n'est ni un texte ni un nombre",
      "Identifier: [1] is neither a text nor a number",
      "Identificador: [1] no es ni un texto ni un número"}},
};

const char* const kLanguages[] = {"fr", "en", "es"};

// Whatever is neither "fr" nor "es" gets the English words, so a language added to kLanguages also
// needs a branch here, or its runs would be searched for English.
const char* wordsIn(const Words& words, const std::string& language) {
  if (language == "fr") return words.french;
  if (language == "es") return words.spanish;
  return words.english;
}

// A person's text with no program key in it: nothing like "grossHeadM" or "runnerUnder6Cm"
// (a unit such as "kWh" is a person's word).
void expectNoKey(std::string text, const char* quotedKey = nullptr) {
  // Allowed words are cut out before the search. Taking the text by value leaves the caller's copy
  // whole for its own messages. The test for an empty word comes first because find returns 0 for
  // an empty string each time and erasing nothing would loop for ever; that is the case of a null
  // quotedKey. "kWh" has to go as it fits the pattern below: k, W, h.
  for (const std::string& word : {std::string(quotedKey ? quotedKey : ""), std::string("kWh")})
    for (std::size_t at; !word.empty() && (at = text.find(word)) != std::string::npos;)
      text.erase(at, word.size());
  // Small letters, one capital, then at least one more small letter: "grossHeadM" matches through
  // gross, H, ead, and "runnerUnder6Cm" through runner, U, nder. A unit such as "kW" does not
  // match, as no small letter follows its capital. The pattern is static so that it is built once
  // and not for each message.
  static const std::regex kCamelCase("\\b[a-z]+[A-Z][a-z]+[A-Za-z0-9]*\\b");
  std::smatch key;
  EXPECT_FALSE(std::regex_search(text, key, kCamelCase)) << key.str() << " in " << text;
}

// Runs one case twice in each language, as JSON for the stable code and the message, then as text
// for what a person reads. A failed ASSERT leaves this function only, skipping the case's
// remaining languages, while the calling test goes on with the next row.
void checkCase(const Case& c, bool refusal) {
  for (const std::string language : kLanguages) {
    SCOPED_TRACE(std::string(c.calculation) + " " + c.line + " in " + language);
    // The case reaches the command through standard input, matching --input=- in both runs, and
    // the line end closes it as a single JSON Lines case.
    const CalcSetup setup{.standardInput = std::string(c.line) + "\n"};
    const std::string languageOption = "--language=" + language;
    CalcRun json = runCalc({c.calculation, "--input=-", languageOption}, setup);
    // One case must give one record: parse accepts the line end after it but throws on a second
    // record, which fails the test.
    const Json record = Json::parse(json.out);
    const std::string said = wordsIn(c.said, language);
    std::string message;
    if (refusal) {
      // This has to be an ASSERT: record is const, and looking up an absent key in a const JSON
      // object is undefined, so the lines below may run only once the member is known to exist.
      ASSERT_TRUE(record.contains("refusal")) << json.out;
      EXPECT_EQ(record["refusal"]["code"], c.code);
      message = record["refusal"]["message"];
    } else {
      ASSERT_TRUE(record.contains("error")) << json.out;
      EXPECT_EQ(record["error"]["field"], c.code);
      message = record["error"]["message"];
    }
    // A part is enough, so the rest of a message can be reworded without touching the tables.
    EXPECT_NE(message.find(said), std::string::npos) << message;
    // Just the message is searched for keys, as the record around it is made of them.
    expectNoKey(message, c.quotedKey);

    CalcRun text = runCalc({c.calculation, "--input=-", "--format=text", languageOption}, setup);
    // The format must not change the outcome. The status is compared between the two runs and not
    // with a fixed number, so this function serves refusals and errors alike.
    EXPECT_EQ(text.exitStatus, json.exitStatus);
    EXPECT_NE(text.out.find(said), std::string::npos) << text.out;
    // Here the whole output is searched, labels and headings included, since all of it is meant
    // for a person.
    expectNoKey(text.out, c.quotedKey);
  }
}

TEST(CalcLanguage, EveryRefusalIsSaidInTheRunsLanguageUnderItsStableCode) {
  for (const Case& c : kRefusals) checkCase(c, true);
}

TEST(CalcLanguage, EveryInputErrorNamesItsFieldByItsLabelAndKeepsItsKey) {
  // False sends these tables down the error branch of checkCase. A new table of input errors has
  // to be added here, or its rows are never run.
  for (const Case& c : kErrors) checkCase(c, false);
  for (const Case& c : kPlantErrors) checkCase(c, false);
  for (const Case& c : kIdErrors) checkCase(c, false);
}

// The whole plant and the penstock study, read by a person: the cost items, the inputs a
// figure misses and the warnings by their words, the codes and keys left to the JSON.
struct PersonText {
  const char* calculation;
  const char* line;
  // Each of these must be found in the output, but their order there is not checked.
  std::vector<Words> said;
};

// The content of a file, so its \n are real line breaks, unlike those in the JSON cases above.
const char* const kRiver = "date,flowLps\n2021-01-01,300\n2021-01-02,200\n";

// Both cases read river.csv, which the test supplies from kRiver. The plant gives 5000 for civil
// works and no other cost, so "Other costs" is expected as 0, and it leaves out the electricity
// price and the discount rate, which are then listed by their labels. The phrases include line
// breaks and indents, so a change in the text layout fails here too. The study expects a refusal
// inside its results, for a penstock that loses too much head.
const PersonText kPersonTexts[] = {
    {"plant",
     R"({"grossHeadM":25,"designFlowLps":300,"flowRecord":"river.csv","line":{"phaseCount":3,)"
     R"("powerFactor":0.9,"lineVoltageV":400,"lineLengthM":2000,"conductorSpacingM":0.5,)"
     R"("conductorCode":"0","allowedDropPercent":5,"conductorSectionMm2":50},)"
     R"("costs":{"civilWorksEur":5000}})",
     {{"Poste Génie civil, Montant (EUR) 5000", "Item Civil works, Amount (EUR) 5000",
       "Partida Obra civil, Importe (EUR) 5000"},
      {"Poste Autres coûts, Montant (EUR) 0", "Item Other costs, Amount (EUR) 0",
       "Partida Otros costes, Importe (EUR) 0"},
      {"  1: Prix de l'électricité (EUR/kWh)\n    2: Taux d'actualisation (%)\n",
       "  1: Electricity price (EUR/kWh)\n    2: Discount rate (%)\n",
       "  1: Precio de la electricidad (EUR/kWh)\n    2: Tasa de descuento (%)\n"},
      {"Avertissements 1: La chute de tension de la ligne dépasse",
       "Warnings 1: The line's voltage drop", "Advertencias 1: La caída de tensión"}}},
    {"penstock-study",
     R"({"grossHeadM":30,"designFlowLps":200,"flowRecord":"river.csv","penstock":)"
     R"({"penstockLengthM":300,"penstockStricklerK":90},"costs":{"steelEurPerKg":3}})",
     {{"Refus:\n      Message: La conduite perd", "Refusal:\n      Message: The penstock loses",
       "Rechazo:\n      Mensaje: La tubería pierde"}}},
};

// A case that cannot be read at all, in each language and format: an error without a field.
TEST(CalcLanguage, ACaseThatCannotBeReadSaysWhyInTheRunsLanguage) {
  struct Unread {
    // Used as the extension of the input file's name, "cases.jsonl" or "cases.csv".
    const char* format;
    const char* input;
    Words said;
  };
  const Unread cases[] = {
      {"jsonl",
       "[1]\n",
       {"ligne 1 : un cas est un objet JSON", "line 1: a case is a JSON object",
        "línea 1: un caso es un objeto JSON"}},
      {"jsonl",
       "{\"weirHeadM\"\n",
       {"ligne 1 : n'est pas du JSON : à la colonne 13, le texte s'arrête avant d'être complet",
        "line 1: not JSON: at column 13, the text ends before it is whole",
        "línea 1: no es JSON: en la columna 13, el texto termina antes de estar completo"}},
      {"jsonl",
       "{\"weirHeadM\": tru}\n",
       {"ligne 1 : n'est pas du JSON : à la colonne 18, « tru} » n'est pas attendu",
        "line 1: not JSON: at column 18, 'tru}' is not expected",
        "línea 1: no es JSON: en la columna 18, «tru}» no se espera"}},
      {"jsonl",
       "{\"weirHeadM\": 1 2}\n",
       {"ligne 1 : n'est pas du JSON : à la colonne 17, « 2 » n'est pas attendu",
        "line 1: not JSON: at column 17, '2' is not expected",
        "línea 1: no es JSON: en la columna 17, «2» no se espera"}},
      {"jsonl",
       "\n\n",
       {"l'entrée ne contient aucun cas", "the input holds no case",
        "la entrada no contiene ningún caso"}},
      {"csv",
       "weirCrestLengthM,weirHeadM\n",
       {"ligne 1 : l'entrée ne contient aucun cas, seulement son en-tête",
        "line 1: the input holds no case, only its header",
        "línea 1: la entrada no contiene ningún caso, solo su cabecera"}},
      {"csv",
       "weirCrestLengthM,weirHeadM\n\"1\"x,2\n",
       {"ligne 2 : du texte suit le guillemet qui ferme une cellule",
        "line 2: text follows the closing quote of a cell",
        "línea 2: hay texto tras la comilla que cierra una celda"}},
      {"csv",
       "weirCrestLengthM,weirHeadM\n\"1,2\n",
       {"ligne 2 : une cellule entre guillemets n'est pas fermée avant la fin de l'entrée",
        "line 2: a quoted cell is not closed before the end of the input",
        "línea 2: una celda entre comillas no se cierra antes del final de la entrada"}},
      {"csv",
       "\"weirCrestLengthM,weirHeadM\n",
       {"ligne 1 : l'en-tête ne peut être lu : une cellule entre guillemets",
        "line 1: the header cannot be read: a quoted cell",
        "línea 1: la cabecera no se puede leer: una celda entre comillas"}},
      {"csv",
       "weirCrestLengthM,weirHeadM\n1\n",
       {"ligne 2 : la ligne a 1 cellule, l'en-tête 2 cellules",
        "line 2: the row has 1 cell, the header 2 cells",
        "línea 2: la fila tiene 1 celda, la cabecera 2 celdas"}},
  };
  for (const Unread& c : cases)
    for (const std::string language : kLanguages) {
      SCOPED_TRACE(std::string(c.input) + " in " + language);
      // The command line says nothing else about the input's format, so the extension has to match
      // the content.
      const std::string file = std::string("cases.") + c.format;
      const CalcSetup setup{.files = {{file, c.input}}};
      const Json record =
          Json::parse(runCalc({"weir", "--input=" + file, "--language=" + language}, setup).out);
      ASSERT_TRUE(record.contains("error")) << record.dump();
      // No field can be blamed when the case was not read, but the key must still be there,
      // holding null.
      EXPECT_TRUE(record["error"]["field"].is_null());
      const std::string message = record["error"]["message"];
      // rfind from position 0 can match only at the start, so the message must begin with these
      // words, line number first, and may go on after them.
      EXPECT_EQ(message.rfind(wordsIn(c.said, language), 0), 0u) << message;
      CalcRun text =
          runCalc({"weir", "--input=" + file, "--format=text", "--language=" + language}, setup);
      // In the text format other words may come before the message, so it is searched for
      // anywhere.
      EXPECT_NE(text.out.find(wordsIn(c.said, language)), std::string::npos) << text.out;
    }
}

TEST(CalcLanguage, ThePlantAndThePenstockStudySayTheirCodesAndKeysByTheirWords) {
  for (const PersonText& c : kPersonTexts)
    for (const std::string language : kLanguages) {
      SCOPED_TRACE(std::string(c.calculation) + " in " + language);
      // The record of flows is a file while the case comes on standard input, so both are set up
      // for the one run.
      const CalcSetup setup{.files = {{"river.csv", kRiver}},
                            .standardInput = std::string(c.line) + "\n"};
      CalcRun text =
          runCalc({c.calculation, "--input=-", "--format=text", "--language=" + language}, setup);
      // A warning, a figure that lacks an input or a refusal within the study must still end with
      // status 0. If not, the output is shown and the test stops, as the phrases below would be
      // missing for that reason.
      ASSERT_EQ(text.exitStatus, 0) << text.out << text.err;
      // Every phrase is looked for even after one fails, so a single run shows all that are
      // absent.
      for (const Words& said : c.said)
        EXPECT_NE(text.out.find(wordsIn(said, language)), std::string::npos)
            << wordsIn(said, language) << " not in\n"
            << text.out;
      // No quoted key is passed, as these texts have no reason to repeat one. The "kWh" of the
      // electricity price is let through by expectNoKey itself.
      expectNoKey(text.out);
    }
}

}  // namespace
}  // namespace hydro::test

// The studio's entry: a request answered with the very record the command writes for the same
// case given as options, in JSON and in CSV, and an error record for a request that cannot be
// read.
#include "calc/calc_json.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "platform/files/data_files.hpp"
#include "support/calc_run.hpp"

namespace hydro::test {
namespace {

// One case written twice, as a request and as the command's options. Nothing checks that the two
// agree, so a value changed in json has to be changed in options as well, or the test compares two
// different cases.
struct Request {
  const char* name;
  std::string json;
  std::vector<std::string> options;  // the same case for the command
};

TEST(CalcJson, TheAnswerIsTheCommandsRecordForTheSameCase) {
  // A design, a refusal and an input error each give a record of another shape, and two of the
  // requests set a language, so translated messages are compared too.
  const std::vector<Request> requests = {
      {"a turbine design",
       R"({"calculation": "turbine", "inputs": {"grossHeadM": 20, "designFlowLps": 100}})",
       {"turbine", "--gross-head-m=20", "--design-flow-lps=100"}},
      {"a refusal in Spanish",
       R"({"calculation": "turbine", "language": "es", "inputs": {"grossHeadM": 2, "designFlowLps": 100}})",
       {"turbine", "--gross-head-m=2", "--design-flow-lps=100", "--language=es"}},
      {"a penstock in French",
       R"({"calculation": "penstock", "language": "fr", "inputs": {"designFlowLps": 100, "grossHeadM": 50,
           "penstockDiameterMm": 250, "penstockLengthM": 200, "penstockStricklerK": 90}})",
       {"penstock", "--design-flow-lps=100", "--gross-head-m=50", "--penstock-diameter-mm=250",
        "--penstock-length-m=200", "--penstock-strickler-k=90", "--language=fr"}},
      {"an input error",
       R"({"calculation": "weir", "inputs": {"weirCrestLengthM": 20, "weirHeadM": 0.1}})",
       {"weir", "--weir-crest-length-m=20", "--weir-head-m=0.1"}},
  };
  // One object serves the requests in turn, with and without a language, so an answer must not
  // depend on the language asked for just before it.
  calc::TextFileTexts texts(DataFiles({HYDRO_DATA_DIR}));
  for (const Request& r : requests) {
    SCOPED_TRACE(r.name);
    std::string json = calc::calculateJson(r.json, texts);
    // The command's own output is the expected value, so a change that alters both sides alike
    // still passes here. calculateJson returns the record without a line end while the command
    // prints one, hence the added newline.
    EXPECT_EQ(json + "\n", runCalc(r.options).out);
    std::vector<std::string> csvOptions = r.options;
    csvOptions.push_back("--format=csv");
    // The CSV brings its own line ends, unlike the JSON above, so nothing is added to it before
    // the comparison.
    EXPECT_EQ(calc::calculateCsv(r.json, texts), runCalc(csvOptions).out);
  }
}

TEST(CalcJson, ARequestThatCannotBeReadIsAnsweredWithAnErrorRecord) {
  struct Case {
    const char* name;
    std::string request;
    std::string answer;
  };
  // Answers are compared as whole texts, so the order of the keys, the spacing and the escapes all
  // count. The field is null when the request as a whole is at fault, otherwise it names the key.
  // In the first case {"calculation" is 14 characters long, so the text ends at column 15. A
  // repeated member of a group is named by its path, penstock.penstockLengthM.
  const std::vector<Case> cases = {
      {"not JSON", "{\"calculation\"",
       R"({"case":1,"error":{"field":null,"message":"the request is not JSON: at column 15, the text ends before it is whole"}})"},
      {"not an object", "[]",
       R"({"case":1,"error":{"field":null,"message":"the request is a JSON object, {\"calculation\": ..., ...}"}})"},
      {"an unknown calculation", R"({"calculation": "dam", "inputs": {}})",
       R"({"case":1,"error":{"field":"calculation","message":"calculation \"dam\" is not a calculation"}})"},
      {"an unknown language", R"({"calculation": "weir", "language": "de", "inputs": {}})",
       R"({"case":1,"error":{"field":"language","message":"language must be \"en\", \"fr\" or \"es\""}})"},
      {"no inputs", R"({"calculation": "weir"})",
       R"({"case":1,"error":{"field":"inputs","message":"inputs must be an object, {\"key\": value, ...}"}})"},
      {"an unknown key", R"({"calculation": "weir", "inputs": {}, "units": "SI"})",
       R"({"case":1,"error":{"field":"units","message":"units is not a key of a request"}})"},
      {"a key of the request twice",
       R"({"calculation": "weir", "calculation": "line", "inputs": {}})",
       R"({"case":1,"error":{"field":"calculation","message":"calculation is given twice"}})"},
      {"an input twice",
       R"({"calculation": "weir", "inputs": {"weirCrestLengthM": 1, "weirHeadM": 0.2, "weirHeadM": 0.3}})",
       R"({"case":1,"error":{"field":"weirHeadM","message":"Head H over the crest (m): given twice"}})"},
      {"a member of a group twice",
       R"({"calculation": "turbine", "inputs": {"grossHeadM": 5, "designFlowLps": 300, "penstock":
           {"penstockDiameterMm": 450, "penstockLengthM": 60, "penstockLengthM": 70, "penstockStricklerK": 90}}})",
       R"({"case":1,"error":{"field":"penstock.penstockLengthM","message":"Penstock length L (m, 5 to 1900): given twice"}})"},
  };
  // 100000 arrays within each other, far beyond the 32 levels allowed. The expected answer is
  // still an ordinary error record, which states the limit and repeats nothing of the value.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  const std::string longName(1000, 'd');
  // These rows stand apart because their texts are built from deep and longName. Of the 1000
  // letters only the first 40 come back, followed by three dots. That answer joins a raw literal,
  // which ends with the backslash and quote before the name, to an ordinary one, where the same
  // two characters need escapes of their own.
  const std::vector<Case> unrepeatable = {
      {"an input nested too deep",
       R"({"calculation": "weir", "inputs": {"weirHeadM": )" + deep + "}}",
       R"({"case":1,"error":{"field":null,"message":"the request is nested too deep: arrays and objects within each other go 32 levels deep at most"}})"},
      {"a calculation's name too long to repeat",
       R"({"calculation": ")" + longName + R"(", "inputs": {}})",
       R"({"case":1,"error":{"field":"calculation","message":"calculation \")" +
           longName.substr(0, 40) + "...\\\" is not a calculation\"}}"},
  };
  calc::TextFileTexts texts(DataFiles({HYDRO_DATA_DIR}));
  // The list holds pointers so that the tables are walked in place and not copied.
  for (const std::vector<Case>* table : {&cases, &unrepeatable}) {
    for (const Case& c : *table) {
      SCOPED_TRACE(c.name);
      EXPECT_EQ(calc::calculateJson(c.request, texts), c.answer);
    }
  }
  // A quote in a cell doubles, and the cell is quoted.
  EXPECT_EQ(calc::calculateCsv(R"({"calculation": "dam", "inputs": {}})", texts),
            "case,error.field,error.message\n"
            "1,calculation,\"calculation \"\"dam\"\" is not a calculation\"\n");
}

// Once its language is read, what is wrong with a request is said in that language; its
// field stays the key.
TEST(CalcJson, ARequestsFaultsAreSaidInItsLanguage) {
  struct Case {
    const char* request;  // the members after the language
    const char* field;
    const char* french;
    const char* spanish;
  };
  const Case cases[] = {
      {R"("calculation": "dam", "inputs": {})", "calculation",
       "« calculation » : \"dam\" n'est pas un calcul", "«calculation»: \"dam\" no es un cálculo"},
      {R"("calculation": 5, "inputs": {})", "calculation", "« calculation » doit nommer un calcul",
       "«calculation» debe nombrar un cálculo"},
      {R"("calculation": "weir", "inputs": 1)", "inputs",
       "« inputs » doit être un objet, {\"clé\": valeur, ...}",
       "«inputs» debe ser un objeto, {\"clave\": valor, ...}"},
      {R"("calculation": "weir", "inputs": {}, "units": "SI")", "units",
       "« units » n'est pas une clé d'une requête", "«units» no es una clave de una petición"},
      {R"("calculation": "weir", "calculation": "line", "inputs": {})", "calculation",
       "« calculation » est donné deux fois", "«calculation» se da dos veces"},
  };
  calc::TextFileTexts texts(DataFiles({HYDRO_DATA_DIR}));
  for (const Case& c : cases)
    for (const auto& [language, said] :
         {std::pair<std::string, std::string>{"fr", c.french}, {"es", c.spanish}}) {
      // The language goes first and the braces are added here. For "fr" and the first row this
      // gives {"language": "fr", "calculation": "dam", "inputs": {}}.
      const std::string request =
          R"({"language": ")" + language + R"(", )" + std::string(c.request) + "}";
      SCOPED_TRACE(request);
      // The error is copied out, as the parsed record is a temporary that is gone after this
      // statement; a reference into it would dangle.
      const nlohmann::json error =
          nlohmann::json::parse(calc::calculateJson(request, texts))["error"];
      EXPECT_EQ(error["field"], c.field);
      EXPECT_EQ(error["message"], said);
    }
}

// The directory does not exist, so the message about the absent file cannot itself come from that
// file. The expected text holds a closing parenthesis followed by a quote, which would end a plain
// raw literal early, hence the x in its delimiters.
TEST(CalcJson, WithoutItsTextFileTheAnswerSaysSo) {
  calc::TextFileTexts none(DataFiles({"/nonexistent"}));
  EXPECT_EQ(calc::calculateJson(R"({"calculation": "weir", "inputs": {}})", none),
            R"x({"case":1,"error":{"field":null,"message":"File not found (txt.txt)"}})x");
}

}  // namespace
}  // namespace hydro::test

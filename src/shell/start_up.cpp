// The start-up: settings, the text file's integrity test, the banner, the language prompt and
// the loading of the chosen language's texts.
#include "shell/shell_screens.hpp"
#include "shell/startup_banner.hpp"
#include "texts/text_checksum.hpp"
#include "texts/text_file.hpp"

namespace hydro {
namespace {

constexpr const char* kLanguagePrompt =
    "    Francais :  F             Spanish  : S               English : E  ";

// Sets the block limit, which the run's language is read from, for an accepted answer (and
// the expert mode for "X").
bool acceptLanguage(Settings& settings, TurbineSettings& turbine) {
  const std::string& a = settings.answerText;
  if (a == "S" || a == "s") {
    settings.blockLimit = kSpanishBlockLimit;
  } else if (a == "E" || a == "e") {
    settings.blockLimit = kEnglishBlockLimit;
  } else if (a == "F" || a == "f") {
    settings.blockLimit = kFrenchBlockLimit;
  } else if (a == "X" || a == "x") {
    settings.blockLimit = kFrenchBlockLimit;
    turbine.expertMode = 1;
  } else {
    return false;
  }
  return true;
}

}  // namespace

ScreenId startUp(Session& session, Console& console) {
  Settings& settings = session.settings;
  console.clear();
  console.clear();
  settings.textChecksum = textFileChecksum(session.services.files);
  if (settings.textChecksum != kExpectedTextChecksum) {
    session.failedIntegrityTest =
        session.services.files.find(kTextFileName).value_or(kTextFileName);
    console.locate(1, 1);
    console.printLine("TXT.TXT  ?????????????????????????????????");
    console.pause(5);
    return ScreenId::Quit;
  }
  if (!showStartupBanner(session, console)) return ScreenId::Quit;

  settings.blockCounter = kBlockCounterStart;
  console.colour(Colour::LightRed);
  console.locate(29, 5);
  console.print(kLanguagePrompt);
  settings.answerText = console.readLine();
  while (!acceptLanguage(settings, session.turbineSettings)) {
    console.clear();
    console.locate(15, 5);
    console.print(kLanguagePrompt);
    settings.answerText = console.readLine();
  }

  console.languageChosen(kLanguageTag.in(languageOf(settings)));
  console.clear();
  loadTexts(session.services.files, settings.blockCounter, settings.blockLimit, session.texts);
  console.clear();
  return session.turbineSettings.expertMode == 1 ? ScreenId::TurbineEntry : ScreenId::Introduction;
}

}  // namespace hydro

// The language of the run, and the few fixed lines that are not text slots but still follow
// it (code page 437 bytes).
#pragma once

namespace hydro {

enum class Language { French, English, Spanish };

struct InEachLanguage {
  const char* french;
  const char* english;
  const char* spanish;

  const char* in(Language language) const {
    switch (language) {
      case Language::English:
        return english;
      case Language::Spanish:
        return spanish;
      case Language::French:
        break;
    }
    return french;
  }
};

// The language's tag, as documents and pages name it.
inline constexpr InEachLanguage kLanguageTag{"fr", "en", "es"};

}  // namespace hydro

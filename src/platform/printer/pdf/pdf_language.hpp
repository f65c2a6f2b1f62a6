// The language of a PDF document, which cairo has no setting for: a finished document gets it
// by an incremental update, the standard way of changing a PDF after it is written.
#pragma once

#include <string>

namespace hydro::pdf {

// The document with /Lang set to the tag ("fr", "en-GB") in its catalog: a new revision of the
// catalog object, a cross-reference section for it and a trailer pointing to the one before.
// The document comes back unchanged when the tag is empty or not made of letters, digits and
// hyphens, or when the document's end is not in the form cairo writes.
std::string withDocumentLanguage(const std::string& document, const std::string& tag);

}  // namespace hydro::pdf

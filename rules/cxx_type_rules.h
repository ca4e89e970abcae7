#pragma once

#include <optional>

#include "platform/xml/document.h"
#include "rules/pairing_index.h"
#include "rules/report_mirror.h"

namespace zor2 {

// The rules of the C++ rule set ("-cxx") for the types of a file pair beside
// its classes, for files that both describe the C++ facts: under an "Enum"
// element, THBD for a deleted enumeration, EUTHC for a changed underlying
// type and, under an "Enumerator" element, EHBD and EVHC for each deleted or
// renumbered enumerator; under an "Alias" element, THBD for a deleted
// typedef or alias and TAHC for one that names another type. Enumerators
// appended to an enumeration are no change.
void CompareCxxTypes(const xml::Element& reference, const xml::Element& checked,
                     ReportMirror& report);

// The "OpaqueClass" elements of a checked file, by name, read on the first
// question.
//
// Thread safety: used by one thread; points into the document, which must
// outlive it.
class OpaqueClasses {
 public:
  explicit OpaqueClasses(const xml::Element& checked_file) : file_(checked_file) {}
  // Whether the file declares the class `name` without any header defining it.
  bool Declares(const char* name);

 private:
  const xml::Element& file_;
  std::optional<NameIndex> index_;
};

}  // namespace zor2

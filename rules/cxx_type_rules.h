#pragma once

#include <optional>

#include "platform/xml/document.h"
#include "rules/element_pairs.h"
#include "rules/pairing_index.h"
#include "rules/report_mirror.h"

namespace zor2 {

// The rules of the C++ rule set ("-cxx") for the types of a file pair beside
// its classes, for files that both describe the C++ facts: under an "Enum"
// element, THBD for a deleted enumeration, EUTHC for a changed underlying
// type and, under an "Enumerator" element, EHBD and EVHC for each deleted or
// renumbered enumerator; under an "Alias" element, THBD for a deleted
// typedef or alias and TAHC for one that names another type; under a
// "Variable" element, VHBD for a deleted variable, VHC for one of another type
// and CVHC for a constant of another value; under a "Macro" element, MHBD for
// a deleted macro and CVHC for one of another value. Enumerators appended to
// an enumeration are no change.
void CompareCxxTypes(const ElementPair& files, ReportMirror& report);

// Reports CVHC under `report` when the constants `reference` and `checked`
// (a "Variable", a static "Field" or a "Macro") both have a "Value" and they differ.
void CompareConstantValues(const xml::Element& reference, const xml::Element& checked,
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

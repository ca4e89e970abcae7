#pragma once

#include <vector>

#include "platform/xml/document.h"
#include "rules/cxx_method_rules.h"
#include "rules/method_records.h"

namespace zor2 {

// What the comparison walk compares at each level: a reference element and its
// counterpart in the checked document, with what the levels above learned of
// them. The elements belong to the documents, which must outlive the pair.

// A pair of "Framework" elements, or of any elements compared as a whole.
struct ElementPair {
  const xml::Element& reference;
  const xml::Element& checked;
};

// A pair of "File" elements.
struct FilePair {
  const xml::Element& reference;
  const xml::Element& checked;
  // Flagged files whose checked usage is U2 or U5: their classes must not
  // gain pure virtual methods.
  bool check_new_pure_virtual = false;
  // Both files describe the C++ facts, which the C++ rule set compares.
  bool cxx_facts = false;
};

// A pair of "Class" elements with their methods (ReadClassMethods), read once
// for all the rules of the class.
struct ClassPair {
  const xml::Element& reference;
  const xml::Element& checked;
  std::vector<MethodRecord> reference_methods;
  std::vector<MethodRecord> checked_methods;
  // What the C++ rule set knows of the pair.
  CxxClassPair cxx;
};

}  // namespace zor2

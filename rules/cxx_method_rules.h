#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "platform/xml/document.h"
#include "rules/method_records.h"
#include "rules/pairing_index.h"
#include "rules/report_mirror.h"

namespace zor2 {

// The rules of the C++ rule set ("-cxx") that look at one method of a class
// pair, as the method rules pair them.

// What the C++ rules know of a class pair while its methods are compared.
struct CxxClassPair {
  // Both files describe the C++ facts: the qualifiers and traits below may be
  // compared.
  bool facts = false;
  // The reference class's "Traits" (TraitBits), when it has them.
  std::optional<unsigned> reference_traits;
};

// Compares the qualifiers of the paired methods `reference` and `checked`,
// when both describe them: MQHC for a call qualifier (static,
// virtual, const, volatile, &, &&) that appeared or disappeared, CBE for a
// constructor or conversion function that became explicit, and, in a class
// that clients can derive from, VMBF for a virtual function that became
// final; each under `report_method`.
void CompareQualifiers(const MethodRecord& reference, const MethodRecord& checked,
                       const CxxClassPair& pair, ReportMirror& report_method);

// Finds, for a public or protected reference method that has no checked
// method of its identity, the checked method of the same name and argument
// types whose access is narrower (public to protected or private, protected
// to private). The index of the checked class's methods is built on the
// first question, so that a class without such a method costs nothing.
//
// Thread safety: used by one thread; points into the checked methods, which
// must outlive it.
class NarrowedAccessFinder {
 public:
  // `checked_methods` are the checked class's methods (ReadClassMethods).
  explicit NarrowedAccessFinder(const std::vector<MethodRecord>& checked_methods)
      : checked_methods_(checked_methods) {}
  NarrowedAccessFinder(const NarrowedAccessFinder&) = delete;
  NarrowedAccessFinder& operator=(const NarrowedAccessFinder&) = delete;

  // The checked method that `reference` became by a narrower access, or null.
  const MethodRecord* Find(const MethodRecord& reference);

 private:
  void BuildIndex();

  const std::vector<MethodRecord>& checked_methods_;
  bool indexed_ = false;
  // The checked methods that have a signature and an access, with their
  // arguments read whatever their access, and their access left out of
  // their identity; and the method each one stands for.
  std::vector<MethodRecord> records_;
  std::vector<const MethodRecord*> originals_;
  std::vector<const MethodRecord*> list_;
  std::optional<MethodIndex> index_;
};

// Reports MAHBN under `report_method` for `reference`, which became `checked`
// by a narrower access, and compares their qualifiers as CompareQualifiers
// does.
void ReportNarrowedAccess(const MethodRecord& reference, const MethodRecord& checked,
                          const CxxClassPair& pair, ReportMirror& report_method);

}  // namespace zor2

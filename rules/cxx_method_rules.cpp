/*
 * Carries out the C++ rules that look at one paired method: comparing the "Qualifiers" of two
 * paired methods, and finding a checked method whose access became narrower. CompareQualifiers
 * turns each side's qualifier words into bits and reports MQHC, CBE and VMBF from them.
 * ReportNarrowedAccess reports MAHBN and then runs the same qualifier comparison.
 * NarrowedAccessFinder copies the checked methods with their access replaced by a wildcard,
 * indexes the copies on the first Find, and maps a hit back to the original record so that its
 * real access can be ranked.
 */
#include "rules/cxx_method_rules.h"

#include "platform/xml/interface_names.h"
#include "rules/cxx_facts.h"

namespace zor2 {
namespace {

// What stands for the access in an identity that leaves it out.
constexpr char kAnyAccess[] = "*";

}  // namespace

void CompareQualifiers(const MethodRecord& reference_method, const MethodRecord& checked_method,
                       const CxxClassPair& pair, ReportMirror& report_method) {
  // Unless both files describe the C++ facts, no qualifier rule runs.
  if (!pair.facts) return;
  const char* reference = reference_method.element->FindAttribute(xml::attribute::kQualifiers);
  const char* checked = checked_method.element->FindAttribute(xml::attribute::kQualifiers);
  // If one side has no "Qualifiers" attribute, nothing is reported; an empty attribute still
  // counts and reads as zero bits.
  if (reference == nullptr || checked == nullptr) return;
  const unsigned a = QualifierBits(reference);
  const unsigned b = QualifierBits(checked);
  // XOR keeps the bits set on one side only, and the mask drops pure, override, final and
  // explicit. Example: "const virtual" against "virtual pure final" leaves only const, and MQHC
  // shows "virtual const" against "virtual".
  if (((a ^ b) & kCallQualifiers) != 0) {
    AddError(report_method, MessageCode::kMQHC, [&](const FindingCollector&) {
      return ComparedValues{QualifierWords(a & kCallQualifiers),
                            QualifierWords(b & kCallQualifiers)};
    });
  }
  // Only gaining explicit is reported; losing it is not.
  if ((a & kQualifierExplicit) == 0 && (b & kQualifierExplicit) != 0) {
    AddError(report_method, MessageCode::kCBE, [&](const FindingCollector& shown) {
      return ComparedValues{shown.AsWritten(reference), shown.AsWritten(checked)};
    });
  }
  // With no reference traits known, the class counts as not derivable, so VMBF cannot be reported.
  const bool derivable = pair.reference_traits && (*pair.reference_traits & kTraitDerivable) != 0;
  if (derivable && (a & kQualifierVirtual) != 0 && (a & kQualifierFinal) == 0 &&
      (b & kQualifierFinal) != 0) {
    AddError(report_method, MessageCode::kVMBF, [&](const FindingCollector& shown) {
      return ComparedValues{shown.AsWritten(reference), shown.AsWritten(checked)};
    });
  }
}

void NarrowedAccessFinder::BuildIndex() {
  indexed_ = true;
  records_.reserve(checked_methods_.size());
  for (const MethodRecord& method : checked_methods_) {
    // Methods without a signature or access never enter the index, so Find can never return them.
    if (method.signature == nullptr || method.access == nullptr) continue;
    MethodRecord record = method;
    if (record.args.empty()) ReadArguments(record);
    // The access becomes the same wildcard that Find gives the reference, so that the index
    // matches on name and argument types alone.
    record.access = kAnyAccess;
    records_.push_back(std::move(record));
    originals_.push_back(&method);
  }
  // The pointer list is built only after records_ is complete, because pushing into records_ could
  // move its elements.
  list_.reserve(records_.size());
  for (const MethodRecord& record : records_) list_.push_back(&record);
  index_.emplace(list_);
}

const MethodRecord* NarrowedAccessFinder::Find(const MethodRecord& reference) {
  const int rank = AccessRank(reference.access);
  // Private references and references of unknown access have nothing narrower to become.
  if (rank < 1) return nullptr;
  if (!indexed_) BuildIndex();
  MethodRecord any_access = reference;
  any_access.access = kAnyAccess;
  const size_t found = index_->Find(any_access);
  if (found == MethodIndex::npos) return nullptr;
  const MethodRecord* candidate = originals_[found];
  const int candidate_rank = AccessRank(candidate->access);
  // Example: a Protected reference (rank 1) found as Public (rank 2) gives null, while the same
  // reference found as Private (rank 0) is returned.
  return candidate_rank >= 0 && candidate_rank < rank ? candidate : nullptr;
}

void ReportNarrowedAccess(const MethodRecord& reference, const MethodRecord& checked,
                          const CxxClassPair& pair, ReportMirror& report_method) {
  AddError(report_method, MessageCode::kMAHBN, [&](const FindingCollector& shown) {
    return ComparedValues{shown.AsWritten(reference.access), shown.AsWritten(checked.access)};
  });
  // A narrowed pair also gets the ordinary qualifier rules.
  CompareQualifiers(reference, checked, pair, report_method);
}

}  // namespace zor2

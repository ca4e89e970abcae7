/*
 * Runs the class level of the comparison walk. Each reference class is looked up by name among the
 * checked file's classes. Each pair found is built once into a ClassPair, with both method lists,
 * and handed to the method rules, then to the new-pure-virtual rule and the C++ class rules when
 * the file pair asks for them.
 */
#include "platform/xml/interface_names.h"
#include "rules/child_elements.h"
#include "rules/comparison_walk.h"
#include "rules/cxx_class_rules.h"
#include "rules/cxx_facts.h"
#include "rules/cxx_method_rules.h"
#include "rules/cxx_type_rules.h"
#include "rules/method_lists.h"
#include "rules/pairing_index.h"

namespace zor2 {
namespace {

// What the C++ rules know of a reference class, `facts` telling whether both
// files describe the C++ facts.
CxxClassPair ReadCxxClassPair(const xml::Element& reference, bool facts) {
  CxxClassPair cxx;
  cxx.facts = facts;
  if (facts) {
    // Reference traits are read only when both files describe the C++ facts; otherwise they keep
    // CxxClassPair's default.
    if (const char* traits = reference.FindAttribute(xml::attribute::kTraits)) {
      cxx.reference_traits = TraitBits(traits);
    }
  }
  return cxx;
}

}  // namespace

void ComparisonWalk::CompareClasses(const FilePair& files, ReportMirror& report) {
  const std::vector<const xml::Element*> reference_classes =
      ChildElements(files.reference, xml::tag::kClass);
  // With no reference class there is nothing to mirror, so the checked classes are not even
  // indexed.
  if (reference_classes.empty()) return;

  const bool cxx_facts = files.cxx_facts;
  const NameIndex checked_classes(ChildElements(files.checked, xml::tag::kClass));
  OpaqueClasses opaque(files.checked);
  for (const xml::Element* cls : reference_classes) {
    const char* name = cls->FindAttribute(xml::attribute::kName);
    ReportMirror report_class(report, xml::tag::kClass);
    report_class.CopyAttribute(xml::attribute::kName, name);

    // A deprecated class is no exception: deleting it is reported as well.
    const xml::Element* counterpart = checked_classes.Find(name);
    if (counterpart == nullptr) {
      AddError(report_class, MessageCode::kCHBD);
      // CBO is added on top of CHBD, and only when the checked file still declares the missing
      // name.
      if (cxx_facts && opaque.Declares(name)) AddError(report_class, MessageCode::kCBO);
      continue;
    }
    report_class.SetCounterpart(counterpart);
    const ClassPair classes{*cls, *counterpart, ReadClassMethods(*cls),
                            ReadClassMethods(*counterpart), ReadCxxClassPair(*cls, cxx_facts)};
    CompareMethods(classes, report_class);
    if (files.check_new_pure_virtual) CheckNewPureVirtualMethods(classes, report_class);
    if (cxx_facts) CompareCxxClasses(classes, report_class);
  }
}

}  // namespace zor2

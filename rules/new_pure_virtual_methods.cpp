/*
 * Reports each pure virtual method of the checked class that no pure virtual reference method
 * pairs with. Each one gets a "Method" element carrying its name and signature, located at the
 * checked method's own line, with an NPVM error.
 */
#include "platform/xml/interface_names.h"
#include "rules/comparison_walk.h"
#include "rules/method_lists.h"
#include "rules/pairing_index.h"

namespace zor2 {

void ComparisonWalk::CheckNewPureVirtualMethods(const ClassPair& classes, ReportMirror& report) {
  const std::vector<const MethodRecord*> reference_list =
      PureVirtualMethods(classes.reference_methods, ClassSide::kReference, log_);
  const std::vector<const MethodRecord*> checked_list =
      PureVirtualMethods(classes.checked_methods, ClassSide::kChecked, log_);
  // The reference list is built before this early return, so its missing-attribute warnings are
  // logged even when the checked class has no pure virtual methods.
  if (checked_list.empty()) return;

  const MethodIndex declared(reference_list);
  for (const MethodRecord* method : checked_list) {
    if (declared.Contains(*method)) continue;
    ReportMirror report_method(report, xml::tag::kMethod);
    MirrorMethod(report_method, *method);
    report_method.SetCounterpart(method->element);
    AddError(report_method, MessageCode::kNPVM);
  }
}

}  // namespace zor2

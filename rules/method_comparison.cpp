/*
 * Applies the method rules to one pair of classes. CompareMethods first checks the classes'
 * automation flags, then filters both method lists and pairs each reference method with its
 * checked counterpart through a MethodIndex. For each pair it runs the per-method rules, the
 * argument rules and, under the C++ rule set, the qualifier rules. A reference method with no
 * counterpart becomes a narrowed-access finding when the C++ rule set finds a less accessible
 * match, and an MHBDM finding otherwise. Every finding goes to a ReportMirror along with a
 * callback that builds the compared values from the collector's as-written text.
 */
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

#include "platform/xml/interface_names.h"
#include "rules/comparison_walk.h"
#include "rules/likely_replacements.h"
#include "rules/method_lists.h"
#include "rules/pairing_index.h"

namespace zor2 {
namespace {

bool StartsWith(const char* value, char first) {
  return value != nullptr && value[0] == first;
}

// A method deprecated more than one release before the checked level may
// disappear or change freely.
bool PassedOverAsDeprecated(const MethodRecord& method, int current_level) {
  // Worked example: deprecated 3 at current level 5 gives 4 < 5, so the method is skipped. At
  // level 4 it gives 4 < 4, which is false, so the method is still checked. A value of 0 never
  // skips. Widening to int64_t keeps the +1 from overflowing.
  return method.deprecated != 0 && int64_t{method.deprecated} + 1 < int64_t{current_level};
}

// Losing the property modifier, or losing "P", breaks automation clients;
// other changes of modifier do not.
bool PropertyModifierChanged(char reference, char checked) {
  // Traces: 'P' to any other letter reports, and any letter to 'N' reports. 'N' to 'P' does not
  // report, and equal letters never do.
  return reference != checked && (reference == 'P' || checked == 'N');
}

bool HasRetval(const ArgumentRecord& arg) {
  return arg.retval != nullptr;
}

// How a finding on the argument at `position` (from 0) names it.
std::string ArgumentName(size_t position) {
  // Positions are 0-based internally but 1-based in names, so position 0 gives "Arg_1".
  return "Arg_" + std::to_string(position + 1);
}

// A reference method and its counterpart, with their positions in the lists
// of comparable methods.
struct MethodPair {
  const MethodRecord& reference;
  size_t reference_position;
  const MethodRecord& checked;
  size_t checked_position;
};

// The rules of a paired method but those of its arguments; `automation` for
// an automation class, whose changed order is reported once
// (`order_reported`).
void CompareMethodPair(const MethodPair& methods, bool automation, bool& order_reported,
                       ReportMirror& report_method) {
  const MethodRecord& reference = methods.reference;
  const MethodRecord& checked = methods.checked;
  // MOHBC and PMHC apply only when the checked class is an automation class; INDM and MRTHC apply
  // to every class.
  if (automation) {
    // The order finding is reported at most once per class, because order_reported stays true for
    // the rest of the loop. Positions are those in the filtered lists, shown 1-based: reference 2
    // and checked 4 give "position 3" and "position 5".
    if (!order_reported && methods.checked_position != methods.reference_position) {
      order_reported = true;
      AddError(report_method, MessageCode::kMOHBC, [&](const FindingCollector&) {
        return ComparedValues{"position " + std::to_string(methods.reference_position + 1),
                              "position " + std::to_string(methods.checked_position + 1)};
      });
    }
    if (PropertyModifierChanged(reference.property, checked.property)) {
      AddError(report_method, MessageCode::kPMHC, [&](const FindingCollector& shown) {
        return ComparedValues{
            shown.AsWritten(reference.element->FindAttribute(xml::attribute::kProperty)),
            shown.AsWritten(checked.element->FindAttribute(xml::attribute::kProperty))};
      });
    }
  }
  // INDM reports only a nodoc that appears; a method that drops nodoc passes.
  if (checked.nodoc && !reference.nodoc) AddError(report_method, MessageCode::kINDM);
  if (!SameReturnedType(reference, checked)) {
    AddError(report_method, MessageCode::kMRTHC, [&](const FindingCollector& shown) {
      return ComparedValues{shown.AsWritten(reference.returned_type),
                            shown.AsWritten(checked.returned_type)};
    });
  }
}

// The argument rules for a pair of methods: ADVHC, ARVHC.
void CompareArguments(const MethodRecord& reference, const MethodRecord& checked,
                      ReportMirror& report_method, Log& log) {
  if (reference.args.size() != checked.args.size()) {
    // SameMethod paired them, so their argument counts cannot differ.
    log.Warning() << " PB : Methods should be the same, but nb of args are differents";
    return;
  }
  // ARVHC is reported once per method, on the first argument whose retval presence differs. ADVHC,
  // by contrast, is reported for every argument whose default differs, each under its own Arg
  // element.
  bool retval_reported = false;
  for (size_t position = 0; position < reference.args.size(); ++position) {
    const ArgumentRecord& reference_arg = reference.args[position];
    const ArgumentRecord& checked_arg = checked.args[position];
    if (!SameDefaultValue(reference_arg, checked_arg)) {
      const std::string name = ArgumentName(position);
      ReportMirror report_arg(report_method, xml::tag::kArg);
      report_arg.CopyAttribute(xml::attribute::kName, name.c_str());
      report_arg.CopyAttribute(xml::attribute::kType, reference_arg.type);
      AddError(report_arg, MessageCode::kADVHC, [&](const FindingCollector& shown) {
        return ComparedValues{shown.AsWritten(reference_arg.value),
                              shown.AsWritten(checked_arg.value)};
      });
    }
    if (!retval_reported && HasRetval(reference_arg) != HasRetval(checked_arg)) {
      retval_reported = true;
      AddError(report_method, MessageCode::kARVHC, [&](const FindingCollector&) {
        auto marker = [&position](const ArgumentRecord& arg) {
          return ArgumentName(position) + (HasRetval(arg) ? " Retval" : " without Retval");
        };
        return ComparedValues{marker(reference_arg), marker(checked_arg)};
      });
    }
  }
}

}  // namespace

void ComparisonWalk::CompareMethods(const ClassPair& classes, ReportMirror& report) {
  const char* reference_aut = classes.reference.FindAttribute(xml::attribute::kAut);
  const char* checked_aut = classes.checked.FindAttribute(xml::attribute::kAut);
  // CINMA requires the reference flag to start with 'Y' and the checked flag to start with 'N'. A
  // missing attribute on either side reports nothing.
  if (StartsWith(reference_aut, 'Y') && StartsWith(checked_aut, 'N')) {
    AddError(report, MessageCode::kCINMA, [&](const FindingCollector& shown) {
      return ComparedValues{shown.AsWritten(reference_aut), shown.AsWritten(checked_aut)};
    });
  }

  const std::vector<const MethodRecord*> reference_list =
      ComparableMethods(classes.reference_methods, ClassSide::kReference, log_);
  const std::vector<const MethodRecord*> checked_list =
      ComparableMethods(classes.checked_methods, ClassSide::kChecked, log_);
  // When the reference has no comparable methods, nothing beyond CINMA is reported, and methods
  // that only the checked class has are not looked at here.
  if (reference_list.empty()) return;

  // Whether the class counts as automation is decided by the checked class alone, so a class that
  // stops being automation skips MOHBC and PMHC.
  const bool automation = StartsWith(checked_aut, 'Y');
  bool order_reported = false;
  const MethodIndex counterparts(checked_list);
  LikelyReplacements replacements(classes.checked_methods);
  std::optional<NarrowedAccessFinder> narrowed;
  // The finder is built from the full classes.checked_methods, not from checked_list, so it can
  // match methods that the filtering left out.
  if (settings_.cxx_rules) narrowed.emplace(classes.checked_methods);
  for (size_t position = 0; position < reference_list.size(); ++position) {
    const MethodRecord& method = *reference_list[position];
    // A skipped method is passed over before any report element is made for it.
    if (PassedOverAsDeprecated(method, settings_.current_level)) continue;
    const size_t counterpart_position = counterparts.Find(method);
    ReportMirror report_method(report, xml::tag::kMethod);
    MirrorMethod(report_method, method);
    if (counterpart_position == MethodIndex::npos) {
      if (narrowed) {
        // Under -cxx a less accessible method takes the place of MHBDM. It becomes the
        // counterpart, ReportNarrowedAccess reports it, and no MHBDM is added.
        if (const MethodRecord* narrower = narrowed->Find(method)) {
          report_method.SetCounterpart(narrower->element);
          ReportNarrowedAccess(method, *narrower, classes.cxx, report_method);
          continue;
        }
      }
      AddError(report_method, MessageCode::kMHBDM, [&](const FindingCollector& shown) {
        // The checked side starts empty. replacements.Signatures fills it and writes the surplus
        // count into more_checked.
        ComparedValues values{shown.AsWritten(method.signature), {}, 0};
        values.checked =
            replacements.Signatures(method.name, method.signature, shown, &values.more_checked);
        return values;
      });
      continue;
    }
    const MethodRecord& counterpart = *checked_list[counterpart_position];
    report_method.SetCounterpart(counterpart.element);
    // The positions passed here are those in the filtered lists, and they are what MOHBC compares.
    CompareMethodPair({method, position, counterpart, counterpart_position}, automation,
                      order_reported, report_method);
    CompareArguments(method, counterpart, report_method, log_);
    if (settings_.cxx_rules) CompareQualifiers(method, counterpart, classes.cxx, report_method);
  }
}

}  // namespace zor2

/*
 * Compares the declarations beside classes in a file pair that describes the C++ facts:
 * enumerations with their enumerators, aliases, variables and macros, each paired by "Name".
 * CompareByName writes a mirror element for each reference child. It reports a deletion code when
 * the checked file lacks that child, and otherwise hands the pair to a rule callback. The
 * callbacks use CompareAttribute to check one attribute and report a code. OpaqueClasses answers
 * name questions over a file's "OpaqueClass" children and builds its name index on the first
 * question.
 */
#include "rules/cxx_type_rules.h"

#include "platform/xml/interface_names.h"
#include "rules/attribute_values.h"
#include "rules/child_elements.h"

namespace zor2 {
namespace {

// Reports `code` under `report` when the attribute `attribute` of `reference`
// and `checked` differ; with `both_present`, only when both have it. True when
// it reported.
bool CompareAttribute(const xml::Element& reference, const xml::Element& checked,
                      const char* attribute, bool both_present, MessageCode code,
                      ReportMirror& report) {
  const char* value = reference.FindAttribute(attribute);
  const char* checked_value = checked.FindAttribute(attribute);
  // With both_present, a value described on one side only is no change. Without it, an attribute
  // that appears or disappears is reported.
  if (both_present && (value == nullptr || checked_value == nullptr)) return false;
  if (SameOptionalValue(value, checked_value)) return false;
  AddError(report, code, [&](const FindingCollector& shown) {
    return ComparedValues{shown.AsWritten(value), shown.AsWritten(checked_value)};
  });
  // The true result lets a caller skip later checks once a change is reported.
  return true;
}

// Pairs the `tag` children of `reference` and `checked` by "Name": under a
// mirror named after each reference child, `deleted` when `checked` lacks it
// (showing its "Value" as the reference value with `show_value`), else
// `compare(reference child, checked child, mirror)`.
template <typename Compare>
void CompareByName(const xml::Element& reference, const xml::Element& checked, const char* tag,
                   MessageCode deleted, bool show_value, ReportMirror& report, Compare compare) {
  const std::vector<const xml::Element*> children = ChildElements(reference, tag);
  // Only reference children are walked, so children that exist only in the checked file are never
  // reported. If there are none, no index of the checked children is built.
  if (children.empty()) return;
  const NameIndex counterparts(ChildElements(checked, tag));
  for (const xml::Element* child : children) {
    // Each reference child gets its own mirror named by the tag and carrying the child's Name,
    // whether or not it has a counterpart.
    ReportMirror report_child(report, tag);
    report_child.CopyAttribute(xml::attribute::kName, child->FindAttribute(xml::attribute::kName));
    const xml::Element* counterpart =
        counterparts.Find(child->FindAttribute(xml::attribute::kName));
    if (counterpart == nullptr) {
      AddError(report_child, deleted, [&](const FindingCollector& shown) {
        // A deleted enumerator or macro shows its former Value. The checked side is always empty
        // because there is nothing to show.
        return ComparedValues{
            show_value ? shown.AsWritten(child->FindAttribute(xml::attribute::kValue)) : "", ""};
      });
      continue;
    }
    report_child.SetCounterpart(counterpart);
    compare(*child, *counterpart, report_child);
  }
}

}  // namespace

void CompareConstantValues(const xml::Element& reference, const xml::Element& checked,
                           ReportMirror& report) {
  // both_present is true, so a constant whose Value is described on only one side gives no CVHC.
  CompareAttribute(reference, checked, xml::attribute::kValue, true, MessageCode::kCVHC, report);
}

void CompareCxxTypes(const ElementPair& files, ReportMirror& report) {
  const xml::Element& reference = files.reference;
  const xml::Element& checked = files.checked;
  // A deleted enumeration is THBD and shows no value.
  CompareByName(reference, checked, xml::tag::kEnum, MessageCode::kTHBD, false, report,
                [](const xml::Element& described, const xml::Element& counterpart,
                   ReportMirror& report_enum) {
                  // The underlying type is compared only when both sides give one.
                  CompareAttribute(described, counterpart, xml::attribute::kType, true,
                                   MessageCode::kEUTHC, report_enum);
                  // Appended enumerators are no change: only the reference ones are paired.
                  CompareByName(described, counterpart, xml::tag::kEnumerator, MessageCode::kEHBD,
                                true, report_enum,
                                [](const xml::Element& enumerator, const xml::Element& other,
                                   ReportMirror& report_enumerator) {
                                  // both_present is false, so an enumerator that gains or loses an
                                  // explicit Value is EVHC.
                                  CompareAttribute(enumerator, other, xml::attribute::kValue, false,
                                                   MessageCode::kEVHC, report_enumerator);
                                });
                });
  // A deleted alias uses the same THBD code as a deleted enumeration.
  CompareByName(
      reference, checked, xml::tag::kAlias, MessageCode::kTHBD, false, report,
      [](const xml::Element& alias, const xml::Element& counterpart, ReportMirror& report_alias) {
        CompareAttribute(alias, counterpart, xml::attribute::kType, false, MessageCode::kTAHC,
                         report_alias);
      });
  CompareByName(reference, checked, xml::tag::kVariable, MessageCode::kVHBD, false, report,
                [](const xml::Element& variable, const xml::Element& counterpart,
                   ReportMirror& report_variable) {
                  // When the type changed, the value is not compared, so a variable gets VHC or
                  // CVHC but never both.
                  if (CompareAttribute(variable, counterpart, xml::attribute::kType, false,
                                       MessageCode::kVHC, report_variable)) {
                    return;
                  }
                  CompareConstantValues(variable, counterpart, report_variable);
                });
  CompareByName(
      reference, checked, xml::tag::kMacro, MessageCode::kMHBD, true, report,
      [](const xml::Element& macro, const xml::Element& counterpart, ReportMirror& report_macro) {
        CompareConstantValues(macro, counterpart, report_macro);
      });
}

bool OpaqueClasses::Declares(const char* name) {
  // The index is built on the first call only; file_ refers to the document, which must outlive
  // this object.
  if (!index_) index_.emplace(ChildElements(file_, xml::tag::kOpaqueClass));
  return index_->Find(name) != nullptr;
}

}  // namespace zor2

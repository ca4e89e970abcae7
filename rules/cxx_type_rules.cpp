#include "rules/cxx_type_rules.h"

#include "rules/attribute_values.h"
#include "rules/child_elements.h"

namespace zor2 {
namespace {

void CompareEnumerators(const xml::Element& reference, const xml::Element& checked,
                        ReportMirror& report_enum) {
  const NameIndex checked_enumerators(ChildElements(checked, "Enumerator"));
  for (const xml::Element* enumerator : ChildElements(reference, "Enumerator")) {
    ReportMirror report_enumerator(report_enum, "Enumerator");
    report_enumerator.CopyAttribute("Name", enumerator->FindAttribute("Name"));
    const char* value = enumerator->FindAttribute("Value");
    const xml::Element* counterpart = checked_enumerators.Find(enumerator->FindAttribute("Name"));
    if (counterpart != nullptr) report_enumerator.SetCounterpart(counterpart);
    if (counterpart == nullptr) {
      AddError(report_enumerator, MessageCode::kEHBD, [&](const FindingCollector& shown) {
        return ComparedValues{shown.AsWritten(value), ""};
      });
    } else if (const char* checked_value = counterpart->FindAttribute("Value");
               !SameOptionalValue(value, checked_value)) {
      AddError(report_enumerator, MessageCode::kEVHC, [&](const FindingCollector& shown) {
        return ComparedValues{shown.AsWritten(value), shown.AsWritten(checked_value)};
      });
    }
  }
}

void CompareEnums(const xml::Element& reference, const xml::Element& checked,
                  ReportMirror& report) {
  const std::vector<const xml::Element*> enums = ChildElements(reference, "Enum");
  if (enums.empty()) return;
  const NameIndex checked_enums(ChildElements(checked, "Enum"));
  for (const xml::Element* described : enums) {
    ReportMirror report_enum(report, "Enum");
    report_enum.CopyAttribute("Name", described->FindAttribute("Name"));
    const xml::Element* counterpart = checked_enums.Find(described->FindAttribute("Name"));
    if (counterpart != nullptr) report_enum.SetCounterpart(counterpart);
    if (counterpart == nullptr) {
      AddError(report_enum, MessageCode::kTHBD);
      continue;
    }
    const char* type = described->FindAttribute("Type");
    const char* checked_type = counterpart->FindAttribute("Type");
    if (type != nullptr && checked_type != nullptr && !SameOptionalValue(type, checked_type)) {
      AddError(report_enum, MessageCode::kEUTHC, [&](const FindingCollector& shown) {
        return ComparedValues{shown.AsWritten(type), shown.AsWritten(checked_type)};
      });
    }
    CompareEnumerators(*described, *counterpart, report_enum);
  }
}

void CompareAliases(const xml::Element& reference, const xml::Element& checked,
                    ReportMirror& report) {
  const std::vector<const xml::Element*> aliases = ChildElements(reference, "Alias");
  if (aliases.empty()) return;
  const NameIndex checked_aliases(ChildElements(checked, "Alias"));
  for (const xml::Element* alias : aliases) {
    ReportMirror report_alias(report, "Alias");
    report_alias.CopyAttribute("Name", alias->FindAttribute("Name"));
    const xml::Element* counterpart = checked_aliases.Find(alias->FindAttribute("Name"));
    if (counterpart != nullptr) report_alias.SetCounterpart(counterpart);
    if (counterpart == nullptr) {
      AddError(report_alias, MessageCode::kTHBD);
      continue;
    }
    const char* type = alias->FindAttribute("Type");
    const char* checked_type = counterpart->FindAttribute("Type");
    if (!SameOptionalValue(type, checked_type)) {
      AddError(report_alias, MessageCode::kTAHC, [&](const FindingCollector& shown) {
        return ComparedValues{shown.AsWritten(type), shown.AsWritten(checked_type)};
      });
    }
  }
}

void CompareVariables(const xml::Element& reference, const xml::Element& checked,
                      ReportMirror& report) {
  const std::vector<const xml::Element*> variables = ChildElements(reference, "Variable");
  if (variables.empty()) return;
  const NameIndex checked_variables(ChildElements(checked, "Variable"));
  for (const xml::Element* variable : variables) {
    ReportMirror report_variable(report, "Variable");
    report_variable.CopyAttribute("Name", variable->FindAttribute("Name"));
    const xml::Element* counterpart = checked_variables.Find(variable->FindAttribute("Name"));
    if (counterpart != nullptr) report_variable.SetCounterpart(counterpart);
    if (counterpart == nullptr) {
      AddError(report_variable, MessageCode::kVHBD);
      continue;
    }
    const char* type = variable->FindAttribute("Type");
    const char* checked_type = counterpart->FindAttribute("Type");
    if (!SameOptionalValue(type, checked_type)) {
      AddError(report_variable, MessageCode::kVHC, [&](const FindingCollector& shown) {
        return ComparedValues{shown.AsWritten(type), shown.AsWritten(checked_type)};
      });
      continue;
    }
    CompareConstantValues(*variable, *counterpart, report_variable);
  }
}

void CompareMacros(const xml::Element& reference, const xml::Element& checked,
                   ReportMirror& report) {
  const std::vector<const xml::Element*> macros = ChildElements(reference, "Macro");
  if (macros.empty()) return;
  const NameIndex checked_macros(ChildElements(checked, "Macro"));
  for (const xml::Element* macro : macros) {
    ReportMirror report_macro(report, "Macro");
    report_macro.CopyAttribute("Name", macro->FindAttribute("Name"));
    const xml::Element* counterpart = checked_macros.Find(macro->FindAttribute("Name"));
    if (counterpart != nullptr) report_macro.SetCounterpart(counterpart);
    if (counterpart == nullptr) {
      AddError(report_macro, MessageCode::kMHBD, [&](const FindingCollector& shown) {
        return ComparedValues{shown.AsWritten(macro->FindAttribute("Value")), ""};
      });
      continue;
    }
    CompareConstantValues(*macro, *counterpart, report_macro);
  }
}

}  // namespace

void CompareConstantValues(const xml::Element& reference, const xml::Element& checked,
                           ReportMirror& report) {
  const char* value = reference.FindAttribute("Value");
  const char* checked_value = checked.FindAttribute("Value");
  if (value == nullptr || checked_value == nullptr || SameOptionalValue(value, checked_value)) {
    return;
  }
  AddError(report, MessageCode::kCVHC, [&](const FindingCollector& shown) {
    return ComparedValues{shown.AsWritten(value), shown.AsWritten(checked_value)};
  });
}

void CompareCxxTypes(const xml::Element& reference, const xml::Element& checked,
                     ReportMirror& report) {
  CompareEnums(reference, checked, report);
  CompareAliases(reference, checked, report);
  CompareVariables(reference, checked, report);
  CompareMacros(reference, checked, report);
}

bool OpaqueClasses::Declares(const char* name) {
  if (!index_) index_.emplace(ChildElements(file_, "OpaqueClass"));
  return index_->Find(name) != nullptr;
}

}  // namespace zor2

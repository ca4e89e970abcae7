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

}  // namespace

void CompareCxxTypes(const xml::Element& reference, const xml::Element& checked,
                     ReportMirror& report) {
  CompareEnums(reference, checked, report);
  CompareAliases(reference, checked, report);
}

bool OpaqueClasses::Declares(const char* name) {
  if (!index_) index_.emplace(ChildElements(file_, "OpaqueClass"));
  return index_->Find(name) != nullptr;
}

}  // namespace zor2

/*
 * Walks the interface files of one group. Each reference file that passes the filter is paired by
 * name with a checked file, and FHBD is reported for a missing one unless the file is exempt. In
 * flagged-file mode, level and usage changes are also checked. The pair then goes to the class
 * comparison and, when the C++ rule set is on and both files describe the C++ facts, to
 * CompareCxxTypes. CheckLevelAndUsage's result becomes FilePair::check_new_pure_virtual for the
 * class rules.
 */
#include <cstdint>
#include <cstring>
#include <string_view>

#include "platform/xml/interface_names.h"
#include "rules/attribute_values.h"
#include "rules/child_elements.h"
#include "rules/comparison_walk.h"
#include "rules/cxx_facts.h"
#include "rules/cxx_type_rules.h"
#include "rules/pairing_index.h"

namespace zor2 {
namespace {

// A class deprecated at most two releases before the checked level, or later.
bool RecentlyDeprecatedClass(const xml::Element& cls, int current_level) {
  // A release of 0 is treated as no deprecation.
  const int release = ReleaseAfterR(cls.FindAttribute(xml::attribute::kDeprecated));
  // Widening to int64_t keeps release + 2 from overflowing. Example: deprecated at 10 is recent at
  // level 12 but not at level 13.
  return release != 0 && int64_t{release} + 2 >= int64_t{current_level};
}

// A file whose classes were all deprecated recently is exempt from the file
// rules; a file without classes never is.
bool RecentlyDeprecatedFile(const xml::Element& file, int current_level) {
  const std::vector<const xml::Element*> classes = ChildElements(file, xml::tag::kClass);
  if (classes.empty()) return false;
  for (const xml::Element* cls : classes) {
    if (!RecentlyDeprecatedClass(*cls, current_level)) return false;
  }
  return true;
}

// Only automation files are checked, and with only flagged files only those of
// level "L1".
bool PassesFileFilter(const xml::Element& file, const CheckSettings& settings) {
  // In flagged mode, the first word of Level must be "L1"; in both modes, the first word of Aut
  // must be "Y".
  if (settings.only_flagged_files &&
      !FirstWordIs(file.FindAttribute(xml::attribute::kLevel), "L1")) {
    return false;
  }
  return FirstWordIs(file.FindAttribute(xml::attribute::kAut), "Y");
}

void MirrorFile(ReportMirror& report_file, const xml::Element& file,
                const CheckSettings& settings) {
  report_file.CopyAttribute(xml::attribute::kName, file.FindAttribute(xml::attribute::kName));
  // Level and Usage are mirrored only in flagged mode, the only mode that checks them.
  if (settings.only_flagged_files) {
    report_file.CopyAttribute(xml::attribute::kLevel, file.FindAttribute(xml::attribute::kLevel));
    report_file.CopyAttribute(xml::attribute::kUsage, file.FindAttribute(xml::attribute::kUsage));
  }
  report_file.CopyAttribute(xml::attribute::kAut, file.FindAttribute(xml::attribute::kAut));
}

// A usage may stay the same or move from U1 to U2 and from U3 to U4 or U5; it
// may not disappear.
bool AllowedUsageChange(std::string_view reference, std::string_view checked) {
  // A usage that disappears is never allowed. The caller handles an empty reference usage before
  // this is called.
  if (checked.empty()) return false;
  if (checked == reference) return true;
  // Changes go one way only: U1 to U2 passes, and U2 to U1 fails.
  if (reference == "U1") return checked == "U2";
  if (reference == "U3") return checked == "U4" || checked == "U5";
  return false;
}

bool SameLevel(const char* reference, const char* checked) {
  // If either level is missing, the levels count as different, so LHC is reported even when both
  // are missing.
  return checked != nullptr && reference != nullptr && std::strcmp(reference, checked) == 0;
}

}  // namespace

bool ComparisonWalk::CheckLevelAndUsage(const ElementPair& files, bool exempt,
                                        ReportMirror& report_file) {
  const xml::Element& reference = files.reference;
  const xml::Element& checked = files.checked;
  const char* reference_level = reference.FindAttribute(xml::attribute::kLevel);
  const char* checked_level = checked.FindAttribute(xml::attribute::kLevel);
  // The exemption suppresses LHC and UHC, but not the warning for a missing usage.
  if (!SameLevel(reference_level, checked_level) && !exempt) {
    AddError(report_file, MessageCode::kLHC, [&](const FindingCollector& shown) {
      return ComparedValues{shown.AsWritten(reference_level), shown.AsWritten(checked_level)};
    });
  }
  const char* reference_usage_value = reference.FindAttribute(xml::attribute::kUsage);
  const char* checked_usage_value = checked.FindAttribute(xml::attribute::kUsage);
  // Only the first word of each usage is compared, although a finding shows the full attribute.
  const std::string_view reference_usage = FirstWord(reference_usage_value);
  const std::string_view checked_usage = FirstWord(checked_usage_value);
  // Without a reference usage, only a warning is logged and the checked usage is not judged.
  if (reference_usage.empty()) {
    log_.Warning() << " Warning : File " << reference.FindAttribute(xml::attribute::kName)
                   << " is L1 and has no ZOR2Usage ";
  } else if (!AllowedUsageChange(reference_usage, checked_usage) && !exempt) {
    AddError(report_file, MessageCode::kUHC, [&](const FindingCollector& shown) {
      return ComparedValues{shown.AsWritten(reference_usage_value),
                            shown.AsWritten(checked_usage_value)};
    });
  }
  // Classes of usage U2 or U5 must not gain pure virtual methods, even when
  // the usage change itself was forbidden.
  return checked_usage == "U2" || checked_usage == "U5";
}

void ComparisonWalk::CompareInterfaceFiles(const ElementPair& frameworks, const char* group,
                                           ReportMirror& report) {
  ReportMirror report_group(report, xml::tag::kInterfaces);
  report_group.CopyAttribute(xml::attribute::kName, group);

  // Checked files are indexed with no required attribute, so a checked file missing Level or Aut
  // can still be the counterpart.
  const NameIndex checked_files(GroupFiles(frameworks.checked, group, nullptr));
  // Reference files must carry Level in flagged mode and Aut otherwise.
  const char* required =
      settings_.only_flagged_files ? xml::attribute::kLevel : xml::attribute::kAut;
  for (const xml::Element* file : GroupFiles(frameworks.reference, group, required)) {
    if (!PassesFileFilter(*file, settings_)) continue;
    // The count is taken before pairing, so deleted files are counted too.
    if (collector_ != nullptr) collector_->CountCheckedFiles(1);
    ReportMirror report_file(report_group, xml::tag::kFile);
    MirrorFile(report_file, *file, settings_);

    const xml::Element* counterpart =
        checked_files.Find(file->FindAttribute(xml::attribute::kName));
    if (counterpart == nullptr) {
      // A file whose classes were all deprecated recently may disappear without FHBD.
      if (!RecentlyDeprecatedFile(*file, settings_.current_level)) {
        AddError(report_file, MessageCode::kFHBD);
      }
      continue;
    }
    report_file.SetCounterpart(counterpart);
    FilePair files{*file, *counterpart};
    // Outside flagged mode, level and usage are not checked and check_new_pure_virtual stays
    // false.
    if (settings_.only_flagged_files) {
      const bool exempt = RecentlyDeprecatedFile(*file, settings_.current_level);
      files.check_new_pure_virtual = CheckLevelAndUsage({*file, *counterpart}, exempt, report_file);
    }
    // The C++ rules compare what both files describe.
    files.cxx_facts =
        settings_.cxx_rules && DescribesCxxFacts(*file) && DescribesCxxFacts(*counterpart);
    // Classes are compared first; CompareCxxTypes runs only when the pair has cxx_facts set.
    CompareClasses(files, report_file);
    if (files.cxx_facts) CompareCxxTypes({*file, *counterpart}, report_file);
  }
}

}  // namespace zor2

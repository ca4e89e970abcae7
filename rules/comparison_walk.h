#pragma once

#include <memory>

#include "platform/tools/executor.h"
#include "platform/tools/log.h"
#include "platform/xml/document.h"
#include "platform/xml/output_element.h"
#include "rules/check_settings.h"
#include "rules/element_pairs.h"
#include "rules/finding.h"
#include "rules/report_mirror.h"

namespace zor2 {

// The comparison of one document pair, level by level: frameworks, the files
// of their interface groups, the classes of a file, the methods of a class.
// Holds what every level shares: the settings, the log its lines go to and,
// when findings are collected, the collector. Each level records its findings
// under the mirror of the reference element it compares (ReportMirror), which
// its caller gives it; the levels are defined in the files named after them.
//
// Thread safety: used by one thread; the framework pairs compared on other
// threads each get a walk of their own, with a log and a collector of their
// own.
class ComparisonWalk {
 public:
  // `settings`, `log` and `collector` (null when findings are not collected)
  // must outlive the walk.
  ComparisonWalk(const CheckSettings& settings, Log& log, FindingCollector* collector = nullptr)
      : settings_(settings), log_(log), collector_(collector) {}
  ComparisonWalk(const ComparisonWalk&) = delete;
  ComparisonWalk& operator=(const ComparisonWalk&) = delete;

  // Compares the frameworks of the document roots `reference` and `checked`:
  // pairs their "Framework" elements by name and, for each pair, compares the
  // "Public" and then the "Protected" interface groups, recording the findings
  // under `report`, each under the mirrors of the reference elements that lead
  // to it. A reference framework without counterpart is passed over (and named
  // to the collector, when there is one). The framework pairs are compared on
  // the calling thread and, given an `executor`, on as many of its workers as
  // there are other processors; the report and the log lines come out in
  // reference order all the same. With a collector, every finding is also
  // collected there, in report order, and the reference files that passed the
  // file filter are counted there.
  void CompareFrameworks(const xml::Element& reference, const xml::Element& checked,
                         xml::OutputElement& report, Executor* executor = nullptr);

  // Compares one framework pair: its "Public" and then its "Protected"
  // interface groups, under the mirror of the reference framework, which is
  // created into `*holder` when it holds a finding. (framework_comparison.cpp)
  void CompareFramework(const ElementPair& frameworks, std::unique_ptr<xml::OutputElement>* holder);

 private:
  // Compares the files of interface group `group` ("Public" or "Protected")
  // of a pair of "Framework" elements: mirrors an "Interfaces" element named
  // `group` under `report` and, under it, a "File" element for every
  // reference file subject to checking; reports deleted files (FHBD) and,
  // with only flagged files, level (LHC) and usage (UHC) changes; compares the
  // classes of every file pair. (file_comparison.cpp)
  void CompareInterfaceFiles(const ElementPair& frameworks, const char* group,
                             ReportMirror& report);

  // Applies the level and usage rules to a flagged file pair and answers
  // whether its classes must be checked for new pure virtual methods; with
  // `exempt`, only the missing usage is told. (file_comparison.cpp)
  bool CheckLevelAndUsage(const ElementPair& files, bool exempt, ReportMirror& report_file);

  // Compares the classes of a pair of "File" elements: pairs them by name,
  // mirrors a "Class" element under `report` for every reference class,
  // reports deleted classes (CHBD), and applies the method rules to every
  // class pair, followed by the new-pure-virtual rule when the pair says so.
  // With the C++ rule set, narrowed accesses are reported; and, when both
  // files describe the C++ facts, the C++ rules of methods and classes are
  // applied too, and a deleted class that the checked file only declares is
  // opaque (CBO). (class_comparison.cpp)
  void CompareClasses(const FilePair& files, ReportMirror& report);

  // Applies the method rules to a pair of classes: loss of automation
  // (CINMA), then, for every public or protected reference method that is not
  // deprecated long enough before the checked level, a "Method" element under
  // `report` with its findings: deleted or modified method (MHBDM), and for a
  // method still there, in automation classes changed order (MOHBC, once per
  // class) and property modifier (PMHC), then new "@nodoc" (INDM), returned
  // type (MRTHC), argument default values (ADVHC, under an "Arg" element) and
  // automation return value (ARVHC, once per method). With the C++ rule set,
  // a method that is there with a narrower access is MAHBN rather than MHBDM,
  // and the qualifiers of paired methods are compared.
  // (method_comparison.cpp)
  void CompareMethods(const ClassPair& classes, ReportMirror& report);

  // Reports, under `report`, a "Method" element with an NPVM finding for
  // every pure virtual method of the checked class that the reference class
  // does not declare as pure virtual with the same identity (name, access,
  // argument types). Methods that lack "Signature", "Access" or "Type" are
  // left out and named on the warning log. (new_pure_virtual_methods.cpp)
  void CheckNewPureVirtualMethods(const ClassPair& classes, ReportMirror& report);

  const CheckSettings& settings_;
  Log& log_;
  FindingCollector* collector_;
};

}  // namespace zor2

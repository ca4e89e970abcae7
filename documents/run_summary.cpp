/*
 * Tallies findings into a RunSummary and derives the verdict from it. CountFindings sorts each
 * finding into accepted, failing or not failing, using FailsCheck. SettleVerdict then sets
 * `failed` from those counts and the absences, and VerdictOf lets any recorded failure override
 * it. The calls must come in that order, since each reads what the one before it wrote.
 */
#include "documents/run_summary.h"

#include <cctype>
#include <iterator>
#include <numeric>
#include <set>
#include <tuple>

#include "documents/output_texts.h"

namespace zor2 {

int TotalFindings(const RunSummary& summary) {
  return std::accumulate(summary.counts_by_code.begin(), summary.counts_by_code.end(), 0);
}

bool FailsCheck(const Finding& finding, const RunSummary& summary) {
  // An accepted finding never fails. Otherwise CountsFor weighs the type's breaks against fail_on.
  return !finding.accepted && CountsFor(MessageTypeOf(finding.code).breaks, summary.fail_on);
}

void CountFindings(const std::vector<Finding>& findings, RunSummary* summary) {
  // Files are keyed by framework, group and name, so the same name in two groups counts twice. A
  // finding with an empty file still counts its framework.
  std::set<std::tuple<std::string, std::string, std::string>> files;
  std::set<std::string> frameworks;
  for (const Finding& finding : findings) {
    ++summary->counts_by_code[static_cast<size_t>(finding.code)];
    frameworks.insert(finding.framework);
    if (!finding.file.empty()) files.insert({finding.framework, finding.group, finding.file});
    // Each finding adds to exactly one of accepted, not_accepted and not_failing. These counters
    // add up across calls, but files and frameworks are overwritten with this call's distinct
    // counts.
    if (finding.accepted) {
      ++summary->accepted;
    } else if (FailsCheck(finding, *summary)) {
      ++summary->not_accepted;
    } else {
      ++summary->not_failing;
    }
  }
  summary->files = static_cast<int>(files.size());
  summary->frameworks = static_cast<int>(frameworks.size());
}

namespace {

bool AnyNotAccepted(const std::vector<Absence>& absences) {
  for (const Absence& absence : absences) {
    if (!absence.accepted) return true;
  }
  return false;
}

}  // namespace

void SettleVerdict(RunSummary* summary) {
  summary->failed = summary->not_accepted > 0 || summary->nothing_checked ||
                    AnyNotAccepted(summary->missing_documents) ||
                    AnyNotAccepted(summary->missing_frameworks);
}

Verdict VerdictOf(const RunSummary& summary) {
  if (!summary.failures.empty()) return Verdict::kError;
  return summary.failed ? Verdict::kFailed : Verdict::kPassed;
}

// Keeps the name table the same length as the enum, so VerdictName's index stays in range.
static_assert(std::size(texts::kVerdictNames) == static_cast<size_t>(Verdict::kError) + 1);

std::string_view VerdictName(Verdict verdict) {
  return texts::kVerdictNames[static_cast<size_t>(verdict)];
}

std::string VerdictWord(Verdict verdict) {
  std::string word(VerdictName(verdict));
  // The cast to unsigned char keeps std::toupper defined for bytes above 127.
  for (char& c : word) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return word;
}

int CountBreaking(const RunSummary& summary, Breaks breaks) {
  int count = 0;
  for (const MessageType& type : kMessageTypes) {
    // Types that break both are added to a kSource or a kBinary count.
    if (type.breaks == breaks || type.breaks == Breaks::kBoth) {
      count += summary.counts_by_code[static_cast<size_t>(type.code)];
    }
  }
  return count;
}

}  // namespace zor2

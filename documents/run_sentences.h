#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "documents/run_summary.h"

// The sentences that say how a run went: the summary line of the log, and the
// verdict, scope and notes on top of every export.

namespace zor2 {

// "1 finding", "2 findings".
std::string CountOf(int count, std::string_view noun);

// The verdict in one line: "FAILED: 3 new findings (1 accepted by the
// baseline)", "PASSED: no finding", "ERROR: the check is incomplete: an input
// or output failed", ...
std::string VerdictLine(const RunSummary& summary);

// Where the findings sit and what was compared, in one sentence.
std::string ScopeLine(const RunSummary& summary);

// The sentences that need a reader's attention beyond the findings: what
// failed, pairs skipped for an error, nothing checked, reference documents and
// frameworks without counterpart, baseline entries that matched nothing.
// Empty when there are none.
std::vector<std::string> SummaryNotes(const RunSummary& summary);

// The one summary line: counts by code in the table's order, where they sit,
// the pairs compared and skipped, and, when they apply, the reference
// documents and frameworks without counterpart, what the baseline accepted,
// and what the findings of the C++ rule set break.
std::string SummaryLine(const RunSummary& summary);

// Why nothing was checked, for a warning: no pair was compared, or no
// reference file passed the filter (`only_flagged_files` tells which).
std::string NothingCheckedReason(const RunSummary& summary, bool only_flagged_files);

}  // namespace zor2

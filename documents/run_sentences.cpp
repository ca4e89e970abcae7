/*
 * Builds the English sentences that report a run from a RunSummary: the verdict line, the scope
 * line, the notes, the summary line and the reason nothing was checked. VerdictLine asks VerdictOf
 * first. An error goes to IncompleteLine, a failure lists its causes from FailureCauses, and any
 * other verdict states the totals with asides in parentheses. CountOf does all the pluralising,
 * and WhereAndCompared supplies the text that ScopeLine and SummaryLine share. These functions
 * only read the summary, so CountFindings and SettleVerdict must already have filled it.
 */
#include "documents/run_sentences.h"

#include "documents/output_texts.h"

namespace zor2 {

namespace {

// "1 file of 1 framework; 2 document pairs compared, 0 skipped": the part
// that the summary line and the scope line share.
std::string WhereAndCompared(const RunSummary& summary) {
  // The skipped count is a bare number because its noun is already written before it: 2 pairs
  // compared and 1 skipped read "2 document pairs compared, 1 skipped".
  return CountOf(summary.files, texts::kFile) + " of " +
         CountOf(summary.frameworks, texts::kFramework) + "; " +
         CountOf(summary.pairs_compared, texts::kDocumentPair) + " compared, " +
         std::to_string(summary.pairs_skipped) + " skipped";
}

// The line of a run that could not do all it was asked, whatever it found.
std::string IncompleteLine(const RunSummary& summary, int fresh) {
  // One failure reads "an input or output"; three read "3 inputs or outputs failed". The "; N new
  // findings so far" tail is added only when some findings are not accepted.
  const size_t failures = summary.failures.size();
  std::string line = VerdictWord(Verdict::kError) + ": " + std::string(texts::kIncomplete) +
                     (failures == 1 ? std::string("an input or output")
                                    : std::to_string(failures) + " inputs or outputs") +
                     " failed";
  if (fresh > 0) line += "; " + CountOf(fresh, texts::kNewFinding) + " so far";
  return line;
}

// What failed the check: the new findings that fail it, the reference
// documents and frameworks without counterpart that nothing accepted, a
// check of nothing.
std::vector<std::string> FailureCauses(const RunSummary& summary, int fresh) {
  std::vector<std::string> causes;
  // Of the findings not accepted, those outside -fail-on don't fail the check. With 3 new findings
  // and 2 outside -fail-on, this gives "1 new finding".
  if (fresh - summary.not_failing > 0) {
    causes.push_back(CountOf(fresh - summary.not_failing, texts::kNewFinding));
  }
  int documents = 0;
  // Each absence adds 1 only when no baseline entry accepted it, so accepted absences are never
  // given as causes.
  for (const Absence& absence : summary.missing_documents) documents += !absence.accepted;
  int frameworks = 0;
  for (const Absence& absence : summary.missing_frameworks) frameworks += !absence.accepted;
  if (documents > 0) {
    causes.push_back(CountOf(documents, texts::kReferenceDocument) +
                     std::string(texts::kWithoutCounterpart));
  }
  if (frameworks > 0) {
    causes.push_back(CountOf(frameworks, texts::kReferenceFramework) +
                     std::string(texts::kWithoutCounterpart));
  }
  if (summary.nothing_checked) causes.emplace_back(texts::kNothingWasChecked);
  return causes;
}

}  // namespace

// Adds 's' for every count except exactly 1, including 0: "0 findings", "1 finding". The noun must
// therefore take a plain "s" plural.
std::string CountOf(int count, std::string_view noun) {
  std::string text = std::to_string(count);
  text += ' ';
  text += noun;
  if (count != 1) text += 's';
  return text;
}

std::string VerdictLine(const RunSummary& summary) {
  const int total = TotalFindings(summary);
  // The fresh findings are all those the baseline did not accept, including those that -fail-on
  // leaves out.
  const int fresh = total - summary.accepted;
  const Verdict verdict = VerdictOf(summary);
  // The error test comes before anything else, so one failure hides every finding count behind
  // "ERROR".
  if (verdict == Verdict::kError) return IncompleteLine(summary, fresh);
  // What else the line says, in parentheses: how many the baseline accepted,
  // and the new findings that -fail-on leaves out, said apart from those that
  // fail.
  std::vector<std::string> asides;
  if (summary.accepted > 0) {
    asides.push_back(std::to_string(summary.accepted) + " " +
                     std::string(texts::kAcceptedByTheBaseline));
  }
  if (summary.not_failing > 0) {
    asides.push_back(CountOf(summary.not_failing, texts::kNewFinding) + " " +
                     std::string(texts::kOutsideFailOn) + std::string(BreaksName(summary.fail_on)));
  }
  std::string aside;
  // The first aside opens " (" and each later one is joined with "; ". The closing parenthesis is
  // added only when there was an aside.
  for (size_t i = 0; i < asides.size(); ++i) aside += (i == 0 ? " (" : "; ") + asides[i];
  if (!aside.empty()) aside += ")";
  std::string line = VerdictWord(verdict) + ": ";
  if (verdict == Verdict::kFailed) {
    const std::vector<std::string> causes = FailureCauses(summary, fresh);
    // Causes are joined with ", ", and the asides follow them.
    for (size_t i = 0; i < causes.size(); ++i) line += (i == 0 ? "" : ", ") + causes[i];
    return line + aside;
  }
  // When no findings exist, the asides are skipped. When all findings were accepted, "all accepted
  // by the baseline" takes the place of the aside.
  if (total == 0) return line + "no " + std::string(texts::kFinding);
  if (fresh == 0) {
    return line + CountOf(total, texts::kFinding) + ", all " +
           std::string(texts::kAcceptedByTheBaseline);
  }
  // This is a pass that still has new findings, for example "PASSED: 2 findings (2 new findings
  // outside -fail-on source)".
  return line + CountOf(total, texts::kFinding) + aside;
}

std::string ScopeLine(const RunSummary& summary) {
  // Example: "3 findings in 2 files of 1 framework; 2 document pairs compared, 1 skipped for an
  // error."
  return CountOf(TotalFindings(summary), texts::kFinding) + " in " + WhereAndCompared(summary) +
         " for an error.";
}

namespace {

// "Reference documents without a checked counterpart, not compared: a.xml,
// b.xml (accepted: "Retired")."
std::string AbsencesNote(const std::vector<Absence>& absences, std::string_view what) {
  std::string note = "Reference ";
  note += what;
  note += " without a checked counterpart, not compared: ";
  // Every absence is listed, accepted or not. The accepting reason is shown only when it is
  // non-empty.
  for (size_t i = 0; i < absences.size(); ++i) {
    if (i > 0) note += ", ";
    note += absences[i].name;
    if (absences[i].accepted) {
      note +=
          absences[i].reason.empty() ? " (accepted)" : " (accepted: " + absences[i].reason + ")";
    }
  }
  return note + ".";
}

// "Nothing was checked: " and why, as a sentence.
std::string NothingCheckedNote(std::string_view why) {
  return texts::Capitalized(texts::kNothingWasChecked) + ": " + std::string(why) + ".";
}

// "; 2 reference documents without counterpart: a.xml, b.xml (accepted)".
std::string AbsencesPart(const std::vector<Absence>& absences, std::string_view noun) {
  // This counts every absence, accepted ones included, which is unlike FailureCauses. With an
  // empty list it gives "; 0 … without counterpart" and no colon.
  std::string part = "; " + CountOf(static_cast<int>(absences.size()), noun) +
                     std::string(texts::kWithoutCounterpart);
  for (size_t i = 0; i < absences.size(); ++i) {
    part += (i == 0 ? ": " : ", ") + absences[i].name;
    if (absences[i].accepted) part += " (accepted)";
  }
  return part;
}

}  // namespace

std::vector<std::string> SummaryNotes(const RunSummary& summary) {
  std::vector<std::string> notes;
  // Failures come first, in the order they were reported.
  for (const RunFailure& failure : summary.failures) {
    notes.push_back("Failed: " + failure.path + ": " + failure.reason);
  }
  if (summary.pairs_skipped > 0) {
    notes.push_back(CountOf(summary.pairs_skipped, texts::kDocumentPair) +
                    " could not be compared: an input could not be read or parsed, so findings "
                    "may be missing.");
  }
  if (summary.nothing_checked) {
    notes.push_back(
        NothingCheckedNote(summary.pairs_compared == 0
                               ? texts::kNoPairCompared
                               : "no reference file passed the file filter in any document pair"));
  }
  if (!summary.missing_documents.empty()) {
    notes.push_back(AbsencesNote(summary.missing_documents, "documents"));
  }
  if (!summary.missing_frameworks.empty()) {
    notes.push_back(AbsencesNote(summary.missing_frameworks, "frameworks"));
  }
  if (summary.stale_baseline_entries > 0) {
    const int stale = summary.stale_baseline_entries;
    // The noun is spelled out here instead of going through CountOf, since "entry" does not take a
    // plain "s" plural.
    notes.push_back(std::to_string(stale) + (stale == 1 ? " baseline entry" : " baseline entries") +
                    " matched no finding of this run.");
  }
  return notes;
}

std::string SummaryLine(const RunSummary& summary) {
  std::string line = "Summary: " + CountOf(TotalFindings(summary), texts::kFinding) + " (";
  for (const MessageType& type : MessageTypesOf(summary.cxx_rules)) {
    // A comma goes before every type except kFHBD. The list reads "(FHBD n, …" only when kFHBD
    // comes first in MessageTypesOf's order.
    if (type.code != MessageCode::kFHBD) line += ", ";
    line.append(type.id).append(" ");
    line += std::to_string(summary.counts_by_code[static_cast<size_t>(type.code)]);
  }
  line += ") in " + WhereAndCompared(summary);
  // In directory mode the document absences are always given, even when there are none. Framework
  // absences are given only when there are some.
  if (summary.directory_mode) {
    line += AbsencesPart(summary.missing_documents, texts::kReferenceDocument);
  }
  if (!summary.missing_frameworks.empty()) {
    line += AbsencesPart(summary.missing_frameworks, texts::kReferenceFramework);
  }
  if (summary.baseline) {
    // The baseline counts are shown whenever a baseline was given, even when both are zero.
    line += "; baseline: " + std::to_string(summary.accepted) + " accepted, " +
            std::to_string(summary.stale_baseline_entries) + " no longer found";
  }
  if (summary.cxx_rules) {
    // A type that breaks both is counted in source and in binary, so the two numbers together can
    // be larger than the findings.
    line += "; C++ breaks: " + std::to_string(CountBreaking(summary, Breaks::kSource)) +
            " source, " + std::to_string(CountBreaking(summary, Breaks::kBinary)) + " binary";
    if (summary.not_failing > 0) {
      line += " (" + CountOf(summary.not_failing, texts::kNewFinding) +
              " not failing under -fail-on " + std::string(BreaksName(summary.fail_on)) + ")";
    }
  }
  return line;
}

std::string NothingCheckedReason(const RunSummary& summary, bool only_flagged_files) {
  // An empty comparison takes precedence over the filter reason. `only_flagged_files` chooses the
  // wording that names -L.
  if (summary.pairs_compared == 0) return std::string(texts::kNoPairCompared);
  return only_flagged_files
             ? "no reference file of a compared framework has @ZOR2Level \"L1\" and Aut \"Y\" (-L)"
             : "no reference file of a compared framework has Aut \"Y\"";
}

}  // namespace zor2

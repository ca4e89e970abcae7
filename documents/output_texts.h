#pragma once

#include <string>
#include <string_view>

// The texts of the outputs that people and their scripts read word for word:
// the verdict, the warnings and errors of a run, and the words that the
// summary line and the exports share. Each is spelled here only, so that a
// change to one is one change, seen in one diff. They are character arrays,
// which a log line writes as the program's own words.

namespace zor2::texts {

// The program as every output names it.
inline constexpr char kToolName[] = "zor2check";

// How the lines of the standard log that need a reader start.
inline constexpr char kWarning[] = "WARNING: ";
inline constexpr char kError[] = "ERROR: ";

// The verdicts, in the order of Verdict, as the JSON and SARIF exports and
// the HTML page's style name them; the verdict lines open with them in
// capitals ("PASSED: no finding").
inline constexpr std::string_view kVerdictNames[] = {"passed", "failed", "error"};

// What a verdict line says of a run that could not do all it was asked.
inline constexpr char kIncomplete[] = "the check is incomplete: ";

// The things that the summary line and the exports count ("1 finding",
// "2 findings").
inline constexpr char kFinding[] = "finding";
inline constexpr char kNewFinding[] = "new finding";
inline constexpr char kFile[] = "file";
inline constexpr char kFramework[] = "framework";
inline constexpr char kDocumentPair[] = "document pair";
inline constexpr char kReferenceDocument[] = "reference document";
inline constexpr char kReferenceFramework[] = "reference framework";

// What follows a count of reference documents or frameworks that fail the
// check.
inline constexpr char kWithoutCounterpart[] = " without counterpart";

// What the baseline did to a finding.
inline constexpr char kAcceptedByTheBaseline[] = "accepted by the baseline";

// What a finding of the C++ rule set that "-fail-on" leaves out is, before
// the kinds of break that it names.
inline constexpr char kOutsideFailOn[] = "outside -fail-on ";

// A check that compared nothing, and why: no pair was compared.
inline constexpr char kNothingWasChecked[] = "nothing was checked";
inline constexpr char kNoPairCompared[] = "no document pair was compared";

// `text` with its first letter in capitals, for a text that opens a
// sentence: "Nothing was checked".
inline std::string Capitalized(std::string_view text) {
  std::string capitalized(text);
  if (!capitalized.empty() && capitalized[0] >= 'a' && capitalized[0] <= 'z') {
    capitalized[0] = static_cast<char>(capitalized[0] - 'a' + 'A');
  }
  return capitalized;
}

}  // namespace zor2::texts

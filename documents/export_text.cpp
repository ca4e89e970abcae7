/*
 * Shared text helpers for the exports. A single UTF-8 walker either copies text with its invalid
 * bytes replaced, or quotes it as a JSON string, or escapes it for HTML, depending on which ASCII
 * characters it is told to treat as special. The rest builds plain text from a RunSummary: the
 * verdict line, the scope line and the notes, with CountOf giving every count phrase. It also
 * describes where a finding sits and groups findings by framework and file for the sectioned
 * exports. Nothing is shared between calls.
 */
#include "documents/export_text.h"

#include <unordered_map>
#include <utility>

#include "platform/xml/xml_characters.h"

namespace zor2 {

namespace {

// Appended once for each byte that starts no valid sequence, so the output stays valid UTF-8.
constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

// Appends `text` to `out`: runs of ASCII characters for which `special` is
// false as they are, each ASCII character for which it is true through
// `escape(c)`, every other valid UTF-8 sequence as it is and U+FFFD for each
// byte that starts none. Runs are copied whole: escaping is on the way of
// every export and most text needs none.
template <typename Special, typename Escape>
void AppendEscapedUtf8(std::string_view text, std::string* out, Special special, Escape escape) {
  // Start of the plain bytes seen but not yet copied; they are flushed in one append when a byte
  // needs handling or the text ends.
  size_t run = 0;
  char32_t code_point;
  for (size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    // A plain ASCII byte only moves `i`; its copy waits for the flush.
    if (byte < 0x80 && !special(text[i])) {
      ++i;
      continue;
    }
    // The pending run goes out first, so the output keeps the input's order.
    out->append(text.substr(run, i - run));
    if (byte < 0x80) {
      escape(text[i]);
      ++i;
    } else if (const size_t length = xml::DecodeUtf8(text.substr(i), &code_point); length == 0) {
      out->append(kReplacementCharacter);
      ++i;
    } else {
      out->append(text.substr(i, length));
      i += length;
    }
    run = i;
  }
  // The final run. For a text with no special or invalid byte, this is the only append, and it
  // copies the text whole.
  out->append(text.substr(run));
}

}  // namespace

// The predicate is never true, so ASCII always goes out in runs; only invalid bytes are changed.
void AppendValidUtf8(std::string_view text, std::string* out) {
  AppendEscapedUtf8(
      text, out, [](char) { return false; }, [](char) {});
}

void AppendJsonString(std::string_view text, std::string* out) {
  static constexpr char kHex[] = "0123456789abcdef";
  out->push_back('"');
  AppendEscapedUtf8(
      text, out,
      [](char c) { return c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20; },
      [out](char c) {
        switch (c) {
          case '"':
            out->append("\\\"");
            break;
          case '\\':
            out->append("\\\\");
            break;
          case '\n':
            out->append("\\n");
            break;
          case '\r':
            out->append("\\r");
            break;
          case '\t':
            out->append("\\t");
            break;
          default:
            out->append("\\u00");
            out->push_back(kHex[(c >> 4) & 0xF]);
            out->push_back(kHex[c & 0xF]);
        }
      });
  out->push_back('"');
}

// Escapes the five HTML-significant characters, the apostrophe as "&#39;", so the text can go in
// element content or in a quoted attribute. No quotes are added.
void AppendHtmlEscaped(std::string_view text, std::string* out) {
  AppendEscapedUtf8(
      text, out, [](char c) { return c == '&' || c == '<' || c == '>' || c == '"' || c == '\''; },
      [out](char c) {
        switch (c) {
          case '&':
            out->append("&amp;");
            break;
          case '<':
            out->append("&lt;");
            break;
          case '>':
            out->append("&gt;");
            break;
          case '"':
            out->append("&quot;");
            break;
          default:
            out->append("&#39;");
        }
      });
}

// Replaces the upper-case tags exactly as listed and keeps every other character. Trailing
// newlines and spaces are then dropped, but not tabs. Example: "a<BR>b</PRE>\n " becomes "a\nb\n "
// and is trimmed to "a\nb".
std::string HelpAsText(std::string_view help) {
  static constexpr std::pair<std::string_view, std::string_view> kTags[] = {
      {"<BR>", "\n"}, {"<PRE>", "\n"}, {"</PRE>", ""}};
  std::string text;
  for (size_t i = 0; i < help.size();) {
    bool replaced = false;
    for (const auto& [tag, replacement] : kTags) {
      if (help.substr(i, tag.size()) == tag) {
        text.append(replacement);
        i += tag.size();
        replaced = true;
        break;
      }
    }
    if (!replaced) text.push_back(help[i++]);
  }
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
  return text;
}

// Adds "s" for every count but exactly 1, so 0 gives "0 new findings".
std::string CountOf(int count, std::string_view noun) {
  std::string text = std::to_string(count);
  text += ' ';
  text += noun;
  if (count != 1) text += 's';
  return text;
}

// The cases are tried in order: error, then failed, then passed. The first that applies gives the
// line.
std::string VerdictLine(const RunSummary& summary) {
  const int total = TotalFindings(summary);
  const int fresh = total - summary.accepted;
  std::string accepted;
  if (summary.accepted > 0) {
    accepted = " (" + std::to_string(summary.accepted) + " accepted by the baseline)";
  }
  // An incomplete check is reported before anything else, and its line leaves out the accepted and
  // outside counts.
  if (VerdictOf(summary) == Verdict::kError) {
    const size_t failures = summary.failures.size();
    std::string line = "ERROR: the check is incomplete: " +
                       (failures == 1 ? std::string("an input or output")
                                      : std::to_string(failures) + " inputs or outputs") +
                       " failed";
    if (fresh > 0) line += "; " + CountOf(fresh, "new finding") + " so far";
    return line;
  }
  // The new findings that -fail-on leaves out are said apart from those that
  // fail.
  std::string outside;
  // Merges into any accepted note by dropping its ")". For example, " (2 accepted by the
  // baseline)" becomes " (2 accepted by the baseline; 1 new finding outside -fail-on X)".
  if (summary.not_failing > 0) {
    outside = CountOf(summary.not_failing, "new finding") + " outside -fail-on " +
              std::string(BreaksName(summary.fail_on));
    accepted = accepted.empty() ? " (" + outside + ")"
                                : accepted.substr(0, accepted.size() - 1) + "; " + outside + ")";
  }
  if (summary.failed) {
    std::vector<std::string> causes;
    // Only the new findings that -fail-on counts are given as a cause.
    if (fresh - summary.not_failing > 0) {
      causes.push_back(CountOf(fresh - summary.not_failing, "new finding"));
    }
    int documents = 0;
    // Absences accepted by the baseline are not a cause; each bool adds 0 or 1.
    for (const Absence& absence : summary.missing_documents) documents += !absence.accepted;
    int frameworks = 0;
    for (const Absence& absence : summary.missing_frameworks) frameworks += !absence.accepted;
    if (documents > 0) {
      causes.push_back(CountOf(documents, "reference document") + " without counterpart");
    }
    if (frameworks > 0) {
      causes.push_back(CountOf(frameworks, "reference framework") + " without counterpart");
    }
    if (summary.nothing_checked) causes.push_back("nothing was checked");
    std::string line = "FAILED: ";
    for (size_t i = 0; i < causes.size(); ++i) line += (i == 0 ? "" : ", ") + causes[i];
    return line + accepted;
  }
  // With no failure, the line says whether there were findings and whether the baseline accepted
  // all of them.
  if (total == 0) return "PASSED: no finding";
  if (fresh == 0) return "PASSED: " + CountOf(total, "finding") + ", all accepted by the baseline";
  return "PASSED: " + CountOf(total, "finding") + accepted;
}

// For example: "3 findings in 2 files of 1 framework; 4 document pairs compared, 0 skipped for an
// error."
std::string ScopeLine(const RunSummary& summary) {
  std::string line = CountOf(TotalFindings(summary), "finding");
  line += " in " + CountOf(summary.files, "file") + " of " +
          CountOf(summary.frameworks, "framework") + "; ";
  line += CountOf(summary.pairs_compared, "document pair") + " compared, " +
          std::to_string(summary.pairs_skipped) + " skipped for an error.";
  return line;
}

namespace {

// "Reference documents without a checked counterpart, not compared: a.xml,
// b.xml (accepted: "Retired")."
std::string AbsencesNote(const std::vector<Absence>& absences, std::string_view what) {
  std::string note = "Reference ";
  note += what;
  note += " without a checked counterpart, not compared: ";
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

}  // namespace

// The notes always come in this order: failures, skipped pairs, nothing checked, documents,
// frameworks, stale entries. The Markdown export keeps only the first ten when capped.
std::vector<std::string> SummaryNotes(const RunSummary& summary) {
  std::vector<std::string> notes;
  for (const RunFailure& failure : summary.failures) {
    notes.push_back("Failed: " + failure.path + ": " + failure.reason);
  }
  if (summary.pairs_skipped > 0) {
    notes.push_back(CountOf(summary.pairs_skipped, "document pair") +
                    " could not be compared: an input could not be read or parsed, so findings "
                    "may be missing.");
  }
  if (summary.nothing_checked) {
    // Tells apart a run that compared no pair from one whose compared pairs all had their
    // reference files filtered out.
    notes.push_back(summary.pairs_compared == 0
                        ? "Nothing was checked: no document pair was compared."
                        : "Nothing was checked: no reference file passed the file filter in any "
                          "document pair.");
  }
  if (!summary.missing_documents.empty()) {
    notes.push_back(AbsencesNote(summary.missing_documents, "documents"));
  }
  if (!summary.missing_frameworks.empty()) {
    notes.push_back(AbsencesNote(summary.missing_frameworks, "frameworks"));
  }
  if (summary.stale_baseline_entries > 0) {
    const int stale = summary.stale_baseline_entries;
    notes.push_back(std::to_string(stale) + (stale == 1 ? " baseline entry" : " baseline entries") +
                    " matched no finding of this run.");
  }
  return notes;
}

// Gives each C++ place a label and a pointer to the matching field of `finding`. The pointers
// refer into `finding`, so the array must not outlive it.
std::array<CxxPlace, 6> CxxPlaces(const Finding& finding) {
  return {{{"enum", "enum", "enum", &finding.enumeration},
           {"alias", "alias", "alias", &finding.alias},
           {"variable", "variable", "variable", &finding.variable},
           {"macro", "macro", "macro", &finding.macro},
           {"data_member", "dataMember", "data member", &finding.data_member},
           {"enumerator", "enumerator", "enumerator", &finding.enumerator}}};
}

bool FailsCheck(const Finding& finding, const RunSummary& summary) {
  return !finding.accepted && CountsFor(MessageTypeOf(finding.code).breaks, summary.fail_on);
}

// Joins the non-empty parts with ", ", taking the signature over the bare method name. For
// example, class "Foo", signature "bar(int)" and argument "x" give "class Foo, bar(int), x".
std::string PlaceInFile(const Finding& finding) {
  std::string place;
  auto add = [&place](std::string_view part) {
    if (part.empty()) return;
    if (!place.empty()) place += ", ";
    place += part;
  };
  if (!finding.class_name.empty()) add("class " + finding.class_name);
  add(finding.signature.empty() ? finding.method : finding.signature);
  add(finding.argument);
  for (const CxxPlace& cxx : CxxPlaces(finding)) {
    if (!cxx.name->empty()) add(std::string(cxx.label) + " " + *cxx.name);
  }
  return place;
}

// Frameworks and files appear in the order their first finding does, and findings keep their input
// order within a file. The result holds the input's pointers.
std::vector<FrameworkFindings> GroupByFrameworkAndFile(
    const std::vector<const Finding*>& findings) {
  std::vector<FrameworkFindings> frameworks;
  std::unordered_map<std::string, size_t> framework_index;
  // Per framework, the index of each file, keyed by group and name.
  std::vector<std::unordered_map<std::string, size_t>> file_index;
  for (const Finding* finding : findings) {
    auto [framework_it, new_framework] =
        framework_index.try_emplace(finding->framework, frameworks.size());
    if (new_framework) {
      frameworks.push_back({finding->framework, {}});
      file_index.emplace_back();
    }
    // The index is looked up after any push_back, since push_back can move the vector's elements.
    FrameworkFindings& framework = frameworks[framework_it->second];
    std::string file_key = finding->group;
    // The NUL separator keeps group "a" with file "bc" apart from group "ab" with file "c".
    file_key += '\0';
    file_key += finding->file;
    auto [file_it, new_file] =
        file_index[framework_it->second].try_emplace(file_key, framework.files.size());
    if (new_file) framework.files.push_back({finding->group, finding->file, {}});
    framework.files[file_it->second].findings.push_back(finding);
  }
  return frameworks;
}

// The result points into `findings`, which must outlive it.
std::vector<FrameworkFindings> GroupByFrameworkAndFile(const std::vector<Finding>& findings) {
  std::vector<const Finding*> all;
  all.reserve(findings.size());
  for (const Finding& finding : findings) all.push_back(&finding);
  return GroupByFrameworkAndFile(all);
}

}  // namespace zor2

/*
 * Builds the HTML report of a run as one string. ExportHtml writes the head with its styles, then
 * a header with the verdict, notes, counts and run table, then the filter form, then the findings
 * grouped by framework, file and declaration, and the script last. Every piece goes through Page,
 * whose operator<< appends markup as is and whose Text escapes document text. Help texts are
 * escaped once and reused. Each finding's element id comes from its position in the findings
 * vector, so the file groups must point into that same vector.
 */
#include "documents/export_html.h"

#include <array>
#include <string_view>
#include <unordered_map>

#include "documents/export_escaping.h"
#include "documents/export_html_assets.h"
#include "documents/finding_place.h"
#include "documents/output_texts.h"
#include "documents/run_sentences.h"

namespace zor2 {

namespace {

constexpr std::string_view kHead = R"(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta http-equiv="Content-Security-Policy" content="default-src 'none'; style-src 'unsafe-inline'; script-src 'unsafe-inline'">
<meta name="viewport" content="width=device-width, initial-scale=1">
)";

// Wraps an output string that it does not own, so the string must outlive the Page.
class Page {
 public:
  explicit Page(std::string* out) : out_(out) {}
  // Appends as is, so only fixed markup and text escaped beforehand may go through here; anything
  // taken from a finding or the run goes through Text.
  Page& operator<<(std::string_view markup) {
    out_->append(markup);
    return *this;
  }
  // Escaped text.
  Page& Text(std::string_view text) {
    AppendHtmlEscaped(text, out_);
    return *this;
  }
  Page& Number(int n) {
    out_->append(std::to_string(n));
    return *this;
  }

 private:
  std::string* out_;
};

// The help texts as plain text, escaped for the page, in the table's order:
// made once, since every finding shows the text of its type.
const std::array<std::string, kMessageTypes.size()>& EscapedHelpTexts() {
  // A function-local static, built on the first call and shared by all later ones. Callers index
  // it by the code's value, so entry i must be the type whose code is i.
  static const auto texts = [] {
    std::array<std::string, kMessageTypes.size()> help;
    for (size_t i = 0; i < help.size(); ++i) {
      AppendHtmlEscaped(HelpAsText(kMessageTypes[i].help), &help[i]);
    }
    return help;
  }();
  return texts;
}

// A value, and how many more there are that it leaves out.
void WriteValueCell(Page& page, const std::string& value, int more = 0) {
  // An empty value shows "none", and `more` adds a second line, so more = 3 gives "and 3 more"; a
  // zero or negative count adds nothing.
  page << "<td>";
  if (value.empty()) {
    page << "<em class=\"muted\">none</em>";
  } else {
    page << "<code class=\"value\">";
    page.Text(value);
    page << "</code>";
  }
  if (more > 0) {
    page << "<br><em class=\"muted\">and ";
    page.Number(more) << " more</em>";
  }
  page << "</td>";
}

void WriteFinding(Page& page, const Finding& finding, size_t index, const RunSummary& summary) {
  const MessageType& type = MessageTypeOf(finding.code);
  const std::string_view state = finding.accepted ? "accepted" : "new";
  // The id is the index plus one, so the first finding in the vector gets "finding-1". data-code
  // and data-state carry the type's id and the state, the same values that WriteFilters gives its
  // checkboxes and radio buttons.
  page << "<article class=\"finding " << state << "\" id=\"finding-" << std::to_string(index + 1)
       << "\" data-code=\"";
  page.Text(type.id) << "\" data-state=\"" << state
                     << "\">\n<div class=\"head\"><span class=\"code\">";
  page.Text(type.id) << "</span> <span class=\"fullname\">";
  page.Text(type.full_name) << "</span> <span class=\"state " << state << "\">" << state
                            << "</span>";
  const bool cxx = IsCxxFinding(finding);
  if (cxx) {
    page << " <span class=\"breaks\">breaks ";
    page.Text(BreaksDescription(type.breaks)) << "</span>";
    // The note naming summary.fail_on appears only for new C++ findings for which FailsCheck is
    // false.
    if (!finding.accepted && !FailsCheck(finding, summary)) {
      page << " <span class=\"state outside\">" << texts::kOutsideFailOn;
      page.Text(BreaksName(summary.fail_on)) << "</span>";
    }
  }
  page << "</div>\n";
  const FindingPlace place(finding);
  // A method counts as the place when either its name or its signature is known. A member is shown
  // only for C++ findings: as a data member when one is named, and as an enumerator otherwise.
  const bool in_method = !finding.method.empty() || !finding.signature.empty();
  const CxxPlace member =
      finding.data_member.empty() ? CxxPlace::kEnumerator : CxxPlace::kDataMember;
  const bool in_member = cxx && !place.Name(member).empty();
  if (in_method || in_member || !finding.argument.empty() || finding.line > 0) {
    page << "<div class=\"where\">";
    if (in_method) {
      page << "Method <code>";
      page.Text(place.Method()) << "</code>";
    }
    if (!finding.argument.empty()) {
      page << " argument <code>";
      page.Text(finding.argument) << "</code>";
    }
    if (in_member) {
      page << NamesOf(member).title << " <code>";
      page.Text(place.Name(member)) << "</code>";
    }
    if (finding.line > 0) {
      // The line reference reads "at" after any other part of the place, and "At" when it stands
      // alone.
      page << (in_method || in_member || !finding.argument.empty() ? " at <code class=\"line\">"
                                                                   : "At <code class=\"line\">");
      page.Text(finding.file) << ":";
      page.Number(finding.line) << "</code>";
    }
    page << "</div>\n";
  }
  if (!finding.reference_value.empty() || !finding.checked_value.empty()) {
    page << "<table class=\"values\"><tr><th>Reference</th><th>Checked</th></tr><tr>";
    WriteValueCell(page, finding.reference_value);
    // Only the checked side carries the count of further replacements.
    WriteValueCell(page, finding.checked_value, finding.more_replacements);
    page << "</tr></table>\n";
  }
  if (finding.accepted) {
    page << "<p class=\"reason\">" << texts::Capitalized(texts::kAcceptedByTheBaseline);
    if (!finding.reason.empty()) {
      page << ": ";
      page.Text(finding.reason);
    }
    page << "</p>\n";
  }
  // The help text is already escaped, so it goes in unchanged; finding.code indexes the same table
  // order.
  page << "<p class=\"help\">" << EscapedHelpTexts()[static_cast<size_t>(finding.code)]
       << "</p>\n</article>\n";
}

// The findings of one file: those on the file itself first, then one section
// per declaration in the order of its first finding.
void WriteFile(Page& page, const FileFindings& file, const Finding* first,
               const RunSummary& summary) {
  page << "<section class=\"file\">\n<h3><span class=\"group\">";
  page.Text(file.group) << "</span> ";
  page.Text(file.file) << "</h3>\n";
  // The findings of each declaration, in the order of its first finding.
  std::vector<std::vector<const Finding*>> declarations;
  std::unordered_map<std::string, size_t> declaration_index;
  for (const Finding* finding : file.findings) {
    const FindingPlace place(*finding);
    // Findings without a declaration name are written at once, so they come before every
    // declaration section, in their own order.
    if (place.Declaration().second.empty()) {
      // `finding - first` is the finding's position in the whole vector, so file.findings must
      // point into the array that `first` starts.
      WriteFinding(page, *finding, static_cast<size_t>(finding - first), summary);
      continue;
    }
    // try_emplace keeps the first index given to a key: for keys A, B, A the first and third
    // findings go to section 0 and the second goes to section 1.
    auto [it, added] =
        declaration_index.try_emplace(place.Key(PlaceDepth::kDeclaration), declarations.size());
    if (added) declarations.emplace_back();
    declarations[it->second].push_back(finding);
  }
  for (const std::vector<const Finding*>& declared : declarations) {
    const auto [title, name] = FindingPlace(*declared.front()).Declaration();
    page << "<section class=\"class\">\n<h4><span class=\"muted\">" << title << "</span> ";
    page.Text(name) << "</h4>\n";
    for (const Finding* finding : declared) {
      WriteFinding(page, *finding, static_cast<size_t>(finding - first), summary);
    }
    page << "</section>\n";
  }
  page << "</section>\n";
}

void WriteRunTable(Page& page, const RunDescription& run) {
  page << "<table class=\"run\">\n";
  const std::pair<std::string_view, const std::string*> rows[] = {
      {"Reference", &run.reference}, {"Checked", &run.checked}, {"Report", &run.report}};
  for (const auto& [label, value] : rows) {
    page << "<tr><th>" << label << "</th><td><code>";
    page.Text(*value) << "</code></td></tr>\n";
  }
  page << "<tr><th>Options</th><td>";
  // Each option gets its own code element followed by a space; with no options the cell stays
  // empty.
  for (const std::string& option : run.options) {
    page << "<code>";
    page.Text(option) << "</code> ";
  }
  page << "</td></tr>\n<tr><th>" << texts::kToolName << "</th><td>";
  page.Text(run.tool_version) << "</td></tr>\n</table>\n";
}

void WriteCounts(Page& page, const RunSummary& summary, const std::vector<int>& accepted) {
  // With the C++ rule set, each type says what it breaks.
  const bool breaks = summary.cxx_rules;
  // The Breaks column appears only with the C++ rule set, and the footer adds an empty cell in its
  // place so the totals stay under their columns.
  page << "<table class=\"counts\">\n<thead><tr><th>Code</th><th>Full name</th>"
       << (breaks ? "<th>Breaks</th>" : "")
       << "<th>Findings</th><th>Accepted</th></tr></thead>\n<tbody>\n";
  // Rows follow MessageTypesOf for the rule set, and both counts are read by the code's value;
  // rows with no findings get the class "zero".
  for (const MessageType& type : MessageTypesOf(summary.cxx_rules)) {
    const size_t i = static_cast<size_t>(type.code);
    page << "<tr" << (summary.counts_by_code[i] == 0 ? " class=\"zero\"" : "") << "><td><code>";
    page.Text(type.id) << "</code></td><td>";
    page.Text(type.full_name) << "</td>";
    if (breaks) {
      page << "<td>";
      page.Text(BreaksName(type.breaks)) << "</td>";
    }
    page << "<td class=\"n\">";
    page.Number(summary.counts_by_code[i]) << "</td><td class=\"n\">";
    page.Number(accepted[i]) << "</td></tr>\n";
  }
  page << "</tbody>\n<tfoot><tr><th></th><th>Total</th>" << (breaks ? "<td></td>" : "")
       << "<td class=\"n\">";
  page.Number(TotalFindings(summary)) << "</td><td class=\"n\">";
  page.Number(summary.accepted) << "</td></tr></tfoot>\n</table>\n";
}

// The filters, hidden until the script shows them: without a script they
// could not work.
void WriteFilters(Page& page, const std::vector<Finding>& findings) {
  // Counts are kept per code, so only codes that have findings get a checkbox, each shown with its
  // count.
  std::vector<int> present(kMessageTypes.size(), 0);
  for (const Finding& finding : findings) ++present[static_cast<size_t>(finding.code)];
  page << "<form id=\"filters\" class=\"filters\" hidden>\n<fieldset><legend>Codes</legend>\n";
  for (const MessageType& type : kMessageTypes) {
    const int count = present[static_cast<size_t>(type.code)];
    if (count == 0) continue;
    page << "<label title=\"";
    page.Text(type.full_name) << "\"><input type=\"checkbox\" name=\"code\" value=\"";
    page.Text(type.id) << "\" checked> ";
    page.Text(type.id) << " <span class=\"muted\">(";
    page.Number(count) << ")</span></label>\n";
  }
  page << "<button type=\"button\" data-codes=\"all\">all</button>"
          "<button type=\"button\" data-codes=\"none\">none</button>\n</fieldset>\n"
          "<fieldset><legend>Show</legend>\n"
          "<label><input type=\"radio\" name=\"state\" value=\"all\" checked> all</label>\n"
          "<label><input type=\"radio\" name=\"state\" value=\"new\"> new</label>\n"
          "<label><input type=\"radio\" name=\"state\" value=\"accepted\"> accepted</label>\n"
          "</fieldset>\n"
          "<label>Search <input type=\"search\" name=\"search\" "
          "placeholder=\"names, signatures, values\"></label>\n</form>\n"
          "<p id=\"shown\" class=\"shown\" hidden></p>\n";
}

}  // namespace

std::string ExportHtml(const RunDescription& run, const RunSummary& summary,
                       const std::vector<Finding>& findings) {
  std::string out;
  // A capacity guess from the number of findings; it only saves reallocations and does not limit
  // the output.
  out.reserve(16384 + findings.size() * 1536);
  Page page(&out);
  // The verdict line is made once and used in both the title and the verdict paragraph.
  const std::string verdict = VerdictLine(summary);
  page << kHead << "<title>" << texts::kToolName << ": ";
  page.Text(verdict) << "</title>\n<style>\n" << kHtmlStyle << "</style>\n</head>\n";
  // What only the runs of the C++ rule set show: what a finding breaks, and
  // whether "-fail-on" leaves it out.
  if (summary.cxx_rules) page << "<style>\n" << kHtmlCxxStyle << "</style>\n";
  page << "<body>\n<header>\n<h1>" << texts::kToolName << " report</h1>\n";
  page << "<p id=\"verdict\" class=\"verdict " << VerdictName(VerdictOf(summary)) << "\">";
  page.Text(verdict) << "</p>\n<p class=\"scope\">";
  page.Text(ScopeLine(summary)) << "</p>\n";
  const std::vector<std::string> notes = SummaryNotes(summary);
  if (!notes.empty()) {
    page << "<ul class=\"notes\">\n";
    for (const std::string& note : notes) {
      page << "<li>";
      page.Text(note) << "</li>\n";
    }
    page << "</ul>\n";
  }
  // Accepted findings per code for the counts table, indexed like summary.counts_by_code.
  std::vector<int> accepted(kMessageTypes.size(), 0);
  for (const Finding& finding : findings) {
    if (finding.accepted) ++accepted[static_cast<size_t>(finding.code)];
  }
  page << "<div class=\"overview\">\n";
  WriteCounts(page, summary, accepted);
  WriteRunTable(page, run);
  page << "</div>\n</header>\n";
  // The filters and the script are written only when there are findings; with none, the page shows
  // "No finding." instead.
  if (!findings.empty()) WriteFilters(page, findings);
  page << "<main>\n";
  if (findings.empty()) page << "<p>No finding.</p>\n";
  for (const FrameworkFindings& framework : GroupByFrameworkAndFile(findings)) {
    page << "<section class=\"framework\">\n<h2><span class=\"muted\">Framework</span> ";
    page.Text(framework.framework) << "</h2>\n";
    // findings.data() is the base for every index, which ties the element ids to the order of
    // `findings`.
    for (const FileFindings& file : framework.files)
      WriteFile(page, file, findings.data(), summary);
  }
  page << "</main>\n";
  if (!findings.empty()) page << "<script>\n" << kHtmlScript << "</script>\n";
  page << "</body>\n</html>\n";
  return out;
}

}  // namespace zor2

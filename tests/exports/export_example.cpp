// Writes the four exports of sample runs into a directory, for the tests that
// validate and render them: "example", the findings of the examples/
// workspace with two of them accepted; "hostile", findings whose names and
// values hold markup, quotes, line breaks, control characters and bytes that
// are not UTF-8; "empty"; "links", names and values that would become links,
// and a failed run; "many" and "many-full", more findings than a comment
// holds, capped and not.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "documents/export_html.h"
#include "documents/export_json.h"
#include "documents/export_markdown.h"
#include "documents/export_sarif.h"
#include "documents/run_summary.h"
#include "platform/tools/file_output.h"

namespace {

using zor2::Finding;
using zor2::MessageCode;

// Holds the three inputs that each exporter takes; WriteRun hands them unchanged to all four
// exports.
struct Run {
  zor2::RunDescription description;
  zor2::RunSummary summary;
  std::vector<Finding> findings;
};

// Fills the counts that follow from the findings.
void Count(Run& run, int files, int frameworks) {
  // Adds to the counts already in the summary instead of resetting them, so it must run once per
  // run. Each code's enum value is used directly as an index into counts_by_code.
  for (const Finding& finding : run.findings) {
    ++run.summary.counts_by_code[static_cast<size_t>(finding.code)];
    if (finding.accepted) ++run.summary.accepted;
  }
  run.summary.files = files;
  run.summary.frameworks = frameworks;
  // A run fails as soon as one finding is not accepted. For example, ExampleRun has 13 findings
  // with 2 accepted, so 2 < 13 and it fails. A run with no findings gives 0 < 0 and does not fail.
  run.summary.failed = run.summary.accepted < static_cast<int>(run.findings.size());
}

Run ExampleRun() {
  Run run;
  // The initializer is positional, so its order has to follow the members of zor2::RunDescription.
  run.description = {"example",
                     "examples/reference",
                     "examples/checked",
                     "build/examples-report.xml",
                     {"-L", "-level", "M4R20"},
                     {},
                     false,
                     {}};
  const std::string doc = "DocumentModel";
  const std::string geo = "Geometry";
  // Each finding is a positional aggregate of fourteen values. Only the Save and GeoLegacy entries
  // set accepted to true and carry a reason.
  run.findings = {
      {MessageCode::kUHC, doc, "Public", "DocDocument.h", "", "", "", "", "U3", "U1", false, "",
       nullptr, ""},
      {MessageCode::kCINMA, doc, "Public", "DocDocument.h", "DocDocument", "", "", "", "Y", "N",
       false, "", nullptr, ""},
      {MessageCode::kMHBDM, doc, "Public", "DocDocument.h", "DocDocument", "Save",
       "HRESULT Save(const char* iPath)", "", "HRESULT Save(const char* iPath)",
       "HRESULT Save(const String& iPath)", true,
       "Save now takes a String; every caller was moved in M4R19.", nullptr, ""},
      {MessageCode::kPMHC, doc, "Public", "DocProperties.h", "DocProperties", "Title",
       "HRESULT Title(String& oTitle) const", "", "P", "R", false, "", nullptr, ""},
      {MessageCode::kINDM, doc, "Public", "DocProperties.h", "DocProperties", "Author",
       "HRESULT Author(String& oAuthor) const", "", "", "", false, "", nullptr, ""},
      {MessageCode::kARVHC, doc, "Public", "DocProperties.h", "DocProperties", "PageCount",
       "HRESULT PageCount(long& oCount) const", "", "oCount", "", false, "", nullptr, ""},
      {MessageCode::kCHBD, doc, "Public", "DocHistory.h", "DocHistory", "", "", "", "", "", false,
       "", nullptr, ""},
      {MessageCode::kMOHBC, geo, "Public", "GeoPoint.h", "GeoPoint", "GetX", "double GetX() const",
       "", "1", "2", false, "", nullptr, ""},
      {MessageCode::kADVHC, geo, "Public", "GeoPoint.h", "GeoPoint", "SetCoords",
       "void SetCoords(double iX, double iY)", "Arg_2", "", "0.0", false, "", nullptr, ""},
      {MessageCode::kMRTHC, geo, "Public", "GeoPoint.h", "GeoPoint", "Distance",
       "double Distance(const GeoPoint& iOther) const", "", "double", "float", false, "", nullptr,
       ""},
      {MessageCode::kNPVM, geo, "Public", "GeoCurve.h", "GeoCurve", "Evaluate",
       "virtual int Evaluate(double iParam, GeoPoint& oPoint) const = 0", "", "", "", false, "",
       nullptr, ""},
      {MessageCode::kFHBD, geo, "Public", "GeoLegacy.h", "", "", "", "", "", "", true,
       "Announced for removal in the M4R18 release notes.", nullptr, ""},
      {MessageCode::kLHC, geo, "Protected", "GeoMesh.h", "", "", "", "", "L1", "L2", false, "",
       nullptr, ""},
  };
  // Count does not touch pairs_compared, so it is set separately.
  run.summary.pairs_compared = 2;
  // The file and framework totals are passed in, not derived. They match the findings here: seven
  // distinct headers across DocumentModel and Geometry.
  Count(run, 7, 2);
  return run;
}

Run HostileRun() {
  Run run;
  // The description strings carry markup, pipes, backticks, quotes and shell-like text, so every
  // export's escaping of run metadata is exercised too.
  run.description = {"0.0-<b>dev</b>",
                     "ref dir/<i>a</i>|b",
                     "chk`dir`",
                     "out \"report\".xml",
                     {"-level", "M4R20 | rm -rf"},
                     {},
                     false,
                     {}};
  const std::string fw = "<b>Bold</b> & \"Co\"";
  // The literals are split because a \x escape swallows every following hex digit. Written as
  // "\xA9d", the d would become part of the escape.
  run.findings = {
      {MessageCode::kMRTHC, fw, "Public", "a|b <c>.h", "K`lass`", "Get",
       "std::map<int, T*> Get(const char* s = \"</script>\") const", "",
       "<script>alert('ref')</script>", "**bold** _it_ [link](javascript:alert(1)) @team $x$ |x|",
       false, "", nullptr, ""},
      {MessageCode::kMHBDM, fw, "Public", "a|b <c>.h", "K`lass`", "Run", "void Run(int ``a``)", "",
       "void Run(int ``a``)", "void Run(long a)\nvoid Run(short a)", true,
       "Accepted <em>on purpose</em> | see #12 & @lead", nullptr, ""},
      {MessageCode::kADVHC,
       "Fr\xC3\xA9"
       "d\xC3\xA9"
       "ric \xFF\xFE",
       "Protected",
       "Gr\xC3\xB6\xC3\x9F"
       "e.h",
       "C", "Set", "void Set(int a = 1)", "Arg_1", "1", "\x01\t\"\\\r\n'", false, "", nullptr, ""},
  };
  run.summary.pairs_compared = 3;
  run.summary.pairs_skipped = 1;
  // The absent documents get names with markup and a pipe, like the findings.
  run.summary.missing_documents = {zor2::Absence("Gone <1>.xml"), zor2::Absence("Old|2.xml")};
  run.summary.stale_baseline_entries = 2;
  // With three findings and one accepted, Count marks this run as failed.
  Count(run, 2, 2);
  return run;
}

// A finding at a place, with its values.
Finding At(MessageCode code, std::string framework, std::string file, std::string class_name,
           std::string signature, std::string reference, std::string checked) {
  // The group is always "Public", and every other field keeps Finding's defaults. Callers set
  // accepted, reason, line and the like afterwards.
  Finding finding;
  finding.code = code;
  finding.framework = std::move(framework);
  finding.group = "Public";
  finding.file = std::move(file);
  finding.class_name = std::move(class_name);
  finding.signature = std::move(signature);
  finding.reference_value = std::move(reference);
  finding.checked_value = std::move(checked);
  return finding;
}

// Names and values that hosting services would turn into links (URLs, "www."
// names, e-mail addresses), a lone carriage return before Markdown, blank
// values, a name too long to fit a line, a declaration's line and a capped
// list of likely replacements; the run failed.
Run LinksRun() {
  Run run;
  // The reference location itself is a URL, so the run header is tested for link-making as well as
  // the findings.
  run.description = {"example", "https://evil.example/ref", "chk", "out.xml", {}, {}, false, {}};
  Finding automation =
      At(MessageCode::kCINMA, "https://evil.example/fw", "www.evil.com/a.h", "user@host.com", "",
         "https://ref.example", "a\r[x](http://c.example) www.d.com e@f.com");
  automation.accepted = true;
  automation.reason = "mail user@host.com or see https://x.example and www.z.com";
  // The reference and checked values hold only spaces or a tab. The signature holds a run of
  // spaces where a default value would be.
  Finding blank = At(MessageCode::kADVHC, "https://evil.example/fw", "www.evil.com/a.h",
                     "mailto:me@x.com", "void Set(int a =    )", "   ", "\t");
  blank.argument = "Arg_1";
  Finding moved = At(MessageCode::kMRTHC, "Geometry", "geo/Point.h", "GeoPoint",
                     "double Distance() const", "double", "float");
  moved.line = 42;
  Finding deleted = At(MessageCode::kMHBDM, "Geometry", "geo/Point.h", "GeoPoint",
                       "void Move(int dx)", "void Move(int dx)", "void Move(long dx)");
  deleted.more_replacements = 5;
  deleted.line = 7;
  run.findings = {
      automation, blank, moved, deleted,
      At(MessageCode::kFHBD, "Geometry", std::string(3000, 'W') + ".h", "", "", "", "")};
  run.summary.pairs_compared = 1;
  run.summary.files_checked = 3;
  // Each failure pairs an input with the error reported for it.
  run.summary.failures = {{"https://evil.example/in user@host.com", "No such file or directory"}};
  run.summary.missing_frameworks = {zor2::Absence("www.fw.com")};
  // The absent framework is accepted with a reason, so accepted absences are rendered alongside
  // accepted findings.
  run.summary.missing_frameworks[0].accepted = true;
  run.summary.missing_frameworks[0].reason = "see user@host.com";
  // Five findings with one accepted: the run fails.
  Count(run, 3, 2);
  return run;
}

// More findings than a pull-request comment holds, new and accepted ones
// interleaved; all of them with `full`.
Run ManyRun(bool full) {
  Run run;
  // Both ManyRun variants share everything but `full`, so "many" and "many-full" differ only in
  // that flag.
  run.description = {"example", "ref", "chk", "out.xml", {}, {"many.json", "many.md"}, full, {}};
  // The frameworks cycle through F0, F1 and F2, which is why Count gets 3. The test i % 5 < 2
  // accepts remainders 0 and 1, i.e. two of every five, giving 1000 accepted out of 2500.
  for (int i = 0; i < 2500; ++i) {
    const std::string n = std::to_string(i);
    // Appended piece by piece: GCC 12 warns wrongly on "literal" + string here.
    std::string framework = "F";
    framework += std::to_string(i % 3);
    std::string file = "File";
    file.append(n).append(".h");
    std::string class_name = "Class";
    class_name += n;
    std::string signature = "const Value& Method";
    signature.append(n).append("(int a, int b) const");
    Finding finding =
        At(MessageCode::kMRTHC, framework, file, class_name, signature, "double", "float");
    finding.accepted = i % 5 < 2;
    run.findings.push_back(finding);
  }
  run.summary.pairs_compared = 1;
  run.summary.files_checked = 2500;
  Count(run, 2500, 3);
  return run;
}

// A run of the C++ rule set that fails only on what breaks source: findings
// below a class or a file in places of their own, one accepted, two that
// -fail-on leaves out.
Run CxxRun() {
  // Unlike the other runs, this one uses the library's CountFindings and SettleVerdict instead of
  // Count. So cxx_rules and fail_on are set before those calls see the summary.
  Run run;
  run.description = {"example",
                     "shapes-1.xml",
                     "shapes-2.xml",
                     "report.xml",
                     {"-cxx", "-fail-on", "source"},
                     {},
                     false,
                     {}};
  Finding qualifiers = At(MessageCode::kMQHC, "Shapes", "shapes/sdk.h", "shapes::Brush",
                          "int Width() const", "const", "");
  qualifiers.method = "Width";
  qualifiers.line = 49;
  // The values follow the two sdk.h versions: kPoint is third in v1's Units (value 2) and second
  // in v2's (value 1) once kInch is gone.
  Finding renumbered = At(MessageCode::kEVHC, "Shapes", "shapes/sdk.h", "", "", "2", "1");
  renumbered.enumeration = "shapes::Units";
  renumbered.enumerator = "kPoint";
  // In v1, count sits right after first at byte 4. In v2, the private reserved_ placed between
  // them pushes count to byte 8, given 4-byte ints.
  Finding moved =
      At(MessageCode::kDMHM, "Shapes", "shapes/sdk.h", "shapes::Palette", "", "byte 4", "byte 8");
  moved.data_member = "count";
  moved.accepted = true;
  moved.reason = "Palette is new in this release";
  // The values follow shapes::Coordinate, which goes from a float typedef in v1 to double in v2.
  Finding alias = At(MessageCode::kTAHC, "Shapes", "shapes/sdk.h", "", "", "float", "double");
  alias.alias = "shapes::Coordinate";
  Finding macro = At(MessageCode::kCVHC, "Shapes", "shapes/style.h", "", "", "4", "8");
  macro.macro = "SHAPES_TABS";
  // The checked value is empty because the method no longer exists in the checked version.
  Finding deleted = At(MessageCode::kMHBDM, "Shapes", "shapes/style.h", "shapes::Style",
                       "int Weight() const", "int Weight() const", "");
  deleted.method = "Weight";
  run.findings = {qualifiers, renumbered, moved, alias, macro, deleted};
  run.summary.cxx_rules = true;
  run.summary.fail_on = zor2::Breaks::kSource;
  run.summary.pairs_compared = 1;
  run.summary.files_checked = 2;
  zor2::CountFindings(run.findings, &run.summary);
  zor2::SettleVerdict(&run.summary);
  return run;
}

// All four texts are rendered before anything is written. Files are named directory/name plus
// extension, e.g. out/example.json.
bool WriteRun(const std::string& directory, const std::string& name, const Run& run) {
  const struct {
    const char* extension;
    std::string text;
  } exports[] = {
      {".json", zor2::ExportJson(run.description, run.summary, run.findings)},
      {".sarif", zor2::ExportSarif(run.description, run.summary, run.findings)},
      {".md", zor2::ExportMarkdown(run.description, run.summary, run.findings)},
      {".html", zor2::ExportHtml(run.description, run.summary, run.findings)},
  };
  for (const auto& e : exports) {
    const std::string path = directory + "/" + name + e.extension;
    std::string err;
    // The first failed write stops the loop, so files already written for this run stay on disk.
    if (!zor2::WriteFileAtomically(path, e.text, nullptr, &err)) {
      std::fprintf(stderr, "export_example: %s: %s\n", path.c_str(), err.c_str());
      return false;
    }
  }
  return true;
}

}  // namespace

// The only argument is the output directory. Returns 1 on bad usage and 2 when any export cannot
// be written.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: export_example DIRECTORY\n");
    return 1;
  }
  const std::string directory = argv[1];
  std::error_code error;
  // The error_code overload reports failure instead of throwing, and the code is not checked. A
  // directory that cannot be made shows up later as a failed write.
  std::filesystem::create_directories(directory, error);
  // The empty run never goes through Count, so every summary field except pairs_compared keeps its
  // default.
  Run empty;
  empty.description = {"example", "ref.xml", "chk.xml", "out.xml", {}, {}, false, {}};
  empty.summary.pairs_compared = 1;
  // The && chain stops at the first run whose export fails, so later runs are not written at all.
  const bool written =
      WriteRun(directory, "example", ExampleRun()) &&
      WriteRun(directory, "hostile", HostileRun()) && WriteRun(directory, "empty", empty) &&
      WriteRun(directory, "links", LinksRun()) && WriteRun(directory, "many", ManyRun(false)) &&
      WriteRun(directory, "many-full", ManyRun(true)) && WriteRun(directory, "cxx", CxxRun());
  return written ? 0 : 2;
}

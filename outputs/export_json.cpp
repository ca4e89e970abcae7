/*
 * Builds the JSON export through a JsonWriter that appends to one string. ExportJson writes the
 * tool, run and summary objects, then one object per finding. WriteRunCoverage and WriteAbsences
 * write into whatever object or array the caller has opened, so the SARIF export can share them.
 * Each function closes every object and array it begins, leaving the writer's nesting where it
 * found it.
 */
#include "outputs/export_json.h"

#include <utility>

#include "outputs/finding_place.h"
#include "outputs/json_writer.h"
#include "outputs/output_texts.h"

namespace zor2 {

namespace {

void WriteSummary(const RunSummary& summary, JsonWriter& json) {
  json.BeginObject();
  // The verdict is derived from the summary, not stored in it.
  json.Member("verdict", VerdictName(VerdictOf(summary)));
  const int total = TotalFindings(summary);
  json.Member("findings", total);
  // Unaccepted findings are the total minus the accepted ones: 7 findings with 2 accepted give
  // "new": 5.
  json.Member("new", total - summary.accepted);
  json.Member("accepted", summary.accepted);
  json.Key("counts_by_code");
  json.BeginObject();
  // Only the message types of the rule set the run used are listed; each count is indexed by its
  // code's numeric value.
  for (const MessageType& type : MessageTypesOf(summary.cxx_rules)) {
    json.Member(type.id, summary.counts_by_code[static_cast<size_t>(type.code)]);
  }
  json.EndObject();
  // The coverage members go into the summary object itself, not into a nested object.
  WriteRunCoverage(summary, KeyCase::kSnake, json);
  json.Key("failures");
  json.BeginArray();
  for (const RunFailure& failure : summary.failures) {
    json.BeginObject();
    json.Member("path", failure.path);
    json.Member("reason", failure.reason);
    json.EndObject();
  }
  json.EndArray();
  // The cxx_rules object is written only for runs with the C++ rule set, so readers must treat it
  // as optional.
  if (summary.cxx_rules) {
    json.Key("cxx_rules");
    json.BeginObject();
    json.Member("fail_on", BreaksName(summary.fail_on));
    json.Member("breaking_source", CountBreaking(summary, Breaks::kSource));
    json.Member("breaking_binary", CountBreaking(summary, Breaks::kBinary));
    json.Member("not_failing", summary.not_failing);
    json.EndObject();
  }
  json.EndObject();
}

void WriteFinding(const Finding& finding, JsonWriter& json) {
  const MessageType& type = MessageTypeOf(finding.code);
  json.BeginObject();
  json.Member("code", type.id);
  json.Member("full_name", type.full_name);
  json.Member("framework", finding.framework);
  json.Member("group", finding.group);
  json.Member("file", finding.file);
  json.Member("class", finding.class_name);
  json.Member("method", finding.method);
  json.Member("signature", finding.signature);
  json.Member("argument", finding.argument);
  json.Member("line", finding.line);
  json.Member("reference_value", finding.reference_value);
  json.Member("checked_value", finding.checked_value);
  json.Member("more_replacements", finding.more_replacements);
  json.Member("accepted", finding.accepted);
  json.Member("reason", finding.reason);
  // C++ findings also get their breaks level and one member per C++ place, named by that place's
  // JSON key.
  if (IsCxxFinding(finding)) {
    json.Member("breaks", BreaksName(type.breaks));
    const FindingPlace place(finding);
    for (CxxPlace cxx : kCxxPlaces) json.Member(NamesOf(cxx).json_key, place.Name(cxx));
  }
  json.EndObject();
}

}  // namespace

void WriteRunCoverage(const RunSummary& summary, KeyCase key_case, JsonWriter& json) {
  // Keys are spelled once, in snake_case; camelCase drops each underscore and
  // raises the letter after it.
  std::string key;
  // Returns either the literal or a view into `key`, which stays valid only until the next call;
  // each Member call uses the view before named runs again.
  auto named = [&](std::string_view snake) -> std::string_view {
    if (key_case == KeyCase::kSnake) return snake;
    key.clear();
    for (size_t i = 0; i < snake.size(); ++i) {
      // A trailing underscore is copied as it is. The letter after an underscore is raised by its
      // offset from 'a', which is right for lowercase ASCII only: stale_baseline_entries becomes
      // staleBaselineEntries.
      if (snake[i] == '_' && i + 1 < snake.size()) {
        key += static_cast<char>(snake[++i] - 'a' + 'A');
      } else {
        key += snake[i];
      }
    }
    return key;
  };
  json.Member(named("files"), summary.files);
  json.Member(named("frameworks"), summary.frameworks);
  json.Member(named("pairs_compared"), summary.pairs_compared);
  json.Member(named("pairs_skipped"), summary.pairs_skipped);
  json.Member(named("files_checked"), summary.files_checked);
  json.Member(named("nothing_checked"), summary.nothing_checked);
  // missing_counterparts repeats only the document names, while without_counterpart gives the
  // documents with kind, acceptance and reason, followed by the frameworks.
  std::vector<std::string> missing;
  for (const Absence& absence : summary.missing_documents) missing.push_back(absence.name);
  json.Member(named("missing_counterparts"), missing);
  // The key is written here, and WriteAbsences supplies its array value.
  json.Key(named("without_counterpart"));
  WriteAbsences(summary, json);
  json.Member(named("stale_baseline_entries"), summary.stale_baseline_entries);
}

void WriteAbsences(const RunSummary& summary, JsonWriter& json) {
  json.BeginArray();
  // Documents come first, then frameworks, each in summary order.
  for (const auto& [kind, absences] : {std::pair{"document", &summary.missing_documents},
                                       std::pair{"framework", &summary.missing_frameworks}}) {
    for (const Absence& absence : *absences) {
      json.BeginObject();
      json.Member("kind", kind);
      json.Member("name", absence.name);
      json.Member("accepted", absence.accepted);
      json.Member("reason", absence.reason);
      json.EndObject();
    }
  }
  json.EndArray();
}

std::string ExportJson(const RunDescription& run, const RunSummary& summary,
                       const std::vector<Finding>& findings) {
  std::string out;
  // An estimate of 512 bytes per finding; going past it only costs reallocations.
  out.reserve(1024 + findings.size() * 512);
  JsonWriter json(&out);
  json.BeginObject();
  json.Member("format_version", 1);
  json.Key("tool");
  json.BeginObject();
  json.Member("name", texts::kToolName);
  json.Member("version", run.tool_version);
  json.EndObject();
  json.Key("run");
  json.BeginObject();
  json.Member("reference", run.reference);
  json.Member("checked", run.checked);
  json.Member("report", run.report);
  json.Member("options", run.options);
  json.EndObject();
  json.Key("summary");
  WriteSummary(summary, json);
  json.Key("findings");
  json.BeginArray();
  for (const Finding& finding : findings) WriteFinding(finding, json);
  json.EndArray();
  json.EndObject();
  // The export ends with a line feed after the closing brace.
  out.push_back('\n');
  return out;
}

}  // namespace zor2

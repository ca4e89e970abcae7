/*
 * Builds a SARIF 2.1.0 log, as compact JSON, from a run's description, its summary and its
 * findings. ExportSarif writes the tool driver with one rule per message type of the run's rule
 * set. It then writes one invocation that lists any run failures, one result per finding, and the
 * run's own properties. Each result gets a partial fingerprint: an FNV-1a hash of the finding's
 * code and place key, plus a rank when several findings share that key. The rank is counted in
 * finding order within one export. The helpers each write one complete JSON value after the
 * caller's Key, so the JsonWriter calls stay balanced.
 */
#include "outputs/export_sarif.h"

#include <cctype>
#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "outputs/export_escaping.h"
#include "outputs/export_json.h"
#include "outputs/finding_place.h"
#include "outputs/json_writer.h"
#include "outputs/output_texts.h"

namespace zor2 {

namespace {

constexpr std::string_view kSchema =
    "https://docs.oasis-open.org/sarif/sarif/v2.1.0/errata01/os/schemas/sarif-schema-2.1.0.json";

// The rule's name: its full name in upper camel case, letters and digits only
// ("@ZOR2Level Has Changed" is "ZOR2LevelHasChanged").
std::string RuleName(std::string_view full_name) {
  std::string name;
  bool word_start = true;
  for (char c : full_name) {
    // The cast to unsigned char keeps bytes above 0x7F from reaching isalnum as negative values;
    // in the default C locale such bytes count as separators.
    if (std::isalnum(static_cast<unsigned char>(c))) {
      // Only the first character of each word is raised; the rest keep their case, so "has
      // changed" becomes "HasChanged" but "abc DEF" becomes "AbcDEF".
      name.push_back(word_start ? static_cast<char>(std::toupper(static_cast<unsigned char>(c)))
                                : c);
      word_start = false;
    } else {
      word_start = true;
    }
  }
  return name;
}

// The base that every artifact's URI is relative to: the root of the
// repository, which only the service that reads the log knows.
constexpr std::string_view kSourceRoot = "SRCROOT";

// `folder` and then `file` as one relative URI reference: "/" between the
// segments, no empty, "." or ".." segment (a ".." takes the segment before it
// away, and none before the start), every byte of a segment but the
// unreserved ones percent-encoded, so that a ":" or a blank cannot change its
// meaning.
std::string RelativeUri(std::string_view folder, std::string_view file) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::vector<std::string> segments;
  // Folder and file fill one segment list, so a ".." in the file can remove folder segments. For
  // example, folder "/include/./sub/" and file "../../../../etc/a b:c.h" give "include" and "sub",
  // which the first two ".." remove; the last two remove nothing, leaving "etc/a%20b%3Ac.h".
  for (std::string_view path : {folder, file}) {
    while (!path.empty()) {
      const size_t slash = path.find('/');
      const std::string_view segment = path.substr(0, slash);
      // Without a further "/", the segment runs to the end and the path is emptied, which ends the
      // loop. A leading "/" yields an empty first segment that is skipped, so absolute paths come
      // out relative.
      path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
      if (segment.empty() || segment == ".") continue;
      if (segment == "..") {
        if (!segments.empty()) segments.pop_back();
        continue;
      }
      std::string encoded;
      for (char c : segment) {
        const auto byte = static_cast<unsigned char>(c);
        // Letters, digits and "-._~" are the unreserved characters of a URI; every other byte,
        // including "/" inside a name and any byte above 0x7F, is encoded.
        if (std::isalnum(byte) || c == '-' || c == '.' || c == '_' || c == '~') {
          encoded.push_back(c);
        } else {
          encoded.push_back('%');
          // The high nibble comes first, then the low one: a blank (0x20) becomes "%20" and ":"
          // (0x3A) becomes "%3A".
          encoded.push_back(kHex[byte >> 4]);
          encoded.push_back(kHex[byte & 0xF]);
        }
      }
      segments.push_back(std::move(encoded));
    }
  }
  // If every segment is skipped or removed, the URI is the empty string.
  std::string uri;
  for (const std::string& segment : segments) {
    if (!uri.empty()) uri += '/';
    uri += segment;
  }
  return uri;
}

// The finding's code and the whole key of its place.
std::string ChainKey(const Finding& finding) {
  std::string key(MessageTypeOf(finding.code).id);
  // The NUL byte separates the code from the place key, so an id and a key cannot run together
  // into the same bytes as a different split.
  key += '\0';
  return key + FindingPlace(finding).Key(PlaceDepth::kWhole);
}

// 64-bit FNV-1a: the same on every platform and in every run.
uint64_t Fnv1a(std::string_view bytes) {
  // These are the FNV-1a 64-bit offset basis and prime; unsigned overflow wraps modulo 2^64, so
  // the result does not depend on the platform.
  uint64_t hash = 0xcbf29ce484222325ULL;
  for (char c : bytes) {
    // The byte is XORed in before the multiply, which is the order FNV-1a uses. The cast keeps a
    // byte above 0x7F from sign-extending into the high bits.
    hash ^= static_cast<unsigned char>(c);
    hash *= 0x100000001b3ULL;
  }
  return hash;
}

// The fingerprint of the finding whose chain key is `key`: its hash in 16
// hexadecimal digits, and ":" and the rank for the second and later findings
// with that key.
std::string Fingerprint(std::string_view key, int occurrence) {
  static constexpr char kHex[] = "0123456789abcdef";
  uint64_t hash = Fnv1a(key);
  std::string fingerprint(16, '0');
  // Digits are filled from the last position while the hash shifts right four bits each step, so
  // the most significant nibble comes first and short values keep their leading zeros.
  for (int i = 15; i >= 0; --i, hash >>= 4) fingerprint[i] = kHex[hash & 0xF];
  // The first occurrence has no suffix, so a finding's fingerprint does not change when a
  // duplicate is added after it; the second occurrence gets ":2".
  if (occurrence > 1) {
    fingerprint += ':';
    fingerprint += std::to_string(occurrence);
  }
  return fingerprint;
}

// Takes the most specific non-empty part: the innermost C++ place, then the argument, method,
// class and finally the framework.
std::string LogicalName(const Finding& finding) {
  const FindingPlace place(finding);
  if (const std::optional<CxxPlace> innermost = place.Innermost()) return place.Name(*innermost);
  if (!finding.argument.empty()) return finding.argument;
  if (!finding.method.empty()) return finding.method;
  if (!finding.class_name.empty()) return finding.class_name;
  return finding.framework;
}

// Follows the same order as LogicalName, except that a signature without a method still counts as
// a member.
std::string LogicalKind(const Finding& finding) {
  if (const std::optional<CxxPlace> innermost = FindingPlace(finding).Innermost()) {
    return std::string(NamesOf(*innermost).sarif_kind);
  }
  if (!finding.argument.empty()) return "parameter";
  if (!finding.method.empty() || !finding.signature.empty()) return "member";
  if (!finding.class_name.empty()) return "type";
  return "module";
}

// Joins the framework, then each non-empty class, method and argument, then each named C++ place
// in kCxxPlaces order, with "/" between them; for example "Geo/Point/Move". The signature is not
// part of this name.
std::string FullyQualifiedName(const Finding& finding) {
  std::string name = finding.framework;
  for (const std::string* part : {&finding.class_name, &finding.method, &finding.argument}) {
    if (part->empty()) continue;
    name += '/';
    name += *part;
  }
  const FindingPlace place(finding);
  for (CxxPlace cxx : kCxxPlaces) {
    if (place.Name(cxx).empty()) continue;
    name += '/';
    name += place.Name(cxx);
  }
  return name;
}

std::string MessageText(const Finding& finding) {
  std::string text(MessageTypeOf(finding.code).full_name);
  text += ": ";
  text += finding.file;
  const std::string place = FindingPlace(finding).InFile();
  if (!place.empty()) text += ", " + place;
  text += '.';
  if (!finding.reference_value.empty() || !finding.checked_value.empty()) {
    text += "\nReference: ";
    text += finding.reference_value.empty() ? "(none)" : finding.reference_value;
    text += "\nChecked: ";
    text += finding.checked_value.empty() ? "(none)" : finding.checked_value;
    if (finding.more_replacements > 0) {
      text += "\n(and " + std::to_string(finding.more_replacements) + " more)";
    }
  }
  return text;
}

// "error" for the findings of a type that fail the check, "warning" for
// those of the C++ rule set that "-fail-on" leaves out.
std::string_view Level(const MessageType& type, const RunSummary& summary) {
  // Each rule's default level and each of its results come from this one test, so they always
  // agree.
  return CountsFor(type.breaks, summary.fail_on) ? "error" : "warning";
}

// Each result's ruleIndex is its code's enum value, so this list must come out in code order,
// starting from zero.
void WriteRules(const RunSummary& summary, JsonWriter& json) {
  json.BeginArray();
  for (const MessageType& type : MessageTypesOf(summary.cxx_rules)) {
    // The help text is converted once and used for both fullDescription and help.
    const std::string help = HelpAsText(type.help);
    json.BeginObject();
    json.Member("id", type.id);
    json.Member("name", RuleName(type.full_name));
    json.Key("shortDescription");
    json.BeginObject();
    json.Member("text", type.full_name);
    json.EndObject();
    json.Key("fullDescription");
    json.BeginObject();
    json.Member("text", help);
    json.EndObject();
    json.Key("help");
    json.BeginObject();
    json.Member("text", help);
    json.EndObject();
    json.Key("defaultConfiguration");
    json.BeginObject();
    json.Member("level", Level(type, summary));
    json.EndObject();
    // Writes the properties object only for types whose breaks value is known; without that, the
    // rule carries no "breaks" key.
    if (type.breaks != Breaks::kUnsaid) {
      json.Key("properties");
      json.BeginObject();
      json.Member("breaks", BreaksName(type.breaks));
      json.EndObject();
    }
    json.EndObject();
  }
  json.EndArray();
}

// Writes the whole "locations" array, with exactly one location, as the value of the Key its
// caller wrote.
void WriteLocation(const Finding& finding, std::string_view folder, JsonWriter& json) {
  json.BeginArray();
  json.BeginObject();
  json.Key("physicalLocation");
  json.BeginObject();
  json.Key("artifactLocation");
  json.BeginObject();
  json.Member("uri", RelativeUri(folder, finding.file));
  json.Member("uriBaseId", kSourceRoot);
  json.EndObject();
  // SARIF lines start at 1, so a line of zero or less means no known line and leaves the region
  // out.
  if (finding.line > 0) {
    json.Key("region");
    json.BeginObject();
    json.Member("startLine", finding.line);
    json.EndObject();
  }
  json.EndObject();
  json.Key("logicalLocations");
  json.BeginArray();
  json.BeginObject();
  json.Member("name", LogicalName(finding));
  json.Member("fullyQualifiedName", FullyQualifiedName(finding));
  json.Member("kind", LogicalKind(finding));
  json.EndObject();
  json.EndArray();
  json.EndObject();
  json.EndArray();
}

// The fingerprint is passed in because its rank depends on the findings written before this one in
// the same export.
void WriteResult(const Finding& finding, const std::string& fingerprint, std::string_view folder,
                 const RunSummary& summary, JsonWriter& json) {
  const MessageType& type = MessageTypeOf(finding.code);
  json.BeginObject();
  json.Member("ruleId", type.id);
  json.Member("ruleIndex", static_cast<int>(finding.code));
  json.Member("level", Level(type, summary));
  json.Key("message");
  json.BeginObject();
  json.Member("text", MessageText(finding));
  json.EndObject();
  json.Key("locations");
  WriteLocation(finding, folder, json);
  json.Key("partialFingerprints");
  json.BeginObject();
  json.Member("zor2checkFinding/v1", fingerprint);
  json.EndObject();
  // An accepted finding stays among the results but carries an external suppression; the
  // justification is written only if a reason was given.
  if (finding.accepted) {
    json.Key("suppressions");
    json.BeginArray();
    json.BeginObject();
    json.Member("kind", "external");
    json.Member("status", "accepted");
    if (!finding.reason.empty()) json.Member("justification", finding.reason);
    json.EndObject();
    json.EndArray();
  }
  json.Key("properties");
  json.BeginObject();
  json.Member("framework", finding.framework);
  json.Member("group", finding.group);
  json.Member("file", finding.file);
  json.Member("class", finding.class_name);
  json.Member("method", finding.method);
  json.Member("signature", finding.signature);
  json.Member("argument", finding.argument);
  json.Member("referenceValue", finding.reference_value);
  json.Member("checkedValue", finding.checked_value);
  json.Member("moreReplacements", finding.more_replacements);
  // C++ findings add what their type breaks and one member per C++ place, written even when that
  // place's name is empty.
  if (IsCxxFinding(finding)) {
    json.Member("breaks", BreaksName(type.breaks));
    const FindingPlace place(finding);
    for (CxxPlace cxx : kCxxPlaces) json.Member(NamesOf(cxx).sarif_key, place.Name(cxx));
  }
  json.EndObject();
  json.EndObject();
}

// Writes an object as the value of the caller's "properties" key; coverage keys are written in
// camel case.
void WriteRunProperties(const RunDescription& run, const RunSummary& summary, JsonWriter& json) {
  json.BeginObject();
  json.Member("reference", run.reference);
  json.Member("checked", run.checked);
  json.Member("report", run.report);
  json.Member("options", run.options);
  json.Member("verdict", VerdictName(VerdictOf(summary)));
  json.Member("findings", TotalFindings(summary));
  json.Member("accepted", summary.accepted);
  WriteRunCoverage(summary, KeyCase::kCamel, json);
  json.EndObject();
}

}  // namespace

// Gives the same fingerprint that ExportSarif writes for a finding at the given rank, so it can be
// computed apart from an export.
std::string FindingFingerprint(const Finding& finding, int occurrence) {
  return Fingerprint(ChainKey(finding), occurrence);
}

std::string ExportSarif(const RunDescription& run, const RunSummary& summary,
                        const std::vector<Finding>& findings) {
  std::string out;
  // The reserve is only an estimate; the string still grows past it if needed.
  out.reserve(16384 + findings.size() * 1024);
  // Code-scanning services read it, people hardly: compact, as SARIF files
  // of many results usually are.
  JsonWriter json(&out, JsonWriter::Layout::kCompact);
  json.BeginObject();
  json.Member("$schema", kSchema);
  json.Member("version", "2.1.0");
  json.Key("runs");
  json.BeginArray();
  json.BeginObject();
  json.Key("tool");
  json.BeginObject();
  json.Key("driver");
  json.BeginObject();
  json.Member("name", texts::kToolName);
  json.Member("version", run.tool_version);
  json.Key("rules");
  WriteRules(summary, json);
  json.EndObject();
  json.EndObject();
  json.Key("originalUriBaseIds");
  json.BeginObject();
  // This key must match the uriBaseId that WriteLocation puts on every artifact location.
  json.Key(kSourceRoot);
  json.BeginObject();
  json.Key("description");
  json.BeginObject();
  json.Member("text", "The root of the repository, which every artifact's URI is relative to");
  json.EndObject();
  json.EndObject();
  json.EndObject();
  json.Key("invocations");
  json.BeginArray();
  json.BeginObject();
  // Whatever the run could not do makes the run unsuccessful, so that no
  // service takes its results for a complete check.
  json.Member("executionSuccessful", summary.failures.empty());
  // Notifications are written only when there is at least one failure, one per failure with its
  // path and reason.
  if (!summary.failures.empty()) {
    json.Key("toolExecutionNotifications");
    json.BeginArray();
    for (const RunFailure& failure : summary.failures) {
      json.BeginObject();
      json.Member("level", "error");
      json.Key("message");
      json.BeginObject();
      json.Member("text", failure.path + ": " + failure.reason);
      json.EndObject();
      json.Key("properties");
      json.BeginObject();
      json.Member("path", failure.path);
      json.Member("reason", failure.reason);
      json.EndObject();
      json.EndObject();
    }
    json.EndArray();
  }
  json.EndObject();
  json.EndArray();
  json.Key("results");
  json.BeginArray();
  // Counts findings per chain key, in input order, within this one export.
  std::unordered_map<std::string, int> seen;
  seen.reserve(findings.size());
  for (const Finding& finding : findings) {
    std::string key = ChainKey(finding);
    // A new key is inserted as zero, so its first finding gets rank 1.
    const int occurrence = ++seen[key];
    WriteResult(finding, Fingerprint(key, occurrence), run.sarif_base, summary, json);
  }
  json.EndArray();
  json.Key("properties");
  WriteRunProperties(run, summary, json);
  json.EndObject();
  json.EndArray();
  json.EndObject();
  // The log ends with a newline after the closing brace.
  out.push_back('\n');
  return out;
}

}  // namespace zor2

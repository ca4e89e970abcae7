/*
 * Loads an earlier report into a map from report path to entry, then matches findings and absences
 * against it. Read walks the report depth first and keys each "Error" element by the location
 * steps above it plus its ID. The Accept overloads look keys up and mark both the entry and what
 * it accepts. StaleEntries lists, in document order, the entries no Accept call has matched, so it
 * reflects only the calls made before it.
 */
#include "outputs/baseline.h"

#include <cstring>
#include <memory>
#include <string_view>

#include "platform/tools/xml_escaping.h"
#include "platform/xml/interface_names.h"
#include "platform/xml/reader.h"

namespace zor2 {
namespace {

// The value of attribute `name` of `element` as the report meant it (its
// references decoded), and whether it is there.
bool ValueOf(const xml::Element& element, const char* name, std::string* value) {
  const char* raw = element.FindAttribute(name);
  if (raw == nullptr) return false;
  // When decoding changes nothing, the rewrite leaves `value` as it was, so the raw text is copied
  // in instead.
  if (!DecodeXmlReferences(raw, value)) *value = raw;
  return true;
}

// Tags that add a step to the path; any other element is still descended into, but adds nothing to
// the path.
bool IsLocationTag(std::string_view tag) {
  return tag == xml::tag::kFramework || tag == xml::tag::kInterfaces || tag == xml::tag::kFile ||
         tag == xml::tag::kClass || tag == xml::tag::kMethod || tag == xml::tag::kArg ||
         tag == "Document" || tag == xml::tag::kField || tag == xml::tag::kEnum ||
         tag == xml::tag::kEnumerator || tag == xml::tag::kAlias || tag == xml::tag::kVariable ||
         tag == xml::tag::kMacro;
}

}  // namespace

bool Baseline::Read(const std::string& path, xml::ReadError* err) {
  std::unique_ptr<xml::Document> document;
  if (!xml::ReadDocumentFile(path, &document, err)) return false;
  const xml::Element& root = document->root();
  // A well-formed document with any other root is refused with a reason that names the root it
  // found.
  if (std::strcmp(root.tag(), "XmlDiff") != 0) {
    err->reason = "not a report of zor2check: its root element is <" + std::string(root.tag()) +
                  ">, not <XmlDiff>";
    return false;
  }
  // Depth first, without recursion: `open` holds the elements whose children
  // are being visited, each with the report path up to it.
  struct Open {
    const xml::Element* next_child;
    std::string path;
  };
  // The root adds no step, so paths start empty at its children.
  std::vector<Open> open = {{root.first_child(), ""}};
  while (!open.empty()) {
    const xml::Element* element = open.back().next_child;
    if (element == nullptr) {
      open.pop_back();
      continue;
    }
    // The cursor moves on before anything else, so each `continue` below goes to the next sibling.
    open.back().next_child = element->next_sibling();
    const std::string_view tag = element->tag();
    std::string step_path = open.back().path;
    if (tag == "Error") {
      std::string id;
      // An Error without an ID is skipped, and the children of an Error are never visited.
      if (!ValueOf(*element, "ID", &id)) continue;
      Entry entry;
      entry.has_reason = ValueOf(*element, "Reason", &entry.reason);
      step_path += id;
      // When two entries share a path, the first one wins, reason included, and the path is listed
      // once.
      if (entries_.emplace(step_path, entry).second) order_.push_back(step_path);
      continue;
    }
    if (IsLocationTag(tag)) {
      std::string name;
      std::string signature;
      const bool has_name = ValueOf(*element, xml::attribute::kName, &name);
      const bool has_signature = ValueOf(*element, xml::attribute::kSignature, &signature);
      // A missing name or signature is passed as null, not as empty text.
      step_path += ReportStep(tag, has_name ? name.c_str() : nullptr,
                              has_signature ? signature.c_str() : nullptr);
    }
    open.push_back({element->first_child(), std::move(step_path)});
  }
  return true;
}

void Baseline::Accept(std::vector<Finding>* findings) {
  for (Finding& finding : *findings) {
    // Several findings may share one entry; each is accepted, and the entry counts as matched.
    auto entry = entries_.find(finding.report_path);
    if (entry == entries_.end()) continue;
    entry->second.matched = true;
    finding.accepted = true;
    finding.reason = entry->second.reason;
    // The finding's element in the written report is marked, so report_error must not be null
    // here.
    finding.report_error->SetAttribute("Accepted", "Y");
    if (entry->second.has_reason) finding.report_error->SetAttribute("Reason", finding.reason);
  }
}

void Baseline::Accept(std::string_view tag, Absence* absence) {
  // The key is a single step plus the ID, so only entries written directly under the root can
  // match.
  auto entry = entries_.find(ReportStep(tag, absence->name.c_str(), nullptr) + kNoCounterpart);
  if (entry == entries_.end()) return;
  entry->second.matched = true;
  absence->accepted = true;
  absence->reason = entry->second.reason;
}

std::vector<std::string> Baseline::StaleEntries() const {
  std::vector<std::string> stale;
  for (const std::string& path : order_) {
    // `at` finds every path, because order_ holds only paths that were inserted into entries_.
    if (!entries_.at(path).matched) stale.push_back(ReadablePath(path));
  }
  return stale;
}

std::string ReadablePath(const std::string& report_path) {
  std::string readable;
  size_t start = 0;
  // Each step ends at the step separator, and the text after the last one is the ID. For example,
  // steps Framework/F and Method/Run/void Run() with ID MHBDM give "Framework F / Method void
  // Run(): MHBDM".
  for (size_t end; (end = report_path.find('\x1e', start)) != std::string::npos; start = end + 1) {
    std::string step = report_path.substr(start, end - start);
    size_t tag_end = step.find('\x1f');
    std::string text = step.substr(0, tag_end) + " " + step.substr(tag_end + 1);
    // A method's signature says more than its name.
    size_t signature = text.find('\x1f');
    if (signature != std::string::npos) {
      // When a second field follows the name, it replaces the name in the readable text.
      text = step.substr(0, tag_end) + " " + text.substr(signature + 1);
    }
    readable += text + " / ";
  }
  // Drops the last " / "; a path with no steps reads as ": " followed by the whole path.
  if (readable.size() >= 3) readable.resize(readable.size() - 3);
  return readable + ": " + report_path.substr(start);
}

}  // namespace zor2

/*
 * Builds report elements only when needed and records findings under them. Until a mirror's
 * element exists, CopyAttribute stores each attribute in the chain's shared pending text.
 * Element() creates the element, ancestors first through the parent chain or into the holder, and
 * then replays the stored attributes. AddError forces the element to exist and appends an "Error"
 * child. When a collector is reachable from the top mirror, AddError also adds a Finding, which
 * Locate fills by walking up the mirrors.
 */
#include "rules/report_mirror.h"

#include <climits>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "platform/xml/interface_names.h"
#include "rules/attribute_values.h"

namespace zor2 {

void ReportMirror::CopyAttribute(Name name, const char* value) {
  if (value == nullptr) return;
  const char* text = name.text();
  // Only the pointer is kept for Locate, so a "Name" or "Signature" value has to outlive the
  // mirror.
  if (TextIs(text, xml::attribute::kName)) name_ = value;
  if (TextIs(text, xml::attribute::kSignature)) signature_ = value;
  if (element_ != nullptr) {
    element_->SetAttribute(text, value);
    return;
  }
  std::string& pending = *pending_text_;
  // If a later mirror's run sits above this one, appending in place would write into that run. So
  // this run is first copied to the end of the text and the old copy is left behind. Example: with
  // runs [0,10) here and [10,20) above, this run becomes [20,30) and then grows.
  if (pending_end_ != pending.size()) {
    // Another mirror's run is on top: this run moves on top of it.
    const size_t begin = pending.size();
    pending.append(pending, pending_begin_, pending_end_ - pending_begin_);
    pending_begin_ = begin;
  }
  // The address of the name is stored, not its text; Name is consteval, so that address points at
  // text that lasts as long as the program.
  pending.append(reinterpret_cast<const char*>(&text), sizeof text);
  pending.append(value, std::strlen(value) + 1);
  pending_end_ = pending.size();
}

void ReportMirror::ReleasePending() {
  if (pending_begin_ == pending_end_) return;
  // The text is cut only when the run is on top; the ends are reset so that the run is never cut a
  // second time.
  if (pending_end_ == pending_text_->size()) pending_text_->resize(pending_begin_);
  pending_begin_ = pending_end_ = 0;
}

// The chain of pending ancestors is as long as the walk is deep (six levels
// at most), whatever the documents hold.
xml::OutputElement* ReportMirror::Element() {
  if (element_ != nullptr) return element_;
  if (holder_ != nullptr) {
    *holder_ = std::make_unique<xml::OutputElement>(tag_);
    element_ = holder_->get();
  } else {
    // Asking the parent for its element creates pending ancestors first, so a chain appears top
    // down and in walk order.
    element_ = parent_->Element()->AddChild(tag_);
  }
  const std::string& pending = *pending_text_;
  for (size_t at = pending_begin_; at < pending_end_;) {
    const char* name;
    std::memcpy(&name, pending.data() + at, sizeof name);
    // The view stops at the stored zero, which also gives the step to the next entry.
    const std::string_view value = pending.data() + at + sizeof name;
    element_->SetAttribute(name, value);
    at += sizeof name + value.size() + 1;
  }
  // The run is given up when the mirror goes, so that runs go in the order
  // they came.
  return element_;
}

FindingCollector* ReportMirror::collector() const {
  const ReportMirror* top = this;
  while (top->parent_ != nullptr) top = top->parent_;
  return top->collector_;
}

namespace {

// A "Line" value: a positive decimal number that fits, else 0.
int LineNumber(const char* text) {
  // An absent or empty "Line" gives 0, the same value that means no line.
  if (text == nullptr || *text == '\0') return 0;
  int line = 0;
  for (const char* c = text; *c != '\0'; ++c) {
    // The test keeps line*10 + digit within INT_MAX. Example: for "2147483648", at the last digit
    // line is 214748364, which is greater than (2147483647-8)/10 = 214748363, so the result is 0.
    // Any sign or other non-digit also gives 0.
    if (*c < '0' || *c > '9' || line > (INT_MAX - (*c - '0')) / 10) return 0;
    line = line * 10 + (*c - '0');
  }
  return line;
}

}  // namespace

void ReportMirror::Locate(Finding* finding) const {
  const FindingCollector* shown = collector();
  std::vector<std::string> steps;  // from this mirror up
  for (const ReportMirror* mirror = this; mirror != nullptr; mirror = mirror->parent_) {
    // The nearest counterpart with a usable line wins; a zero lets an ancestor's counterpart fill
    // the line instead.
    if (finding->line == 0 && mirror->counterpart_ != nullptr) {
      finding->line = LineNumber(mirror->counterpart_->FindAttribute(xml::attribute::kLine));
    }
    // The report root has no tag, so it adds no location and no step.
    if (mirror->tag_ == nullptr) continue;  // the report root
    const std::string_view tag = mirror->tag_;
    std::string name = shown->AsWritten(mirror->name_);
    if (tag == xml::tag::kFramework) finding->framework = name;
    if (tag == xml::tag::kInterfaces) finding->group = name;
    if (tag == xml::tag::kFile) finding->file = name;
    if (tag == xml::tag::kClass) finding->class_name = name;
    if (tag == xml::tag::kArg) finding->argument = name;
    if (tag == xml::tag::kEnum) finding->enumeration = name;
    if (tag == xml::tag::kAlias) finding->alias = name;
    if (tag == xml::tag::kField) finding->data_member = name;
    if (tag == xml::tag::kEnumerator) finding->enumerator = name;
    if (tag == xml::tag::kVariable) finding->variable = name;
    if (tag == xml::tag::kMacro) finding->macro = name;
    if (tag == xml::tag::kMethod) {
      finding->method = name;
      finding->signature = shown->AsWritten(mirror->signature_);
    }
    // Steps are collected from this mirror upward and reversed below, so the path reads from the
    // root down to the error's ID.
    if (shown->report_paths()) steps.push_back(ReportStep(tag, mirror->name_, mirror->signature_));
  }
  if (!shown->report_paths()) return;
  for (auto step = steps.rbegin(); step != steps.rend(); ++step) finding->report_path += *step;
  finding->report_path += MessageTypeOf(finding->code).id;
}

Finding* AddError(ReportMirror& parent, MessageCode code) {
  const MessageType& type = MessageTypeOf(code);
  xml::OutputElement* error = parent.Element()->AddChild("Error");
  error->SetAttribute("ID", type.id);
  error->SetAttribute("FullName", type.full_name);
  error->SetAttribute("Help", type.help);
  // "Breaks" is written only when the message type says something about it.
  if (type.breaks != Breaks::kUnsaid) error->SetAttribute("Breaks", BreaksName(type.breaks));
  FindingCollector* collector = parent.collector();
  // Without a collector, the "Error" element is still written; only the Finding is skipped.
  if (collector == nullptr) return nullptr;
  Finding& finding = collector->findings().emplace_back();
  finding.code = code;
  finding.report_error = error;
  parent.Locate(&finding);
  return &finding;
}

void MirrorMethod(ReportMirror& report_method, const MethodRecord& method) {
  // "Name" goes before "Signature", which fixes their order in the report element.
  report_method.CopyAttribute(xml::attribute::kName, method.name);
  report_method.CopyAttribute(xml::attribute::kSignature, method.signature);
}

}  // namespace zor2

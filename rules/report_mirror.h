#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <utility>

#include "platform/xml/output_element.h"
#include "rules/finding.h"
#include "rules/message_types.h"
#include "rules/method_records.h"

namespace zor2 {

// The mirror, in the report, of a reference element that the walk compares.
// The report element is created only when a finding is recorded under it or
// under one of its mirrored descendants, and its pending ancestors are created
// first. The walk runs depth first, so elements are appended in the order in
// which the walk mirrored them, and the report holds exactly the branches that
// lead to a finding: a comparison without findings costs no report element.
//
// Thread safety: the mirrors of one chain are used by one thread.
class ReportMirror {
 public:
  // An attribute name as the code spells it (a literal or a constant), which
  // lasts as long as the program.
  class Name {
   public:
    consteval Name(const char* text) : text_(text) {}
    const char* text() const { return text_; }

   private:
    const char* text_;
  };

  // An existing report element, such as the report root.
  explicit ReportMirror(xml::OutputElement* element)
      : pending_text_(&own_pending_text_), element_(element) {}
  // A pending element `tag` (a literal) to go under `parent`, which must
  // outlive this mirror.
  ReportMirror(ReportMirror& parent, const char* tag)
      : parent_(&parent), pending_text_(parent.pending_text_), tag_(tag) {}
  // A pending element `tag` that is created into `*holder` instead of under a
  // parent, for the caller to hand to the report later; the findings recorded
  // under it also go to `collector` unless it is null. `holder` and
  // `collector` must outlive this mirror.
  ReportMirror(std::unique_ptr<xml::OutputElement>* holder, const char* tag,
               FindingCollector* collector)
      : holder_(holder), collector_(collector), pending_text_(&own_pending_text_), tag_(tag) {}
  ~ReportMirror() { ReleasePending(); }
  ReportMirror(const ReportMirror&) = delete;
  ReportMirror& operator=(const ReportMirror&) = delete;

  // Gives the element attribute `name` with a copy of `value`, kept until the
  // element exists if it does not yet; does nothing when `value` is null, so
  // an absent attribute stays absent. A "Name" or "Signature" value is also
  // what findings under this mirror are placed by: it must outlive the mirror
  // (document values do) so that findings can show it as the document wrote it.
  void CopyAttribute(Name name, const char* value);

  // The report element, created now with its pending ancestors if it does
  // not exist yet.
  xml::OutputElement* Element();

  // The checked element that the mirrored element pairs with (or, for a new
  // element, the checked element itself), whose "Line" places the findings
  // under it, when nothing below says better. `checked` must outlive the
  // mirror.
  void SetCounterpart(const xml::Element* checked) { counterpart_ = checked; }

  // Where findings recorded under this mirror are collected, or null.
  FindingCollector* collector() const;
  // Fills the location of `finding` from this mirror and its ancestors.
  void Locate(Finding* finding) const;

 private:
  // Gives up this mirror's run of the pending text.
  void ReleasePending();

  ReportMirror* parent_ = nullptr;
  std::unique_ptr<xml::OutputElement>* holder_ = nullptr;
  FindingCollector* collector_ = nullptr;
  // The copies of the attributes of the pending elements of a chain, kept by
  // its first mirror so that a walk copies them without allocating: each
  // pending element has one run of it, which holds each attribute as the
  // address of its name followed by its value and a zero. Mirrors live and
  // die nested, so the runs are stacked and a mirror gives up its run when it
  // goes by cutting the text where the run starts; a run that is not on top
  // then (or that moved on top of others to grow) is left in place and goes
  // when a run below it goes.
  std::string* pending_text_;
  std::string own_pending_text_;
  size_t pending_begin_ = 0;  // this mirror's run
  size_t pending_end_ = 0;
  const char* tag_ = nullptr;
  const char* name_ = nullptr;       // its "Name", for findings
  const char* signature_ = nullptr;  // its "Signature", for findings
  const xml::Element* counterpart_ = nullptr;
  xml::OutputElement* element_ = nullptr;
};

// What a rule compared for a finding, as the documents wrote it.
struct ComparedValues {
  ComparedValues(std::string reference_value, std::string checked_value, int more = 0)
      : reference(std::move(reference_value)),
        checked(std::move(checked_value)),
        more_checked(more) {}

  std::string reference;
  std::string checked;
  int more_checked;  // checked values left out of `checked`, as counted
};

// Records a finding of type `code` under `parent`: an "Error" element with
// "ID", "FullName" and "Help", appended as its last child; and, when the walk
// collects findings, a Finding, which is returned (null otherwise).
Finding* AddError(ReportMirror& parent, MessageCode code);

// The same, for a rule that compared values: `describe(collector)` gives them
// as a ComparedValues, and is only called when findings are collected.
template <typename Describe>
void AddError(ReportMirror& parent, MessageCode code, Describe describe) {
  if (Finding* finding = AddError(parent, code)) {
    ComparedValues values = describe(*parent.collector());
    finding->reference_value = std::move(values.reference);
    finding->checked_value = std::move(values.checked);
    finding->more_replacements = values.more_checked;
  }
}

// Gives a "Method" mirror the "Name" and then the "Signature" of `method`.
void MirrorMethod(ReportMirror& report_method, const MethodRecord& method);

}  // namespace zor2

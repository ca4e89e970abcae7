#include <algorithm>
#include <atomic>
#include <iterator>
#include <memory>
#include <optional>
#include <vector>

#include "platform/xml/interface_names.h"
#include "rules/child_elements.h"
#include "rules/comparison_walk.h"
#include "rules/pairing_index.h"
#include "rules/report_mirror.h"

namespace zor2 {
namespace {

// One framework pair, compared apart from the report and the run's log so
// that pairs can be compared on two threads: the mirror of the reference
// framework (created only when it holds a finding) and the pair's log lines
// wait here until the pairs before them are in.
struct FrameworkPair {
  const xml::Element* reference = nullptr;
  const xml::Element* checked = nullptr;
  std::unique_ptr<xml::OutputElement> mirror;
  Log log;
  std::optional<FindingCollector> findings;
  std::atomic<bool> done{false};  // set by the thread that compared it, last
};

// Compares `pair` with a walk of its own, so that its log lines and findings
// wait in the pair.
void ComparePair(FrameworkPair& pair, const CheckSettings& settings) {
  ComparisonWalk walk(settings, pair.log, pair.findings ? &*pair.findings : nullptr);
  walk.CompareFramework({*pair.reference, *pair.checked}, &pair.mirror);
  pair.done.store(true, std::memory_order_release);
}

// Hands the pairs from `committed` on to the report and the log, in reference
// order, as far as they are done, so that the result is that of comparing one
// pair after the other while progress lines come as soon as they can. Only the
// thread that called CompareFrameworks commits.
void CommitDone(std::vector<FrameworkPair>& pairs, size_t& committed, xml::OutputElement& report,
                Log& log, FindingCollector* collector) {
  for (; committed < pairs.size() && pairs[committed].done.load(std::memory_order_acquire);
       ++committed) {
    FrameworkPair& pair = pairs[committed];
    pair.log.ReplayInto(log);
    if (pair.mirror != nullptr) report.AddChild(std::move(pair.mirror));
    if (collector != nullptr) {
      collector->CountCheckedFiles(pair.findings->files_checked());
      std::vector<Finding>& found = pair.findings->findings();
      collector->findings().insert(collector->findings().end(),
                                   std::make_move_iterator(found.begin()),
                                   std::make_move_iterator(found.end()));
    }
  }
}

}  // namespace

void ComparisonWalk::CompareFramework(const ElementPair& frameworks,
                                      std::unique_ptr<xml::OutputElement>* holder) {
  const char* name = frameworks.reference.FindAttribute(xml::attribute::kName);
  ReportMirror report_framework(holder, xml::tag::kFramework, collector_);
  report_framework.CopyAttribute(xml::attribute::kName, name);
  log_.Progress() << "Checking : " << name;
  CompareInterfaceFiles(frameworks, "Public", report_framework);
  CompareInterfaceFiles(frameworks, "Protected", report_framework);
}

void ComparisonWalk::CompareFrameworks(const xml::Element& reference, const xml::Element& checked,
                                       xml::OutputElement& report, Executor* executor) {
  const NameIndex checked_frameworks(ChildElements(checked, xml::tag::kFramework));
  std::vector<const xml::Element*> references;
  std::vector<const xml::Element*> counterparts;
  for (const xml::Element* framework : ChildElements(reference, xml::tag::kFramework)) {
    const char* name = framework->FindAttribute(xml::attribute::kName);
    const xml::Element* counterpart = checked_frameworks.Find(name);
    if (counterpart == nullptr) {
      if (collector_ != nullptr) collector_->NoteMissingFramework(name);
      continue;
    }
    references.push_back(framework);
    counterparts.push_back(counterpart);
  }
  std::vector<FrameworkPair> pairs(references.size());
  for (size_t i = 0; i < pairs.size(); ++i) {
    pairs[i].reference = references[i];
    pairs[i].checked = counterparts[i];
    if (collector_ != nullptr) pairs[i].findings.emplace(collector_->Part());
  }

  // Each thread takes the next pair not yet taken; the pairs only read the
  // documents, which are shared.
  std::atomic<size_t> next{0};
  auto work = [&pairs, &next, this] {
    for (size_t i; (i = next++) < pairs.size();) ComparePair(pairs[i], settings_);
  };
  // As many helpers as the machine has other processors; a helper that no
  // worker has started by the end runs here and finds nothing left.
  std::vector<Executor::Handle<void>> helpers;
  if (executor != nullptr) {
    const size_t wanted =
        pairs.size() > 1 ? std::min(Executor::MachineThreads(), pairs.size()) - 1 : 0;
    for (size_t h = 0; h < std::min(wanted, executor->threads()); ++h) {
      helpers.push_back(executor->Submit(work));
    }
  }
  size_t committed = 0;
  for (size_t i; (i = next++) < pairs.size();) {
    ComparePair(pairs[i], settings_);
    CommitDone(pairs, committed, report, log_, collector_);
  }
  for (Executor::Handle<void>& helper : helpers) helper.Get();
  CommitDone(pairs, committed, report, log_, collector_);
}

}  // namespace zor2

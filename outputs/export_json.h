#pragma once

#include <string>
#include <vector>

#include "outputs/json_writer.h"
#include "outputs/run_summary.h"

namespace zor2 {

// The JSON export: the tool's version, the inputs and options, the summary and
// a flat array of findings with every field; docs/export.schema.json describes
// it. Valid UTF-8 whatever bytes the values hold.
std::string ExportJson(const RunDescription& run, const RunSummary& summary,
                       const std::vector<Finding>& findings);

// How the members of an object are named: the JSON export writes snake_case,
// SARIF's property bags camelCase.
enum class KeyCase { kSnake, kCamel };

// The members that tell what a run covered, as the JSON and SARIF exports both
// give them, in this order: "files", "frameworks", "pairs_compared",
// "pairs_skipped", "files_checked", "nothing_checked", "missing_counterparts"
// (the names of the reference documents without counterpart),
// "without_counterpart" (WriteAbsences) and "stale_baseline_entries".
// REQUIRES: `json` is inside an object.
void WriteRunCoverage(const RunSummary& summary, KeyCase key_case, JsonWriter& json);

// The reference documents and frameworks without counterpart, as the JSON
// and SARIF exports give them: an array of objects with "kind" ("document" or
// "framework"), "name", "accepted" and "reason".
void WriteAbsences(const RunSummary& summary, JsonWriter& json);

}  // namespace zor2

/*
 * Maps an export path to a format by its extension and hands the run's data to the writer for that
 * format.
 */
#include "outputs/exports.h"

#include "outputs/export_html.h"
#include "outputs/export_json.h"
#include "outputs/export_markdown.h"
#include "outputs/export_sarif.h"

namespace zor2 {

std::optional<ExportFormat> ExportFormatOf(const std::string& path) {
  const std::string::size_type dot = path.rfind('.');
  // A dot followed by a later "/" belongs to a folder name; for example, "out.d/report" has no
  // extension, and neither does a path without any dot.
  if (dot == std::string::npos || path.find('/', dot) != std::string::npos) return std::nullopt;
  const std::string extension = path.substr(dot);
  // The extension includes its dot and is compared case-sensitively, so ".JSON" gives no format.
  if (extension == ".json") return ExportFormat::kJson;
  if (extension == ".sarif") return ExportFormat::kSarif;
  if (extension == ".md") return ExportFormat::kMarkdown;
  if (extension == ".html") return ExportFormat::kHtml;
  return std::nullopt;
}

std::string ExportText(ExportFormat format, const RunDescription& run, const RunSummary& summary,
                       const std::vector<Finding>& findings) {
  switch (format) {
    case ExportFormat::kJson:
      return ExportJson(run, summary, findings);
    case ExportFormat::kSarif:
      return ExportSarif(run, summary, findings);
    case ExportFormat::kMarkdown:
      return ExportMarkdown(run, summary, findings);
    case ExportFormat::kHtml:
      return ExportHtml(run, summary, findings);
  }
  // Reached only for a value outside the four enumerators; the text is then empty.
  return {};
}

}  // namespace zor2

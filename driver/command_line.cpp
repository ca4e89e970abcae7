#include "driver/command_line.h"

#include <string_view>
#include <vector>

#include "documents/exports.h"
#include "driver/output_clash.h"
#include "platform/tools/log.h"
#include "platform/tools/program_shell.h"
#include "rules/attribute_values.h"

namespace zor2 {
namespace {

constexpr std::string_view kUsage =
    "Options :\n"
    "   -L   : Only process ZOR2 flagged files\n"
    "   -r   : Reference XML file (or directory)\n"
    "   -c   : Checked XML file (or directory)\n"
    "   -htm : Output Help file\n"
    "   -level\t: Morvane Level (ex: M4R11)\n"
    "   -o   : Output file\n";

// The options that the outputs for release engineers add, and the statuses;
// "-h" shows them after the usage text above, which usage errors show alone.
constexpr std::string_view kMoreUsage =
    "   -summary        : Print one line counting the findings\n"
    "   -fail           : Exit with status 3 when the check does not pass (implies -summary)\n"
    "   -baseline FILE  : Accept the findings listed in FILE, an earlier report\n"
    "   -export PATH    : Also write the findings to PATH, as .json, .sarif, .md or .html\n"
    "                     (may be repeated)\n"
    "   -markdown-full  : Write every finding to a .md export, past 65 536 characters\n"
    "   -sarif-base DIR : The folder of the repository that file names are relative to,\n"
    "                     for a .sarif export\n"
    "   -cxx            : Also run the C++ rule set on what zor2describe describes of C++\n"
    "                     (qualifiers, virtual tables, layouts, enumerations, aliases)\n"
    "   -fail-on KIND   : With -cxx, which findings fail: those that break source, binary\n"
    "                     or both (the default)\n"
    "Exit status : 0 done, 1 usage error, 2 an input or output failed,\n"
    "              3 with -fail, the check did not pass\n";

// Takes `value` for `option` when it is one that wants a value.
bool TakeValue(const std::string& option, const std::string& value, CommandLineScan* scan,
               std::optional<std::string>* level_text, RunConfiguration* config) {
  std::string* path = nullptr;
  if (option == "-r") path = &config->reference_path;
  if (option == "-c") path = &config->checked_path;
  if (option == "-o") path = &config->output_path;
  if (path != nullptr) {
    *path = value;
    return true;
  }
  if (option == "-level") {
    *level_text = value;
    return true;
  }
  if (option == "-htm") {
    // An empty path, as an unset shell variable gives, asks for no page.
    if (value.empty()) {
      config->help_page_path.reset();
    } else {
      config->help_page_path = value;
    }
    return true;
  }
  if (option == "-baseline") {
    config->baseline_path = value;
    return true;
  }
  if (option == "-sarif-base") {
    config->sarif_base = value;
    return true;
  }
  if (option == "-fail-on") {
    if (value == "source") {
      config->fail_on = Breaks::kSource;
    } else if (value == "binary") {
      config->fail_on = Breaks::kBinary;
    } else if (value == "both") {
      config->fail_on = Breaks::kBoth;
    } else {
      scan->Fail({"-fail-on ", scan->Shown(value), ": unknown kind (source, binary or both)"});
    }
    return true;
  }
  if (option == "-export") {
    if (!ExportFormatOf(value)) {
      scan->Fail({"-export ", scan->Shown(value),
                  ": unknown format (the path must end in .json, .sarif, .md or .html)"});
    }
    config->export_paths.push_back(value);
    return true;
  }
  return false;
}

// Takes `option` when it is one that wants no value.
bool TakeFlag(const std::string& option, RunConfiguration* config) {
  if (option == "-L") {
    config->settings.only_flagged_files = true;
  } else if (option == "-markdown-full") {
    config->markdown_full = true;
  } else if (option == "-cxx") {
    config->settings.cxx_rules = true;
  } else if (option == "-summary" || option == "-fail") {
    config->summary = true;
    config->fail = config->fail || option == "-fail";
  } else {
    return false;
  }
  return true;
}

void AnnounceRun(const RunConfiguration& config, Log& log) {
  log.Progress() << "## Ref : " << config.reference_path;
  log.Progress() << "## Checked : " << config.checked_path;
  log.Progress() << "## Output : " << config.output_path;
}

void FixLevel(const std::optional<std::string>& level_text, CheckSettings* settings, Log& log) {
  if (!level_text) {
    settings->current_level = 99;
    log.Warning() << "WARNING: takes default level: M4R99";
  } else {
    // A typo must not silently change which deprecations are exempt.
    if (!HoldsReleaseAfterR(level_text->c_str())) {
      log.Warning() << "WARNING: -level \"" << *level_text
                    << "\" holds no release number: takes level 0";
    }
    settings->current_level = ReleaseAfterR(level_text->c_str());
    log.Progress() << "## Level : " << settings->current_level;
  }
  log.Progress();
}

}  // namespace

// The program's texts for the shell: "-h" shows the options above after the
// usage text, which usage errors show alone; items are shown whole, whatever
// bytes they hold.
const ProgramTexts& CheckProgramTexts() {
  static const std::string help = std::string(kUsage) + std::string(kMoreUsage);
  static const ProgramTexts texts{"zor2check", help, kUsage, false, false};
  return texts;
}

std::optional<ExitStatus> ReadCommandLine(int argc, const char* const* argv,
                                          RunConfiguration* config) {
  CommandLineScan scan(CheckProgramTexts(), argc, argv);
  if (!scan.ReadItems()) return ExitStatus::kUsageError;
  config->items = scan.items();
  config->argument_file_path = scan.argument_file();
  std::optional<std::string> level_text;
  if (std::optional<ExitStatus> help =
          scan.Scan([config](const std::string& option) { return TakeFlag(option, config); },
                    [&](const std::string& option, const std::string& value) {
                      return TakeValue(option, value, &scan, &level_text, config);
                    })) {
    return help;
  }
  // The last one first.
  scan.Require({"-o", "-c", "-r"});
  // An output that names an input would destroy it: refused before anything
  // is read or written.
  if (!scan.failed()) {
    if (std::optional<std::string> clash = FindOutputClash(*config)) {
      scan.Fail({*clash});
    }
  }
  if (std::optional<ExitStatus> usage_error = scan.Finish()) return usage_error;

  Log& log = Log::Standard();
  AnnounceRun(*config, log);
  FixLevel(level_text, &config->settings, log);
  return std::nullopt;
}

}  // namespace zor2

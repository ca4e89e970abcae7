/*
 * Gives the programs a shared start and a shared command-line scan. StartProgram sets how signals
 * and temporary files are handled. CommandLineScan is then used in this order: ReadItems, Scan,
 * optionally Require, then Finish. Each failure is logged when it occurs and only marked in
 * failed_, so all errors are reported before Finish prints the usage once.
 */
#include "platform/tools/program_shell.h"

#include <csignal>
#include <cstring>

#include "platform/tools/argument_file.h"
#include "platform/tools/file_output.h"
#include "platform/tools/log.h"
#include "platform/tools/printable_path.h"
#include "platform/tools/version.h"

namespace zor2 {

void StartProgram(const ProgramTexts& texts) {
  // A log stream whose reader has gone (a closed pipe) fails its writes
  // instead of ending the process: the outputs are still written.
  std::signal(SIGPIPE, SIG_IGN);
  NameTemporaryFilesAfter(texts.name);
  RemoveTemporaryFilesOnInterrupt();
}

CommandLineScan::CommandLineScan(const ProgramTexts& texts, int argc, const char* const* argv)
    : texts_(texts), argc_(argc), argv_(argv) {
  // Falls back to the tool's own name when argv has no program name.
  program_ = Shown(argc > 0 && argv[0] != nullptr ? std::string_view(argv[0]) : texts.name);
}

bool CommandLineScan::ReadItems() {
  // An argument file is read only for the exact form "program = file". If the file holds no items,
  // the command line itself is used, and its "=" then fails Scan as a stray word.
  if (argc_ == 3 && std::strcmp(argv_[1], "=") == 0) {
    std::string reason;
    if (!ReadArgumentFile(argv_[2], &items_, &reason)) {
      LogLine line = Log::Standard().Warning();
      line << OwnText{program_} << ": unable to read file " << argv_[2];
      if (texts_.tell_argument_file_reason) line << ": " << reason;
      return false;
    }
    // The argument file is remembered only when it supplied the items.
    if (!items_.empty()) argument_file_ = argv_[2];
  }
  if (items_.empty()) {
    for (int i = 1; i < argc_; ++i) items_.push_back(argv_[i]);
  }
  return true;
}

std::optional<ExitStatus> CommandLineScan::Scan(const FlagTaker& take_flag,
                                                const ValueTaker& take_value) {
  for (size_t i = 0; i < items_.size(); ++i) {
    const std::string& item = items_[i];
    // A stray word makes the rest of the line meaningless: stop at once.
    if (item.empty() || item[0] != '-') {
      Fail({"unexpected token [", Shown(item), "]"});
      break;
    }
    // Help and version end the scan at once with kDone, even if earlier items already failed.
    if (item == "-h" || item == "--help") {
      Log::Standard().Progress() << OwnText{texts_.help};
      return ExitStatus::kDone;
    }
    if (item == "--version") {
      Log::Standard().Progress() << OwnText{texts_.name} << " " << OwnText{kVersion};
      return ExitStatus::kDone;
    }
    // Flags are tried before value options. Only value options are recorded in given_, so Given
    // and Require see nothing else.
    if (take_flag(item)) continue;
    // A value option given as the last item has no value to take and falls through to the "missing
    // arguments" failure.
    if (i + 1 < items_.size() && take_value(item, items_[i + 1])) {
      given_.push_back(item);
      ++i;
      continue;
    }
    Fail({"Unknown option or missing arguments ", Shown(item)});
  }
  return std::nullopt;
}

bool CommandLineScan::Given(std::string_view option) const {
  for (const std::string& given : given_) {
    if (given == option) return true;
  }
  return false;
}

void CommandLineScan::Require(std::initializer_list<std::string_view> required) {
  for (std::string_view option : required) {
    if (!Given(option)) Fail({"Option ", option, " missing"});
  }
}

// Logging here and only setting failed_ lets Scan and Require go on, so every failure is reported.
void CommandLineScan::Fail(std::initializer_list<std::string_view> pieces) {
  LogLine line = Log::Standard().Warning();
  line << OwnText{program_} << ": ";
  for (std::string_view piece : pieces) line << OwnText{piece};
  failed_ = true;
}

std::string CommandLineScan::Shown(std::string_view item) const {
  return texts_.escape_items ? PrintablePath(item) : std::string(item);
}

// Prints the usage once, after all failures, and only if there was at least one.
std::optional<ExitStatus> CommandLineScan::Finish() {
  if (!failed_) return std::nullopt;
  Log::Standard().Warning() << OwnText{texts_.usage};
  return ExitStatus::kUsageError;
}

}  // namespace zor2

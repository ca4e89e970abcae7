#pragma once

#include <string>

namespace zor2 {

// The HTML page that explains every message type that a run shows (those of
// the C++ rule set with `cxx_rules`), in the table's order: an anchor named
// after its code, its full name and its help text as live HTML.
std::string HelpPageText(bool cxx_rules);

}  // namespace zor2

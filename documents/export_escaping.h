#pragma once

#include <string>
#include <string_view>

// The escaping that every export needs for the text of the documents.

namespace zor2 {

// Appends `text` with every byte sequence that is not UTF-8 (a stray byte, an
// overlong form, a surrogate, a code point beyond U+10FFFF) replaced by U+FFFD,
// since the readers of every export reject or garble such bytes.
void AppendValidUtf8(std::string_view text, std::string* out);

// Appends `text` as a JSON string, quotes included.
void AppendJsonString(std::string_view text, std::string* out);

// Appends `text` escaped for HTML text and quoted attribute values.
void AppendHtmlEscaped(std::string_view text, std::string* out);

// A message type's help text, which is HTML, as plain text: "<BR>" and the
// "<PRE>" block become line breaks, the rest stays as written.
std::string HelpAsText(std::string_view help);

}  // namespace zor2

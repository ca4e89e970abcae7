/*
 * Escapes document text for the exports. AppendValidUtf8, AppendJsonString and AppendHtmlEscaped
 * each pass AppendEscapedUtf8 a test for which ASCII characters need escaping and a callback that
 * writes their escape, so invalid UTF-8 is replaced the same way in every format. HelpAsText turns
 * help-text markup into plain text, which callers then escape.
 */
#include "documents/export_escaping.h"

#include <utility>

#include "platform/xml/xml_characters.h"

namespace zor2 {

namespace {

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

// Appends `text` to `out`: runs of ASCII characters for which `special` is
// false as they are, each ASCII character for which it is true through
// `escape(c)`, every other valid UTF-8 sequence as it is and U+FFFD for each
// byte that starts none. Runs are copied whole: escaping is on the way of
// every export and most text needs none.
template <typename Special, typename Escape>
void AppendEscapedUtf8(std::string_view text, std::string* out, Special special, Escape escape) {
  // `run` marks where the bytes not yet copied start. Plain ASCII only advances `i`, and the run
  // is flushed before anything that is escaped or decoded. For "a<b" in HTML, "a" is flushed at
  // '<', "&lt;" is written, `run` moves to 2, and the final append copies "b".
  size_t run = 0;
  char32_t code_point;
  for (size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x80 && !special(text[i])) {
      ++i;
      continue;
    }
    out->append(text.substr(run, i - run));
    if (byte < 0x80) {
      escape(text[i]);
      ++i;
    } else if (const size_t length = xml::DecodeUtf8(text.substr(i), &code_point); length == 0) {
      out->append(kReplacementCharacter);
      ++i;
    } else {
      out->append(text.substr(i, length));
      i += length;
    }
    run = i;
  }
  out->append(text.substr(run));
}

}  // namespace

void AppendValidUtf8(std::string_view text, std::string* out) {
  // Nothing is special here, so only invalid UTF-8 is changed.
  AppendEscapedUtf8(
      text, out, [](char) { return false; }, [](char) {});
}

void AppendJsonString(std::string_view text, std::string* out) {
  static constexpr char kHex[] = "0123456789abcdef";
  out->push_back('"');
  AppendEscapedUtf8(
      text, out,
      [](char c) { return c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20; },
      [out](char c) {
        switch (c) {
          case '"':
            out->append("\\\"");
            break;
          case '\\':
            out->append("\\\\");
            break;
          case '\n':
            out->append("\\n");
            break;
          case '\r':
            out->append("\\r");
            break;
          case '\t':
            out->append("\\t");
            break;
          default:
            out->append("\\u00");
            out->push_back(kHex[(c >> 4) & 0xF]);
            out->push_back(kHex[c & 0xF]);
        }
      });
  out->push_back('"');
}

void AppendHtmlEscaped(std::string_view text, std::string* out) {
  AppendEscapedUtf8(
      text, out, [](char c) { return c == '&' || c == '<' || c == '>' || c == '"' || c == '\''; },
      [out](char c) {
        switch (c) {
          case '&':
            out->append("&amp;");
            break;
          case '<':
            out->append("&lt;");
            break;
          case '>':
            out->append("&gt;");
            break;
          case '"':
            out->append("&quot;");
            break;
          // The special test lets through only five characters, so this case is the apostrophe.
          default:
            out->append("&#39;");
        }
      });
}

std::string HelpAsText(std::string_view help) {
  static constexpr std::pair<std::string_view, std::string_view> kTags[] = {
      {"<BR>", "\n"}, {"<PRE>", "\n"}, {"</PRE>", ""}};
  std::string text;
  for (size_t i = 0; i < help.size();) {
    bool replaced = false;
    // Tags match case-sensitively and the first match wins; other bytes are copied one by one, so
    // "a<BR>b" becomes "a\nb".
    for (const auto& [tag, replacement] : kTags) {
      if (help.substr(i, tag.size()) == tag) {
        text.append(replacement);
        i += tag.size();
        replaced = true;
        break;
      }
    }
    if (!replaced) text.push_back(help[i++]);
  }
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
  return text;
}

}  // namespace zor2

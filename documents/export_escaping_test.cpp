/*
 * Checks that AppendValidUtf8 keeps well-formed characters and replaces each byte of a bad
 * sequence on its own, and that HelpAsText turns one message type's help markup into line breaks.
 */
#include "documents/export_escaping.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/message_types.h"

namespace zor2 {
namespace {

std::string ValidUtf8(std::string_view text) {
  std::string out;
  AppendValidUtf8(text, &out);
  return out;
}

TEST(ValidUtf8Test, KeepsUtf8AndReplacesEveryOtherByte) {
  const std::string replacement = "\xEF\xBF\xBD";
  // Two-, three- and four-byte characters and the highest code point stay.
  EXPECT_EQ(ValidUtf8("Gr\xC3\xB6\xC3\x9F"
                      "e \xE2\x82\xAC \xF0\x9F\x98\x80 \xF4\x8F\xBF\xBF"),
            "Gr\xC3\xB6\xC3\x9F"
            "e \xE2\x82\xAC \xF0\x9F\x98\x80 \xF4\x8F\xBF\xBF");
  // Each expected output holds one replacement per byte of the bad sequence, since a failed decode
  // skips a single byte and the bytes after it then fail in turn.
  const std::pair<std::string, std::string> rejected[] = {
      {"a\x80z", "a" + replacement + "z"},                        // stray continuation byte
      {"\xC0\xAF", replacement + replacement},                    // overlong "/"
      {"\xE0\x80\xAF", replacement + replacement + replacement},  // overlong, three bytes
      {"\xED\xA0\x80", replacement + replacement + replacement},  // a surrogate
      {"\xF4\x90\x80\x80", replacement + replacement + replacement + replacement},  // > U+10FFFF
      {"\xFF\xFE", replacement + replacement},
      {"end \xE2\x82", "end " + replacement + replacement},  // cut short at the end
  };
  for (const auto& [input, expected] : rejected) {
    EXPECT_EQ(ValidUtf8(input), expected) << input;
  }
}

TEST(HelpAsTextTest, TurnsTheHelpMarkupIntoLineBreaks) {
  // The expected text ends without a line break or a space, because HelpAsText trims them at the
  // end.
  EXPECT_EQ(HelpAsText(MessageTypeOf(MessageCode::kUHC).help),
            "@ZOR2Usage has either disappeared or changed in a wrong way.\nThe following changes "
            "are only allowed :\n\n     U1 -> U2 \n     U3 -> U4 \n     U3 -> U5");
}

}  // namespace
}  // namespace zor2

/*
 * Tests the Markdown export's escaping helpers and its layout. MarkdownText escapes markup and
 * breaks up text that would become a link. MarkdownCode wraps values in code spans whose fences
 * are longer than any backtick run inside. ExportMarkdown groups findings under framework and file
 * headings in the order they are first seen, with the reference and checked values side by side.
 */
#include "outputs/export_markdown.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zor2 {
namespace {

TEST(MarkdownTextTest, EscapesMarkupAndKeepsLineBreaksInsideACell) {
  EXPECT_EQ(MarkdownText("a|b *c* _d_ [e](f) <g> `h` #1 @me $x$ ~i~ &amp; \\"),
            "a\\|b \\*c\\* \\_d\\_ \\[e\\](f) \\<g\\> \\`h\\` \\#1 \\@me \\$x\\$ \\~i\\~ "
            "\\&amp; \\\\");
  // A CRLF pair and a lone CR each give one <br>, so a value stays inside its table cell.
  EXPECT_EQ(MarkdownText("one\r\ntwo\rthree"), "one<br>two<br>three");
}

// Hosting services turn URLs, "www." names and e-mail addresses into links,
// the last whatever their escapes: each is broken up where it would start.
TEST(MarkdownTextTest, BreaksUpWhatWouldBecomeALink) {
  EXPECT_EQ(MarkdownText("https://a.example www.b.com WWW.c.com wwwx.d FAILED: 1"),
            "https\\://a.example www\\.b.com WWW\\.c.com wwwx.d FAILED: 1");
  // An at sign inside an address also gets an empty HTML comment before it, because escaping alone
  // would not stop the link; a lone handle is only escaped.
  EXPECT_EQ(MarkdownText("me@x.com @team"), "me<!-- -->\\@x.com \\@team");
}

TEST(MarkdownCodeTest, FencesLongerThanAnyBacktickRunAndEscapesPipes) {
  // Inside a code span, only pipes are escaped; ampersands and other markup are left as they are.
  EXPECT_EQ(MarkdownCode("const String& s"), "`const String& s`");
  EXPECT_EQ(MarkdownCode("a | b"), "`a \\| b`");
  // The value holds a run of two backticks, so the fence takes three.
  EXPECT_EQ(MarkdownCode("x ``y`` z"), "```x ``y`` z```");
  // A backtick at either end would join the fence without the blanks.
  EXPECT_EQ(MarkdownCode("`q`"), "`` `q` ``");
  // Each line becomes its own span, joined by <br>, since a span cannot hold a line break inside a
  // cell.
  EXPECT_EQ(MarkdownCode("void Run(long a)\nvoid Run(short a)"),
            "`void Run(long a)`<br>`void Run(short a)`");
  // An empty value gives empty text, not an empty span.
  EXPECT_EQ(MarkdownCode(""), "");
  // A lone carriage return ends a line as a line feed does.
  EXPECT_EQ(MarkdownCode("a\r[x](y)\r\nb"), "`a`<br>`[x](y)`<br>`b`");
  // A span would show blanks as nothing.
  EXPECT_EQ(MarkdownCode("  \t\r\n"), "*blank: 2 spaces, 1 tab, 1 line break*");
}

Finding At(std::string framework, std::string file, MessageCode code, std::string reference,
           std::string checked) {
  // Positional fields follow Finding's declaration; only the framework, file, code and the two
  // values vary, and the report element is null.
  return {code, std::move(framework), "Public",           std::move(file), "K", "",      "",
          "",   std::move(reference), std::move(checked), false,           "",  nullptr, ""};
}

TEST(ExportMarkdownTest, GroupsFindingsByFrameworkAndFileWithValuesSideBySide) {
  std::vector<Finding> findings = {
      At("Geo", "Point.h", MessageCode::kMRTHC, "double", "float"),
      At("Doc", "Doc.h", MessageCode::kADVHC, "", "1"),
      At("Geo", "Point.h", MessageCode::kPMHC, "P", "R"),
  };
  findings[1].accepted = true;
  // The reason holds a pipe and a "#", which must come out escaped in the status cell.
  findings[1].reason = std::string("agreed | see #4");
  RunSummary summary;
  const std::string markdown = ExportMarkdown({}, summary, findings);

  const size_t geo = markdown.find("#### Framework Geo\n");
  const size_t point = markdown.find("##### Public: Point.h\n");
  const size_t mrthc = markdown.find("| `MRTHC` | `K` |  | `double` | `float` | new |\n");
  const size_t pmhc = markdown.find("| `PMHC` | `K` |  | `P` | `R` | new |\n");
  const size_t doc = markdown.find("#### Framework Doc\n");
  // An empty reference value is shown as *none*, and an accepted finding's status carries its
  // reason.
  const size_t advhc =
      markdown.find("| `ADVHC` | `K` |  | *none* | `1` | accepted: agreed \\| see \\#4 |\n");
  ASSERT_NE(geo, std::string::npos);
  ASSERT_NE(point, std::string::npos);
  ASSERT_NE(mrthc, std::string::npos);
  ASSERT_NE(pmhc, std::string::npos);
  ASSERT_NE(doc, std::string::npos);
  ASSERT_NE(advhc, std::string::npos);
  EXPECT_LT(geo, point);
  EXPECT_LT(point, mrthc);
  EXPECT_LT(mrthc, pmhc);
  EXPECT_LT(pmhc, doc);
  EXPECT_LT(doc, advhc);
  // Each framework gets one heading, even though its findings were not adjacent in the input.
  EXPECT_EQ(markdown.find("#### Framework Geo", geo + 1), std::string::npos);
}

}  // namespace
}  // namespace zor2

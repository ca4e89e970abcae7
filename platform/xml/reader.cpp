#include "platform/xml/reader.h"

#include <strings.h>
#include <unistd.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/tools/file_descriptor.h"
#include "platform/tools/file_input.h"
#include "platform/xml/text_encoding.h"
#include "platform/xml/xml_characters.h"

namespace zor2::xml {
namespace {

enum CharacterClass : unsigned char {
  kSpace = 1,
  kNameStart = 2,
  kNameChar = 4,
  kAsciiNameChar = 8,
};

// XML names, with "@" allowed anywhere; every byte of a multi-byte UTF-8
// character counts as a name character, but for kAsciiNameChar.
constexpr std::array<unsigned char, 256> kClasses = [] {
  std::array<unsigned char, 256> classes{};
  for (int c = 0; c < 256; ++c) {
    bool ascii_start =
        (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ':' || c == '@';
    bool ascii_name = ascii_start || (c >= '0' && c <= '9') || c == '-' || c == '.';
    bool space = c == ' ' || c == '\t' || c == '\n' || c == '\r';
    classes[c] = (space ? kSpace : 0) | (ascii_start || c >= 0x80 ? kNameStart : 0) |
                 (ascii_name || c >= 0x80 ? kNameChar : 0) | (ascii_name ? kAsciiNameChar : 0);
  }
  return classes;
}();

inline bool Is(char c, CharacterClass kind) {
  return (kClasses[static_cast<unsigned char>(c)] & kind) != 0;
}

inline const char* SkipSpace(const char* p) {
  while (Is(*p, kSpace)) ++p;
  return p;
}

inline const char* SkipName(const char* p) {
  while (Is(*p, kNameChar)) ++p;
  return p;
}

// The scan of an attribute value. It stops at the closing quote, at "<" (not
// allowed in a value), at a zero byte (the end sentinel, or a zero in the
// text), and at what must be examined before the value may reach a report: a
// reference, a control character (tab, line feed and carriage return pass on
// examination) and the first byte of a non-ASCII character. On its way it
// notes whether the value holds one of the trigger bytes of a preparation, so
// that most values need no second look. Sixteen bytes are tested at a time
// where the machine has the instructions for it.
class ValueScan {
 public:
  // `triggers`: at most three ASCII bytes.
  explicit ValueScan(std::string_view triggers) {
    for (char c : triggers) triggers_[static_cast<unsigned char>(c)] = true;
#if defined(__SSE2__)
    // Unused places look for "<", which always stops the scan first.
    for (size_t i = 0; i < 3; ++i) {
      trigger_bytes_[i] = _mm_set1_epi8(i < triggers.size() ? triggers[i] : '<');
    }
#endif
  }

  bool IsTrigger(char c) const {
    return triggers_[static_cast<unsigned char>(c)];
  }

  // The first stop at or after `p` in a value quoted with kQuote; sets
  // `triggered` when a trigger byte stands before it.
  // REQUIRES: the text ends with a zero byte, followed by kScanPadding bytes.
  template <char kQuote>
  const char* Next(const char* p, bool& triggered) const {
#if defined(__SSE2__)
    const __m128i quote = _mm_set1_epi8(kQuote);
    const __m128i less_than = _mm_set1_epi8('<');
    const __m128i ampersand = _mm_set1_epi8('&');
    const __m128i space = _mm_set1_epi8(0x20);
    for (;; p += 16) {
      const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
      // As signed bytes, the control characters and the bytes from 0x80 on
      // are all below a space.
      const __m128i stops = _mm_or_si128(
          _mm_or_si128(_mm_cmpeq_epi8(bytes, quote), _mm_cmpeq_epi8(bytes, less_than)),
          _mm_or_si128(_mm_cmpeq_epi8(bytes, ampersand), _mm_cmplt_epi8(bytes, space)));
      const __m128i found = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, trigger_bytes_[0]),
                                                      _mm_cmpeq_epi8(bytes, trigger_bytes_[1])),
                                         _mm_cmpeq_epi8(bytes, trigger_bytes_[2]));
      const unsigned stop_mask = static_cast<unsigned>(_mm_movemask_epi8(stops));
      const unsigned found_mask = static_cast<unsigned>(_mm_movemask_epi8(found));
      if (stop_mask != 0) {
        const unsigned at = static_cast<unsigned>(__builtin_ctz(stop_mask));
        if ((found_mask & ((1u << at) - 1)) != 0) triggered = true;
        return p + at;
      }
      if (found_mask != 0) triggered = true;
    }
#else
    for (;; ++p) {
      const unsigned char c = static_cast<unsigned char>(*p);
      if (c == kQuote || c == '<' || c == '&' || c < 0x20 || c >= 0x80) return p;
      if (triggers_[c]) triggered = true;
    }
#endif
  }

 private:
  std::array<bool, 256> triggers_{};
#if defined(__SSE2__)
  __m128i trigger_bytes_[3];
#endif
};

bool HasPrefix(const char* p, const char* end, std::string_view prefix) {
  return static_cast<size_t>(end - p) >= prefix.size() &&
         std::memcmp(p, prefix.data(), prefix.size()) == 0;
}

const char* Find(const char* from, const char* end, std::string_view text) {
  return static_cast<const char*>(memmem(from, end - from, text.data(), text.size()));
}

int DigitValue(char c, int base) {
  if (c >= '0' && c <= '9') return c - '0';
  if (base == 16 && c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (base == 16 && c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Up to this many attributes, an element's names are compared pairwise; past
// it a hash set keeps the duplicate check linear.
constexpr size_t kPairwiseLimit = 16;

}  // namespace

// The NameTable numbers of the names a parser meets, so that each name costs
// a look-up in a small table of its own rather than a search of the NameTable
// under its lock. A name is keyed by its length and bytes (names with numbers
// are never longer than 16 bytes). The table only grows, to kMaxEntries
// names; a name met after that is written out, as is any name without a
// number: each name always gets the same answer, which the check for
// duplicate attributes needs.
class NameNumbers {
 public:
  // The number of the name of `length` bytes at `name`, or 0 when it is to
  // be written out.
  // REQUIRES: 16 bytes are readable from `name` on (the text's padding).
  unsigned char Find(const char* name, size_t length) {
    static_assert(NameTable::kLongestName <= 16);
    if (length > NameTable::kLongestName) return 0;
    uint64_t low;
    uint64_t high;
    std::memcpy(&low, name, sizeof low);
    std::memcpy(&high, name + 8, sizeof high);
    // Only the name's own bytes count (a name is never empty).
    low &= FirstBytes(std::min<size_t>(length, 8));
    high = length > 8 ? high & FirstBytes(length - 8) : 0;
    uint64_t hash = (low ^ (high * 0x9E3779B97F4A7C15u) ^ length) * 0xC2B2AE3D27D4EB4Fu;
    for (size_t i = hash >> (64 - kEntryBits);; i = (i + 1) % kEntries) {
      const Entry& entry = entries_[i];
      if (entry.length == length && entry.low == low && entry.high == high) return entry.number;
      if (entry.length == 0) return Learn(i, name, length, low, high);
    }
  }

 private:
  static constexpr int kEntryBits = 8;
  static constexpr size_t kEntries = size_t{1} << kEntryBits;
  static constexpr size_t kMaxEntries = kEntries * 3 / 4;
  struct Entry {
    uint64_t low = 0;
    uint64_t high = 0;
    size_t length = 0;  // 0: an empty entry, since names are never empty
    unsigned char number = 0;
  };

  // A mask of the first `count` (1 to 8) bytes of a word as they stand in
  // memory.
  static uint64_t FirstBytes(size_t count) {
    if constexpr (std::endian::native == std::endian::little) {
      return ~uint64_t{0} >> (64 - 8 * count);
    } else {
      return ~uint64_t{0} << (64 - 8 * count);
    }
  }

  // A name not met before, whose place would be the empty entry `i`.
  [[gnu::noinline]] unsigned char Learn(size_t i, const char* name, size_t length, uint64_t low,
                                        uint64_t high) {
    if (used_ == kMaxEntries) return 0;
    ++used_;
    entries_[i] = {low, high, length, NameTable::Intern(std::string_view(name, length))};
    return entries_[i].number;
  }

  std::array<Entry, kEntries> entries_;
  size_t used_ = 0;
};

// One pass over a document's text, in one window or in several read one after
// the other. The text is only read: what the document keeps is written to its
// stores as the parser goes, each start tag as a compact block (see
// document_storage.h) with its values prepared, so that a fault is located in
// the text as it was read.
class Parser {
 public:
  // Parses the whole of `text` into a new document.
  static bool Read(TextBuffer text, const ReadPreparation& preparation,
                   std::unique_ptr<Document>* document, ReadError* err) {
    size_t start = 0;
    if (!ConvertToUtf8(&text, &start, err)) return false;
    auto parsed = std::make_unique<Document>(Document::ReaderKey(), text.size);
    Parser parser(*parsed, preparation);
    const char* const data = text.data();
    if (!parser.ParseWindow(data + start, data + text.size, false)) {
      parser.Locate(data + start, err);
      return false;
    }
    parser.Finish();
    *document = std::move(parsed);
    return true;
  }

  // Reads the regular file `file`, of about `size` bytes, window after window
  // through this thread's buffer. False when the file must be read whole
  // instead: its encoding is not UTF-8, or it is not well-formed (the whole
  // text is needed to say where), or it could not be read (`err` then says
  // why).
  static bool ReadWindows(int file, size_t size, const ReadPreparation& preparation,
                          std::unique_ptr<Document>* document, ReadError* err);

 private:
  Parser(Document& document, const ReadPreparation& preparation)
      : document_(document),
        preparation_(preparation),
        scan_(preparation.rewrite != nullptr ? preparation.triggers : std::string_view()),
        every_value_(preparation.rewrite != nullptr && preparation.triggers.empty()) {
    if (preparation.originals != nullptr) preparation.originals->Clear();
  }

  // Parses [begin, end) (*end is zero, followed by kScanPadding bytes);
  // `more` tells whether text follows the window, which must then end just
  // before a "<", so that parsing stops there between two pieces of markup.
  // False with the fault set.
  bool ParseWindow(const char* begin, const char* end, bool more);
  // Sets `err` from the fault, in the text that starts at `begin`.
  void Locate(const char* begin, ReadError* err) {
    err->reason = std::move(reason_);
    LocateInText(begin, fault_, &err->line, &err->column);
  }
  void Finish() {
    if (preparation_.originals != nullptr) preparation_.originals->Seal();
#ifndef NDEBUG
    // A broken document would mislead every rule silently: debug builds stop
    // at once instead.
    std::string broken;
    if (!document_.Validate(&broken)) {
      std::fprintf(stderr, "zor2: the reader built a broken document: %s\n", broken.c_str());
      std::abort();
    }
#endif
  }

  bool ParseMarkup(const char* lt);
  bool ParseStartTag(const char* lt);
  void FinishBlock(size_t element);
  bool ParseAttribute();
  void WriteValue(std::string_view value, bool triggered);
  template <char kQuote>
  const char* ScanCheckedValue(const char* value, bool& triggered);
  bool CheckValueStop(const char*& p, bool& triggered);
  bool CheckReference(const char* amp);
  const char* ScanName(const char* p);
  bool SkipNonAscii(const char*& p);
  unsigned char WriteName(const char* name, size_t length);
  bool RememberAttributeName(std::string_view name, unsigned char number);
  bool RememberWrittenName(std::string_view name);
  bool ParseEndTag(const char* lt);
  bool ParseDeclaration(const char* lt);
  bool SkipDoctype(const char* lt);
  const char* SkipInternalSubset(const char* p);
  const char* SkipQuoted(const char* p);
  bool ParseProcessingInstruction(const char* lt);

  bool Fail(const char* at, std::string reason) {
    fault_ = at;
    reason_ = std::move(reason);
    return false;
  }
  // A fault at `at`, which may be the end of the text.
  bool Expected(const char* at, const std::string& what) {
    return Fail(at, (at == end_ ? "unexpected end of document, expected " : "expected ") + what);
  }

  Document& document_;
  const ReadPreparation& preparation_;
  const ValueScan scan_;
  const bool every_value_;  // a rewrite without triggers sees every value
  const char* begin_ = nullptr;
  const char* end_ = nullptr;  // *end_ is the zero sentinel
  bool first_window_ = true;
  const char* p_ = nullptr;
  // An element whose end tag is to come, by its index (elements move as the
  // store grows).
  static constexpr size_t kNone = static_cast<size_t>(-1);
  struct Open {
    size_t element;
    size_t last_child;  // kNone before the first child
  };
  std::vector<Open> open_;
  bool root_seen_ = false;
  bool root_closed_ = false;
  bool doctype_seen_ = false;
  NameNumbers name_numbers_;
  // The attribute names of the start tag being read: the numbered ones as a
  // set of numbers, the others as they are written.
  uint64_t attribute_numbers_[4] = {};
  std::vector<std::string_view> attribute_names_;
  std::unordered_set<std::string_view> attribute_set_;
  bool attribute_set_used_ = false;
  const char* fault_ = nullptr;
  std::string reason_;
  std::string rewritten_;
  struct Kept {
    size_t offset;  // of the value in its block
    std::string original;
  };
  std::vector<Kept> kept_;  // the originals of the block being written
};

bool Parser::ParseWindow(const char* begin, const char* end, bool more) {
  begin_ = begin;
  end_ = end;
  p_ = begin_;
  for (;;) {
    const char* p = SkipSpace(p_);
    const char* lt = p;
    if (*p != '<') {
      if (p == end_ && more) break;
      if (open_.empty()) {
        if (p == end_) break;
        return Fail(p,
                    root_closed_ ? "text after the root element" : "text before the root element");
      }
      // Text content is skipped, not examined.
      lt = static_cast<const char*>(std::memchr(p, '<', end_ - p));
      if (lt == nullptr) break;
    }
    if (!ParseMarkup(lt)) return false;
  }
  first_window_ = false;
  if (!more) {
    if (!open_.empty()) {
      return Fail(end_, "unexpected end of document, element <" +
                            std::string(document_.elements_[open_.back().element].tag()) +
                            "> is not closed");
    }
    if (!root_seen_) return Fail(end_, begin_ == end_ ? "empty document" : "no root element");
  }
  return true;
}

bool Parser::ParseMarkup(const char* lt) {
  switch (lt[1]) {
    case '/':
      return ParseEndTag(lt);
    case '!':
      return ParseDeclaration(lt);
    case '?':
      return ParseProcessingInstruction(lt);
    default:
      return ParseStartTag(lt);
  }
}

bool Parser::ParseStartTag(const char* lt) {
  if (root_closed_) return Fail(lt, "more than one root element");
  const char* name = lt + 1;
  if (!Is(*name, kNameStart)) return Expected(name, "an element name after '<'");
  const char* name_end = ScanName(name);
  if (name_end == nullptr) return false;
  ElementStore& elements = document_.elements_;
  const size_t element = elements.Add();
  if (!root_seen_) {
    root_seen_ = true;
  } else {
    Open& parent = open_.back();
    if (parent.last_child != kNone) {
      elements[parent.last_child].links_ |= static_cast<uint32_t>(element - parent.last_child) << 1;
    } else {
      elements[parent.element].links_ |= 1;  // its first child follows it
    }
    parent.last_child = element;
  }
  BlockStore& blocks = document_.blocks_;
  blocks.Begin();
  WriteName(name, name_end - name);
  kept_.clear();

  std::fill(std::begin(attribute_numbers_), std::end(attribute_numbers_), 0);
  attribute_names_.clear();
  if (attribute_set_used_) {
    attribute_set_ = {};  // a fresh set: clearing a large one costs its buckets
    attribute_set_used_ = false;
  }
  p_ = name_end;
  for (;;) {
    const char* space = p_;
    p_ = SkipSpace(p_);
    if (*p_ == '>') {
      ++p_;
      FinishBlock(element);
      open_.push_back({element, kNone});
      return true;
    }
    if (*p_ == '/') {
      if (p_[1] != '>') return Expected(p_ + 1, "'>' after '/'");
      p_ += 2;
      FinishBlock(element);
      if (open_.empty()) root_closed_ = true;
      return true;
    }
    if (!Is(*p_, kNameStart)) {
      return Expected(
          p_, "an attribute name, '>' or '/>' in start tag <" + std::string(name, name_end) + ">");
    }
    if (p_ == space) return Fail(p_, "white space expected before an attribute name");
    if (!ParseAttribute()) return false;
  }
}

// Ends the block of `element`, which now stands where it stays.
void Parser::FinishBlock(size_t element) {
  BlockStore& blocks = document_.blocks_;
  blocks.Append(static_cast<char>(kBlockEnd));
  const char* block = blocks.block();
  document_.elements_[element].set_block(block);
  for (const Kept& k : kept_) preparation_.originals->Add(block + k.offset, k.original);
}

bool Parser::ParseAttribute() {
  const char* name = p_;
  const char* name_end = ScanName(name);
  if (name_end == nullptr) return false;
  const std::string_view name_text(name, name_end - name);
  const char* p = SkipSpace(name_end);
  if (*p != '=') return Expected(p, "'=' after attribute name \"" + std::string(name_text) + "\"");
  p = SkipSpace(p + 1);
  const char quote = *p;
  if (quote != '"' && quote != '\'') return Expected(p, "a quoted attribute value");
  const char* value = p + 1;
  bool triggered = every_value_;
  const char* close = quote == '"' ? ScanCheckedValue<'"'>(value, triggered)
                                   : ScanCheckedValue<'\''>(value, triggered);
  if (close == nullptr) return false;
  const unsigned char number = WriteName(name, name_text.size());
  if (!RememberAttributeName(name_text, number)) {
    return Fail(name, "duplicate attribute \"" + std::string(name_text) + "\"");
  }
  WriteValue(std::string_view(value, close - value), triggered);
  p_ = close + 1;
  return true;
}

// Writes `value` into the current block, prepared when it holds a trigger.
void Parser::WriteValue(std::string_view value, bool triggered) {
  BlockStore& blocks = document_.blocks_;
  if (triggered) {
    rewritten_.clear();
    if (preparation_.rewrite(value, &rewritten_)) {
      OriginalValues* originals = preparation_.originals;
      if (originals != nullptr && originals->WorthKeeping(value)) {
        kept_.push_back({blocks.block_size(), std::string(value)});
      }
      blocks.AppendString(std::string_view(rewritten_.c_str()));  // up to its first zero byte
      return;
    }
  }
  blocks.AppendString(value);
}

// Returns the closing quote of the value that starts at `value`, or null
// with the fault set; sets `triggered` when the value holds a trigger byte.
template <char kQuote>
inline const char* Parser::ScanCheckedValue(const char* value, bool& triggered) {
  const char* p = scan_.Next<kQuote>(value, triggered);
  while (*p != kQuote) [[unlikely]] {
      if (!CheckValueStop(p, triggered)) return nullptr;
      p = scan_.Next<kQuote>(p, triggered);
    }
  return p;
}

// At a stop of the value scan other than the closing quote: fails, or moves
// `p` past what it examined.
bool Parser::CheckValueStop(const char*& p, bool& triggered) {
  const unsigned char c = static_cast<unsigned char>(*p);
  if (c == '<') return Fail(p, "'<' is not allowed in an attribute value");
  if (c == 0) return Expected(p, "the closing quote of the attribute value");
  if (scan_.IsTrigger(*p)) triggered = true;
  if (c == '&') return CheckReference(p++);
  if (c == '\t' || c == '\n' || c == '\r') {
    ++p;
    return true;
  }
  if (c < 0x20) return Fail(p, "character " + CodePointName(c) + " is not allowed in XML");
  return SkipNonAscii(p);
}

// A character reference to a character that XML does not allow is a fault;
// anything else after "&" is left to the decoding of values, as written.
bool Parser::CheckReference(const char* amp) {
  if (amp[1] != '#') return true;
  const char* p = amp + 2;
  int base = 10;
  if (*p == 'x') {
    base = 16;
    ++p;
  }
  const char* digits = p;
  char32_t code_point = 0;
  bool too_large = false;
  for (int digit; (digit = DigitValue(*p, base)) >= 0; ++p) {
    // Past the Unicode range the value is only marked, so it cannot overflow.
    if (!too_large) code_point = code_point * base + digit;
    if (code_point > 0x10FFFF) too_large = true;
  }
  if (p == digits || *p != ';') return true;
  if (too_large) return Fail(amp, "character reference beyond U+10FFFF is not allowed in XML");
  if (IsXmlCharacter(code_point)) return true;
  return Fail(amp,
              "character reference to " + CodePointName(code_point) + " is not allowed in XML");
}

// Returns the end of the name that starts at `p` (whose first character was
// checked), or null with the fault set when a non-ASCII character of it is
// not well-formed UTF-8 or not allowed in XML.
const char* Parser::ScanName(const char* p) {
  for (;;) {
    while (Is(*p, kAsciiNameChar)) ++p;
    if (static_cast<unsigned char>(*p) < 0x80) return p;
    if (!SkipNonAscii(p)) return nullptr;
  }
}

// Moves `p` past the non-ASCII character there, or fails.
bool Parser::SkipNonAscii(const char*& p) {
  char32_t code_point;
  const size_t length = DecodeUtf8(std::string_view(p, end_ - p), &code_point);
  if (length == 0) return Fail(p, "invalid UTF-8 byte sequence");
  if (!IsXmlCharacter(code_point)) {
    return Fail(p, "character " + CodePointName(code_point) + " is not allowed in XML");
  }
  p += length;
  return true;
}

// Writes the name of `length` bytes at `name` into the current block, by its
// number when it has one, and returns the number (0: written out).
inline unsigned char Parser::WriteName(const char* name, size_t length) {
  BlockStore& blocks = document_.blocks_;
  const unsigned char number = name_numbers_.Find(name, length);
  if (number != 0) {
    blocks.Append(static_cast<char>(number));
  } else {
    blocks.Append(static_cast<char>(kInlineName));
    blocks.AppendString(std::string_view(name, length));
  }
  return number;
}

// Notes an attribute name of the start tag being read; false when the tag
// already has it. Names without a number are compared pairwise up to
// kPairwiseLimit of them, then through a hash set, so that the check stays
// linear.
inline bool Parser::RememberAttributeName(std::string_view name, unsigned char number) {
  if (number != 0) {
    uint64_t& word = attribute_numbers_[number / 64];
    const uint64_t bit = uint64_t{1} << (number % 64);
    if ((word & bit) != 0) return false;
    word |= bit;
    return true;
  }
  return RememberWrittenName(name);
}

bool Parser::RememberWrittenName(std::string_view name) {
  if (attribute_set_used_) return attribute_set_.insert(name).second;
  for (std::string_view seen : attribute_names_) {
    // Names of one element mostly differ in length or first character.
    if (seen.size() == name.size() && seen[0] == name[0] &&
        std::memcmp(seen.data(), name.data(), name.size()) == 0) {
      return false;
    }
  }
  attribute_names_.push_back(name);
  if (attribute_names_.size() > kPairwiseLimit) {
    attribute_set_.insert(attribute_names_.begin(), attribute_names_.end());
    attribute_set_used_ = true;
  }
  return true;
}

bool Parser::ParseEndTag(const char* lt) {
  const char* name = lt + 2;
  if (open_.empty()) {
    return Fail(lt,
                root_closed_ ? "end tag after the root element" : "end tag without a start tag");
  }
  const char* tag = document_.elements_[open_.back().element].tag();
  const char* expected = tag;
  const char* p = name;
  while (*expected != '\0' && *expected == *p) {
    ++expected;
    ++p;
  }
  if (*expected != '\0' || Is(*p, kNameChar)) {
    const char* found_end = SkipName(name);
    if (found_end == end_) return Expected(end_, "end tag </" + std::string(tag) + ">");
    return Fail(name, "end tag </" + std::string(name, found_end) + "> does not match start tag <" +
                          std::string(tag) + ">");
  }
  p = SkipSpace(p);
  if (*p != '>') return Expected(p, "'>' to close end tag </" + std::string(tag) + ">");
  p_ = p + 1;
  open_.pop_back();
  if (open_.empty()) root_closed_ = true;
  return true;
}

// "<!": a comment, a CDATA section or the DOCTYPE declaration, all skipped.
bool Parser::ParseDeclaration(const char* lt) {
  const char* p = lt + 2;
  if (HasPrefix(p, end_, "--")) {
    const char* close = Find(p + 2, end_, "-->");
    if (close == nullptr) return Fail(lt, "comment is not closed");
    p_ = close + 3;
    return true;
  }
  if (HasPrefix(p, end_, "[CDATA[")) {
    if (open_.empty()) return Fail(lt, "CDATA section outside the root element");
    const char* close = Find(p + 7, end_, "]]>");
    if (close == nullptr) return Fail(lt, "CDATA section is not closed");
    p_ = close + 3;
    return true;
  }
  if (HasPrefix(p, end_, "DOCTYPE") && Is(p[7], kSpace)) return SkipDoctype(lt);
  return Expected(p, "a comment, a CDATA section or DOCTYPE after '<!'");
}

// The DOCTYPE is skipped whole, internal subset included: the entities it
// declares are never expanded.
bool Parser::SkipDoctype(const char* lt) {
  if (root_seen_) return Fail(lt, "DOCTYPE after the root element");
  if (doctype_seen_) return Fail(lt, "more than one DOCTYPE");
  const char* p = lt + 9;
  while (*p != '>') {
    if (p == end_) return Fail(lt, "DOCTYPE is not closed");
    if (*p == '"' || *p == '\'') {
      p = SkipQuoted(p);
    } else if (*p == '[') {
      p = SkipInternalSubset(p + 1);
    } else {
      ++p;
    }
    if (p == nullptr) return Fail(lt, "DOCTYPE is not closed");
  }
  doctype_seen_ = true;
  p_ = p + 1;
  return true;
}

// Returns the position after the "]" that closes the subset, or null.
const char* Parser::SkipInternalSubset(const char* p) {
  while (p != nullptr && *p != ']') {
    if (p == end_) return nullptr;
    if (*p == '"' || *p == '\'') {
      p = SkipQuoted(p);
    } else if (HasPrefix(p, end_, "<!--")) {
      const char* close = Find(p + 4, end_, "-->");
      p = close != nullptr ? close + 3 : nullptr;
    } else if (HasPrefix(p, end_, "<?")) {
      const char* close = Find(p + 2, end_, "?>");
      p = close != nullptr ? close + 2 : nullptr;
    } else {
      ++p;
    }
  }
  return p != nullptr ? p + 1 : nullptr;
}

// Returns the position after the quote that closes the literal at `p`, or
// null.
const char* Parser::SkipQuoted(const char* p) {
  const void* close = std::memchr(p + 1, *p, end_ - p - 1);
  return close != nullptr ? static_cast<const char*>(close) + 1 : nullptr;
}

bool Parser::ParseProcessingInstruction(const char* lt) {
  const char* target = lt + 2;
  if (!Is(*target, kNameStart)) return Expected(target, "a processing instruction target");
  const char* target_end = SkipName(target + 1);
  if (target_end - target == 3 && strncasecmp(target, "xml", 3) == 0 &&
      (lt != begin_ || !first_window_)) {
    return Fail(lt, "XML declaration not at the start of the document");
  }
  const char* close = Find(target_end, end_, "?>");
  if (close == nullptr) return Fail(lt, "processing instruction is not closed");
  p_ = close + 2;
  return true;
}

namespace {

bool Refuse(ReadError* err, int error_number) {
  err->reason = std::strerror(error_number);
  return false;
}

// A window of text read at once: large enough that reading costs few calls,
// small enough to stay in a processor's cache while it is parsed.
constexpr size_t kWindowBytes = size_t{256} << 10;

// The buffer through which this thread reads documents: kept from one document
// to the next, so that reading costs no fresh memory. It grows for markup
// longer than a window, and is given back after the document that made it.
class ThreadWindow {
 public:
  ThreadWindow() {
    if (buffer().size() != kStandardSize) buffer().assign(kStandardSize, '\0');
  }
  ~ThreadWindow() {
    if (buffer().size() != kStandardSize) buffer() = std::vector<char>();
  }
  ThreadWindow(const ThreadWindow&) = delete;
  ThreadWindow& operator=(const ThreadWindow&) = delete;

  char* data() { return buffer().data(); }
  // The bytes of text it can hold, with room for the end sentinel and the
  // scans' padding after them.
  size_t room() { return buffer().size() - 1 - kScanPadding; }
  void Grow() { buffer().resize(2 * room() + 1 + kScanPadding, '\0'); }

 private:
  static constexpr size_t kStandardSize = kWindowBytes + 1 + kScanPadding;
  static std::vector<char>& buffer() {
    thread_local std::vector<char> bytes;
    return bytes;
  }
};

// Opens the regular file at `path` and sets `size`, by the rules of every
// input file (OpenRegularFile).
bool OpenDocument(const std::string& path, uintmax_t memory_limit, FileDescriptor* file,
                  size_t* size, ReadError* err) {
  FileReadError error;
  if (OpenRegularFile(path, memory_limit, file, size, &error)) return true;
  // A document that could never be held is refused before any of it is read.
  err->reason = error.too_large ? kNotEnoughMemory : std::move(error.reason);
  return false;
}

// Reads `file`, of `size` bytes when it was opened, in one piece into `text`.
bool ReadWhole(int file, size_t size, TextBuffer* text, ReadError* err) {
  TextBuffer buffer;
  const ReadRoom room = [&buffer](size_t room_size, size_t kept) {
    TextBuffer larger = TextBuffer::Allocate(room_size);
    if (kept > 0) std::memcpy(larger.data(), buffer.data(), kept);
    buffer = std::move(larger);
    return buffer.data();
  };
  size_t length = 0;
  FileReadError error;
  if (!ReadOpenFile(file, size, room, &length, &error)) {
    err->reason = std::move(error.reason);
    return false;
  }
  buffer.size = length;
  buffer.bytes[length] = '\0';
  *text = std::move(buffer);
  return true;
}

}  // namespace

bool Parser::ReadWindows(int file, size_t size, const ReadPreparation& preparation,
                         std::unique_ptr<Document>* document, ReadError* err) {
  auto parsed = std::make_unique<Document>(Document::ReaderKey(), size);
  Parser parser(*parsed, preparation);
  ThreadWindow window;
  size_t held = 0;  // bytes at the front of the window, not parsed yet
  size_t skip = 0;  // of them, a byte-order mark
  bool eof = false;
  for (bool first = true;;) {
    char* const data = window.data();
    while (!eof && held < window.room()) {
      const ssize_t got = ::read(file, data + held, window.room() - held);
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) return Refuse(err, errno);
      eof = got == 0;
      held += static_cast<size_t>(got);
    }
    if (first) {
      const std::string_view head(data, held);
      if (!IsPlainUtf8(head, eof)) return false;
      if (head.starts_with("\xEF\xBB\xBF")) skip = 3;
      first = false;
    }
    // A window ends just before its last "<", between two pieces of markup
    // (or, should the "<" stand in a comment, with a fault that has the file
    // read whole).
    char* const begin = data + skip;
    char* cut = data + held;
    if (!eof) {
      cut = held > skip + 1 ? static_cast<char*>(::memrchr(begin + 1, '<', held - skip - 1))
                            : nullptr;
      if (cut == nullptr) {
        window.Grow();  // markup longer than the window
        continue;
      }
    }
    const char saved = *cut;
    *cut = '\0';
    const bool parsed_window = parser.ParseWindow(begin, cut, !eof);
    *cut = saved;
    if (!parsed_window) return false;
    if (eof) break;
    held = data + held - cut;
    std::memmove(data, cut, held);
    skip = 0;
  }
  parser.Finish();
  *document = std::move(parsed);
  return true;
}

bool ReadDocumentFile(const std::string& path, std::unique_ptr<Document>* document,
                      ReadError* err) {
  return ReadDocumentFile(path, MemoryLimit(), ReadPreparation(), document, err);
}

bool ReadDocumentFile(const std::string& path, uintmax_t memory_limit,
                      const ReadPreparation& preparation, std::unique_ptr<Document>* document,
                      ReadError* err) {
  *err = ReadError{};
  FileDescriptor file(-1);
  size_t size = 0;
  if (!OpenDocument(path, memory_limit, &file, &size, err)) return false;
  if (Parser::ReadWindows(file.get(), size, preparation, document, err)) return true;
  if (!err->reason.empty()) return false;
  // Read again from the start, whole: to convert it, or to say where its
  // fault is.
  if (::lseek(file.get(), 0, SEEK_SET) != 0) return Refuse(err, errno);
  TextBuffer text;
  if (!ReadWhole(file.get(), size, &text, err)) return false;
  return Parser::Read(std::move(text), preparation, document, err);
}

bool ReadDocumentText(std::string_view text, std::unique_ptr<Document>* document, ReadError* err) {
  *err = ReadError{};
  TextBuffer copy = TextBuffer::Allocate(text.size());
  if (!text.empty()) std::memcpy(copy.data(), text.data(), text.size());
  return Parser::Read(std::move(copy), ReadPreparation(), document, err);
}

}  // namespace zor2::xml

/*
 * Turns the C++ facts attributes of the description documents into values the rules compare.
 * Blank-separated qualifier and trait words become bit sets, and access names become ranks. A
 * method becomes a CxxMethod with its arguments read, whose key joins its name, argument types and
 * object qualifiers.
 */
#include "rules/cxx_facts.h"

#include <array>
#include <cstring>

#include "platform/xml/interface_names.h"
#include "rules/child_elements.h"

namespace zor2 {
namespace {

// A word's index is its bit, so reordering either list changes the bits that QualifierBits,
// TraitBits and QualifierWords give.
constexpr std::array<std::string_view, 10> kQualifierWords = {
    "static", "virtual", "pure", "override", "final", "explicit", "const", "volatile", "&", "&&"};

constexpr std::array<std::string_view, 5> kTraitWords = {"final", "abstract", "polymorphic",
                                                         "creatable", "derivable"};

// The bits of the words of `text` that `words` lists, bit i for words[i].
template <size_t N>
unsigned WordBits(std::string_view text, const std::array<std::string_view, N>& words) {
  unsigned bits = 0;
  // Words are split on single blanks, and unknown or empty words add nothing. "virtual override"
  // gives bits 1 and 3, which is 10; "polymorphic derivable" gives 4 + 16 = 20.
  while (!text.empty()) {
    const size_t blank = text.find(' ');
    const std::string_view word = text.substr(0, blank);
    for (size_t i = 0; i < N; ++i) {
      if (word == words[i]) bits |= 1u << i;
    }
    if (blank == std::string_view::npos) break;
    text.remove_prefix(blank + 1);
  }
  return bits;
}

}  // namespace

bool DescribesCxxFacts(const xml::Element& file) {
  const char* facts = file.FindAttribute(xml::attribute::kFacts);
  return facts != nullptr && std::strcmp(facts, "C++") == 0;
}

bool DocumentDescribesCxxFacts(const xml::Element& root) {
  for (const xml::Element* framework : ChildElements(root, xml::tag::kFramework)) {
    for (const xml::Element* group : ChildElements(*framework, xml::tag::kInterfaces)) {
      for (const xml::Element* file : ChildElements(*group, xml::tag::kFile)) {
        // Returns true at the first file whose Facts is exactly "C++", in any framework or
        // interface group.
        if (DescribesCxxFacts(*file)) return true;
      }
    }
  }
  return false;
}

unsigned QualifierBits(std::string_view qualifiers) {
  return WordBits(qualifiers, kQualifierWords);
}

// Reverses QualifierBits, in list order: 10 gives "virtual override". Bits past the tenth are
// dropped.
std::string QualifierWords(unsigned bits) {
  std::string words;
  for (size_t i = 0; i < kQualifierWords.size(); ++i) {
    if ((bits & (1u << i)) == 0) continue;
    if (!words.empty()) words += ' ';
    words += kQualifierWords[i];
  }
  return words;
}

unsigned TraitBits(std::string_view traits) {
  return WordBits(traits, kTraitWords);
}

int AccessRank(const char* access) {
  // A lower rank is a narrower access, so comparing ranks tells narrowing; null or unknown text
  // gives -1.
  if (access == nullptr) return -1;
  if (std::strcmp(access, "Public") == 0) return 2;
  if (std::strcmp(access, "Protected") == 0) return 1;
  if (std::strcmp(access, "Private") == 0) return 0;
  return -1;
}

CxxMethod ReadCxxMethod(const MethodRecord& record) {
  CxxMethod method{record, record.element->FindAttribute(xml::attribute::kQualifiers), 0};
  // The lists of the thirteen rules read the arguments of the methods they
  // keep only; a private virtual function has its place in a virtual table.
  if (method.record.args.empty()) ReadArguments(method.record);
  if (method.qualifiers != nullptr) method.bits = QualifierBits(method.qualifiers);
  return method;
}

std::string VirtualKey(const CxxMethod& method) {
  // The return type is not part of the key. Name "f" with an int argument gives "f", 0x1f, "int",
  // 0x1e, then the object-qualifier bits in decimal. An absent name or type adds nothing.
  std::string key = method.record.name != nullptr ? method.record.name : "";
  for (const ArgumentRecord& arg : method.record.args) {
    key += '\x1f';
    if (arg.type != nullptr) key += arg.type;
  }
  key += '\x1e';
  key += std::to_string(method.bits & kObjectQualifiers);
  return key;
}

}  // namespace zor2

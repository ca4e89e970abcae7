#pragma once

#include <string>
#include <string_view>

#include "platform/xml/document.h"
#include "rules/method_records.h"

namespace zor2 {

// Readers of what the documents describe of C++ declarations beyond what the
// thirteen rules read (zor2describe writes them; docs/input-format.md tells
// each): a file's "Facts", a class's "Traits", a method's "Qualifiers".

// Whether `file`, a "File" element, describes the C++ facts ("Facts" is
// "C++"): only then are its enumerations, aliases and opaque classes known to
// be all there are.
bool DescribesCxxFacts(const xml::Element& file);

// Whether some "File" of the "Framework" elements under `root` describes the
// C++ facts.
bool DocumentDescribesCxxFacts(const xml::Element& root);

// The words of "Qualifiers", as bits.
enum QualifierBit : unsigned {
  kQualifierStatic = 1u << 0,
  kQualifierVirtual = 1u << 1,
  kQualifierPure = 1u << 2,
  kQualifierOverride = 1u << 3,
  kQualifierFinal = 1u << 4,
  kQualifierExplicit = 1u << 5,
  kQualifierConst = 1u << 6,
  kQualifierVolatile = 1u << 7,
  kQualifierLvalueRef = 1u << 8,
  kQualifierRvalueRef = 1u << 9,
};

// The qualifiers that a member function's type or call depends on: what
// MQHC compares.
inline constexpr unsigned kCallQualifiers = kQualifierStatic | kQualifierVirtual | kQualifierConst |
                                            kQualifierVolatile | kQualifierLvalueRef |
                                            kQualifierRvalueRef;

// The qualifiers that tell twins apart in a virtual table: cv and ref.
inline constexpr unsigned kObjectQualifiers =
    kQualifierConst | kQualifierVolatile | kQualifierLvalueRef | kQualifierRvalueRef;

// The bits of the words of `qualifiers` (blank-separated; unknown words are
// passed over).
unsigned QualifierBits(std::string_view qualifiers);
// The words of `bits`, in the order of "Qualifiers", separated by blanks.
std::string QualifierWords(unsigned bits);

// The words of "Traits", as bits.
enum TraitBit : unsigned {
  kTraitFinal = 1u << 0,
  kTraitAbstract = 1u << 1,
  kTraitPolymorphic = 1u << 2,
  kTraitCreatable = 1u << 3,
  kTraitDerivable = 1u << 4,
};

unsigned TraitBits(std::string_view traits);

// The rank of an access: 2 for "Public", 1 for "Protected", 0 for "Private",
// -1 for anything else (or null).
int AccessRank(const char* access);

// What the C++ rules know of a method: its record, with its arguments read
// whatever its access, and its qualifiers (null when it has none described).
struct CxxMethod {
  MethodRecord record;
  const char* qualifiers = nullptr;
  unsigned bits = 0;
};

// `record` with what CxxMethod adds.
CxxMethod ReadCxxMethod(const MethodRecord& record);

// The key of a virtual function in a virtual table: its name, argument types
// and cv and ref qualifiers, which its overriders share.
std::string VirtualKey(const CxxMethod& method);

}  // namespace zor2

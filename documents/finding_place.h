#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/finding.h"

// Where a finding sits, as every export names it, and the one key by which
// the exports group findings of the same place and tell them apart.

namespace zor2 {

// Whether `finding` is of the C++ rule set, whose findings say what they
// break and may sit below a file or class in places of their own.
inline bool IsCxxFinding(const Finding& finding) {
  return MessageTypeOf(finding.code).breaks != Breaks::kUnsaid;
}

// The places below a file or class that only the C++ rule set reaches,
// outermost first: four declarations of their own, then two members of one.
enum class CxxPlace { kEnum, kAlias, kVariable, kMacro, kDataMember, kEnumerator };
inline constexpr CxxPlace kCxxPlaces[] = {CxxPlace::kEnum,       CxxPlace::kAlias,
                                          CxxPlace::kVariable,   CxxPlace::kMacro,
                                          CxxPlace::kDataMember, CxxPlace::kEnumerator};

// Whether `place` is a declaration of its own rather than a member of one.
constexpr bool IsDeclaration(CxxPlace place) {
  return place <= CxxPlace::kMacro;
}

// How the outputs name a place: the JSON export's key ("data_member"), the
// SARIF export's property ("dataMember") and logical location kind
// ("member"), and the words of a reader ("data member", "Data member").
struct CxxPlaceNames {
  std::string_view json_key;
  std::string_view sarif_key;
  std::string_view sarif_kind;
  std::string_view label;
  std::string_view title;
};
const CxxPlaceNames& NamesOf(CxxPlace place);

// How far into a finding's place a key reaches.
enum class PlaceDepth {
  kFramework,
  kFile,         // the framework, the file's group and the file
  kDeclaration,  // and the declaration that FindingPlace::Declaration gives
  kWhole,        // and the class, method, argument and places of the C++ rule set
};

// The place of one finding. Borrows the finding, which must outlive it.
class FindingPlace {
 public:
  explicit FindingPlace(const Finding& finding) : finding_(finding) {}

  // The name the finding has at `place`; empty where it does not reach.
  const std::string& Name(CxxPlace place) const;

  // The method as a reader knows it: its signature, else its name.
  const std::string& Method() const {
    return finding_.signature.empty() ? finding_.method : finding_.signature;
  }

  // The outermost declaration of its own that a finding of the C++ rule set
  // sits in (its enumeration, alias, variable or macro); none for a finding
  // outside the rule set, or one that reaches none.
  std::optional<CxxPlace> OutermostDeclaration() const;

  // The innermost place of the C++ rule set that the finding names, if any.
  std::optional<CxxPlace> Innermost() const;

  // The declaration of its file that the finding sits in, for a section of
  // its own: its title ("Class", "Enum") and name, the class first; an empty
  // name for a finding on the file itself.
  std::pair<std::string_view, std::string_view> Declaration() const;

  // The key of the place down to `depth`: the names on the way, each ended by
  // a '\0', which no name holds, so that two findings share a key exactly
  // when they share those names. The places of the C++ rule set only lengthen
  // the whole keys of its own findings, so that those of the others (and the
  // fingerprints made from them) stay what they were.
  std::string Key(PlaceDepth depth) const;

  // Where the finding sits below its file, for a reader: "class GeoPoint,
  // double GetX() const, Arg_2", "enum shapes::Units, enumerator kInch".
  // Empty for a finding on the file itself.
  std::string InFile() const;

 private:
  const Finding& finding_;
};

struct FileFindings {
  std::string group;
  std::string file;
  std::vector<const Finding*> findings;  // in the order given
};

struct FrameworkFindings {
  std::string framework;
  std::vector<FileFindings> files;
};

// The findings grouped by framework, then by group and file, each in the order
// of its first finding; the findings keep their order inside a file.
std::vector<FrameworkFindings> GroupByFrameworkAndFile(const std::vector<Finding>& findings);
std::vector<FrameworkFindings> GroupByFrameworkAndFile(const std::vector<const Finding*>& findings);

}  // namespace zor2

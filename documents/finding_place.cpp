/*
 * Works out where a finding sits from its fields. FindingPlace reads the finding it borrows, names
 * its places of the C++ rule set through the kNames table, and builds '\0'-separated keys at four
 * depths. GroupByFrameworkAndFile uses the framework and file keys to gather findings by framework
 * and file, in the order in which each first appears. NamesOf relies on the rows of kNames running
 * in the order of CxxPlace's enumerators.
 */
#include "documents/finding_place.h"

#include <array>
#include <iterator>
#include <unordered_map>

namespace zor2 {

namespace {

// One row per CxxPlace, in the order of its enumerators, since NamesOf indexes the table by the
// enumerator's value.
constexpr CxxPlaceNames kNames[] = {
    {"enum", "enum", "type", "enum", "Enum"},
    {"alias", "alias", "type", "alias", "Alias"},
    {"variable", "variable", "variable", "variable", "Variable"},
    {"macro", "macro", "macro", "macro", "Macro"},
    {"data_member", "dataMember", "member", "data member", "Data member"},
    {"enumerator", "enumerator", "member", "enumerator", "Enumerator"},
};
// This checks only the count; two rows swapped with each other would still compile.
static_assert(std::size(kNames) == std::size(kCxxPlaces));

}  // namespace

const CxxPlaceNames& NamesOf(CxxPlace place) {
  return kNames[static_cast<size_t>(place)];
}

const std::string& FindingPlace::Name(CxxPlace place) const {
  switch (place) {
    case CxxPlace::kEnum:
      return finding_.enumeration;
    case CxxPlace::kAlias:
      return finding_.alias;
    case CxxPlace::kVariable:
      return finding_.variable;
    case CxxPlace::kMacro:
      return finding_.macro;
    case CxxPlace::kDataMember:
      return finding_.data_member;
    case CxxPlace::kEnumerator:
      return finding_.enumerator;
  }
  // Reached only for a value outside the six enumerators, since each named one returns inside the
  // switch.
  return finding_.enumerator;
}

std::optional<CxxPlace> FindingPlace::OutermostDeclaration() const {
  if (!IsCxxFinding(finding_)) return std::nullopt;
  // kCxxPlaces runs outermost first, so the first declaration with a name wins, and data members
  // and enumerators are passed over.
  for (CxxPlace place : kCxxPlaces) {
    if (IsDeclaration(place) && !Name(place).empty()) return place;
  }
  return std::nullopt;
}

std::optional<CxxPlace> FindingPlace::Innermost() const {
  std::optional<CxxPlace> innermost;
  for (CxxPlace place : kCxxPlaces) {
    // Each named place overwrites the last, so the innermost wins: enumeration "Units" with
    // enumerator "kPoint" gives kEnumerator. Unlike OutermostDeclaration, this does not ask
    // whether the finding is of the C++ rule set.
    if (!Name(place).empty()) innermost = place;
  }
  return innermost;
}

std::pair<std::string_view, std::string_view> FindingPlace::Declaration() const {
  // A class outranks any declaration of the C++ rule set. A finding outside that rule set that has
  // only an enumeration gets the empty pair.
  if (!finding_.class_name.empty()) return {"Class", finding_.class_name};
  if (const std::optional<CxxPlace> place = OutermostDeclaration()) {
    return {NamesOf(*place).title, Name(*place)};
  }
  return {};
}

std::string FindingPlace::Key(PlaceDepth depth) const {
  // The names first, so that the key is allocated once: findings are grouped
  // by it in every export.
  std::array<std::string_view, 12> names;
  // Twelve slots fit the deepest key: framework, group, file, class, method, argument and the six
  // places.
  size_t count = 0;
  names[count++] = finding_.framework;
  if (depth != PlaceDepth::kFramework) {
    names[count++] = finding_.group;
    names[count++] = finding_.file;
  }
  if (depth == PlaceDepth::kDeclaration) {
    const auto [title, name] = Declaration();
    names[count++] = title;
    names[count++] = name;
  } else if (depth == PlaceDepth::kWhole) {
    names[count++] = finding_.class_name;
    names[count++] = Method();
    names[count++] = finding_.argument;
    if (IsCxxFinding(finding_)) {
      for (CxxPlace place : kCxxPlaces) names[count++] = Name(place);
    }
  }
  // One '\0' per name plus the names' lengths. "Geo", "Public", "units.h" and three empty names
  // give 6 + 3 + 6 + 7 = 22 bytes.
  size_t size = count;
  for (size_t i = 0; i < count; ++i) size += names[i].size();
  std::string key;
  key.reserve(size);
  for (size_t i = 0; i < count; ++i) {
    key += names[i];
    key += '\0';
  }
  return key;
}

std::string FindingPlace::InFile() const {
  std::string place;
  const auto add = [&place](std::string_view part) {
    // Skipping empty parts keeps a leading or doubled ", " out of the text.
    if (part.empty()) return;
    if (!place.empty()) place += ", ";
    place += part;
  };
  if (!finding_.class_name.empty()) add("class " + finding_.class_name);
  add(Method());
  add(finding_.argument);
  // A place is named for any finding that has a name there, not only for findings of the C++ rule
  // set.
  for (CxxPlace cxx : kCxxPlaces) {
    if (!Name(cxx).empty()) add(std::string(NamesOf(cxx).label) + " " + Name(cxx));
  }
  return place;
}

std::vector<FrameworkFindings> GroupByFrameworkAndFile(
    const std::vector<const Finding*>& findings) {
  std::vector<FrameworkFindings> frameworks;
  std::unordered_map<std::string, size_t> framework_index;
  // Per framework, the index of each of its files.
  std::vector<std::unordered_map<std::string, size_t>> file_index;
  for (const Finding* finding : findings) {
    const FindingPlace place(*finding);
    // try_emplace stores the next free index only when the key is new, so one lookup both finds
    // and registers the framework.
    auto [framework_it, new_framework] =
        framework_index.try_emplace(place.Key(PlaceDepth::kFramework), frameworks.size());
    if (new_framework) {
      frameworks.push_back({finding->framework, {}});
      // file_index stays parallel to frameworks: entry i maps the file keys of framework i to
      // their positions in its files.
      file_index.emplace_back();
    }
    FrameworkFindings& framework = frameworks[framework_it->second];
    // The file key includes the group, so "B.h" under Protected is a different file from "B.h"
    // under Public.
    auto [file_it, new_file] = file_index[framework_it->second].try_emplace(
        place.Key(PlaceDepth::kFile), framework.files.size());
    if (new_file) framework.files.push_back({finding->group, finding->file, {}});
    framework.files[file_it->second].findings.push_back(finding);
  }
  return frameworks;
}

std::vector<FrameworkFindings> GroupByFrameworkAndFile(const std::vector<Finding>& findings) {
  std::vector<const Finding*> all;
  all.reserve(findings.size());
  // The pointers refer into `findings`, so the result is usable only while that vector is neither
  // destroyed nor reallocated.
  for (const Finding& finding : findings) all.push_back(&finding);
  return GroupByFrameworkAndFile(all);
}

}  // namespace zor2

/*
 * Applies the class-wide C++ rules to one class pair. CompareCxxClasses reads the reference
 * class's traits once and lets them choose the checks. The final and extra pure-virtual checks run
 * only for a derivable class, and the size and base checks only for a creatable or derivable one.
 * The data-member check always runs, but judges non-static members only under that same condition.
 * Each check compares attributes of the two documents directly and records a finding under
 * `report`, or under a "Field" or "Method" mirror. The texts shown for a finding are built in a
 * callback given the collector.
 */
#include "rules/cxx_class_rules.h"

#include <cstdlib>
#include <string>
#include <unordered_set>

#include "platform/xml/interface_names.h"
#include "rules/attribute_values.h"
#include "rules/child_elements.h"
#include "rules/cxx_facts.h"
#include "rules/cxx_type_rules.h"
#include "rules/pairing_index.h"

namespace zor2 {
namespace {

// The virtual functions a class introduces, in declaration order: those it
// declares virtual and that override nothing (those it inherits are its
// bases'). Each of them has its own entries in the class's virtual table, in
// this order.
std::vector<CxxMethod> IntroducedVirtuals(const std::vector<MethodRecord>& methods) {
  // Methods without "Qualifiers" or marked "Inherited" are skipped, so the bases' functions are
  // not counted. A method with "virtual override" has both bits set and is left out; one with
  // plain "virtual" is kept.
  std::vector<CxxMethod> introduced;
  for (const MethodRecord& record : methods) {
    const char* qualifiers = record.element->FindAttribute(xml::attribute::kQualifiers);
    if (qualifiers == nullptr ||
        record.element->FindAttribute(xml::attribute::kInherited) != nullptr)
      continue;
    const unsigned bits = QualifierBits(qualifiers);
    if ((bits & kQualifierVirtual) == 0 || (bits & kQualifierOverride) != 0) continue;
    introduced.push_back(ReadCxxMethod(record));
  }
  return introduced;
}

// Gives the signatures one per line, in the given order and as the collector writes them; an empty
// list gives empty text.
std::string Signatures(const std::vector<CxxMethod>& methods, const FindingCollector& shown) {
  std::string text;
  for (const CxxMethod& method : methods) {
    if (!text.empty()) text += '\n';
    text += shown.AsWritten(method.record.signature);
  }
  return text;
}

// A class that clients derive from must keep its virtual table as it is;
// one they only call through a pointer to it may grow it at the end.
void CompareVirtualTables(const std::vector<MethodRecord>& reference_methods,
                          const std::vector<MethodRecord>& checked_methods, bool derivable,
                          ReportMirror& report) {
  const std::vector<CxxMethod> reference = IntroducedVirtuals(reference_methods);
  const std::vector<CxxMethod> checked = IntroducedVirtuals(checked_methods);
  // For a derivable class, any change of count is a change (2 against 3 entries gives VTHC).
  // Otherwise only fewer entries are, since appending leaves every existing slot where it was.
  bool changed = derivable ? reference.size() != checked.size() : reference.size() > checked.size();
  // The loop runs only while `changed` is false, which implies checked has at least as many
  // entries as reference, so checked[i] stays in range. Different keys at the same index, such as
  // A,B against B,A, count as a move.
  for (size_t i = 0; !changed && i < reference.size(); ++i) {
    changed = VirtualKey(reference[i]) != VirtualKey(checked[i]);
  }
  if (!changed) return;
  // Both complete lists are shown, not only the entries that differ.
  AddError(report, MessageCode::kVTHC, [&](const FindingCollector& shown) {
    return ComparedValues{Signatures(reference, shown), Signatures(checked, shown)};
  });
}

// The pure virtual functions of the checked class that the reference class
// did not declare pure.
void ReportNewPureVirtuals(const std::vector<MethodRecord>& reference_methods,
                           const std::vector<MethodRecord>& checked_methods, ReportMirror& report) {
  std::unordered_set<std::string> pure;
  // The first pass avoids reading every method, arguments included (ReadCxxMethod), when no
  // checked method is pure.
  bool any_pure = false;
  for (const MethodRecord& record : checked_methods) {
    const char* qualifiers = record.element->FindAttribute(xml::attribute::kQualifiers);
    any_pure = any_pure || (qualifiers != nullptr && (QualifierBits(qualifiers) & kQualifierPure));
  }
  if (!any_pure) return;
  for (const MethodRecord& record : reference_methods) {
    const CxxMethod method = ReadCxxMethod(record);
    // Keys hold the name, argument types and object qualifiers, so a pure function whose arguments
    // changed counts as new.
    if ((method.bits & kQualifierPure) != 0) pure.insert(VirtualKey(method));
  }
  for (const MethodRecord& record : checked_methods) {
    const CxxMethod method = ReadCxxMethod(record);
    if ((method.bits & kQualifierPure) == 0 || pure.count(VirtualKey(method)) != 0) continue;
    ReportMirror report_method(report, xml::tag::kMethod);
    // The mirror describes the checked method, because the reference has no method of that key to
    // name it.
    MirrorMethod(report_method, record);
    report_method.SetCounterpart(record.element);
    AddError(report_method, MessageCode::kPVMHBA);
  }
}

// "24 bytes, aligned on 8".
std::string SizeText(const char* size, const char* align, const FindingCollector& shown) {
  const std::string bytes = shown.AsWritten(size);
  // Only the exact text "1" takes the singular; 12 and 4 give "12 bytes, aligned on 4".
  return bytes + (bytes == "1" ? " byte" : " bytes") + ", aligned on " + shown.AsWritten(align);
}

void CompareSizes(const xml::Element& reference, const xml::Element& checked,
                  ReportMirror& report) {
  const char* reference_size = reference.FindAttribute(xml::attribute::kSize);
  const char* checked_size = checked.FindAttribute(xml::attribute::kSize);
  // Size is compared only when both sides give it. Alignment is then compared even when only one
  // side gives it, since an absent value differs from a present one.
  if (reference_size == nullptr || checked_size == nullptr) return;
  const char* reference_align = reference.FindAttribute(xml::attribute::kAlign);
  const char* checked_align = checked.FindAttribute(xml::attribute::kAlign);
  if (SameOptionalValue(reference_size, checked_size) &&
      SameOptionalValue(reference_align, checked_align))
    return;
  AddError(report, MessageCode::kCSHC, [&](const FindingCollector& shown) {
    return ComparedValues{SizeText(reference_size, reference_align, shown),
                          SizeText(checked_size, checked_align, shown)};
  });
}

// A base as the findings show it: "public virtual lib::Base".
std::string BaseText(const xml::Element& base, const FindingCollector& shown) {
  std::string text = shown.AsWritten(base.FindAttribute(xml::attribute::kAccess));
  if (base.FindAttribute(xml::attribute::kVirtual) != nullptr) text += " virtual";
  return text + " " + shown.AsWritten(base.FindAttribute(xml::attribute::kType));
}

bool SameBase(const xml::Element& a, const xml::Element& b) {
  return SameOptionalValue(a.FindAttribute(xml::attribute::kType),
                           b.FindAttribute(xml::attribute::kType)) &&
         SameOptionalValue(a.FindAttribute(xml::attribute::kAccess),
                           b.FindAttribute(xml::attribute::kAccess)) &&
         (a.FindAttribute(xml::attribute::kVirtual) == nullptr) ==
             (b.FindAttribute(xml::attribute::kVirtual) == nullptr);
}

void CompareBases(const xml::Element& reference, const xml::Element& checked,
                  ReportMirror& report) {
  const std::vector<const xml::Element*> reference_bases =
      ChildElements(reference, xml::tag::kBase);
  const std::vector<const xml::Element*> checked_bases = ChildElements(checked, xml::tag::kBase);
  // Bases are compared by position, so the same bases in another order, or a base gaining
  // "Virtual", is a change.
  bool changed = reference_bases.size() != checked_bases.size();
  for (size_t i = 0; !changed && i < reference_bases.size(); ++i) {
    changed = !SameBase(*reference_bases[i], *checked_bases[i]);
  }
  if (!changed) return;
  AddError(report, MessageCode::kBCHC, [&](const FindingCollector& shown) {
    // Each side's bases are listed one per line; the pair loop fills the reference text and then
    // the checked text through pointers.
    ComparedValues values{{}, {}};
    for (auto [bases, text] : {std::pair{&reference_bases, &values.reference},
                               std::pair{&checked_bases, &values.checked}}) {
      for (const xml::Element* base : *bases) {
        if (!text->empty()) *text += '\n';
        *text += BaseText(*base, shown);
      }
    }
    return values;
  });
}

// A data member as the findings show it: "Public double x", "Private int
// flags : 3".
std::string FieldText(const xml::Element& field, const FindingCollector& shown) {
  std::string text = shown.AsWritten(field.FindAttribute(xml::attribute::kAccess)) + " " +
                     (field.FindAttribute(xml::attribute::kStatic) != nullptr ? "static " : "") +
                     shown.AsWritten(field.FindAttribute(xml::attribute::kType)) + " " +
                     shown.AsWritten(field.FindAttribute(xml::attribute::kName));
  if (const char* width = field.FindAttribute(xml::attribute::kBitWidth))
    text += " : " + shown.AsWritten(width);
  return text;
}

// "byte 8" for a whole byte, "bit 83" otherwise.
std::string OffsetText(const char* bits, const FindingCollector& shown) {
  const std::string text = shown.AsWritten(bits);
  char* end = nullptr;
  const long long value = std::strtoll(text.c_str(), &end, 10);
  // Only a whole, non-negative multiple of 8 is shown as a byte: 64 gives "byte 8". A value of 83,
  // or text that strtoll cannot read entirely, keeps its bits, as in "bit 83".
  if (end != text.c_str() && *end == '\0' && value >= 0 && value % 8 == 0) {
    return "byte " + std::to_string(value / 8);
  }
  return "bit " + text;
}

// The public and protected data members: the static ones of any class, the
// others of a class whose layout clients see (`layout`).
void CompareFields(const xml::Element& reference, const xml::Element& checked, bool layout,
                   ReportMirror& report) {
  const std::vector<const xml::Element*> reference_fields =
      ChildElements(reference, xml::tag::kField);
  if (reference_fields.empty()) return;
  const NameIndex checked_fields(ChildElements(checked, xml::tag::kField));
  for (const xml::Element* field : reference_fields) {
    const char* access = field->FindAttribute(xml::attribute::kAccess);
    const int rank = AccessRank(access);
    const bool is_static = field->FindAttribute(xml::attribute::kStatic) != nullptr;
    // AccessRank gives Public 2, Protected 1 and Private 0. A private member (0) or an unknown
    // access (-1) is never compared, and a non-static member is compared only when the class has a
    // layout.
    if (rank < 1 || (!is_static && !layout)) continue;
    ReportMirror report_field(report, xml::tag::kField);
    report_field.CopyAttribute(xml::attribute::kName, field->FindAttribute(xml::attribute::kName));
    const xml::Element* counterpart =
        checked_fields.Find(field->FindAttribute(xml::attribute::kName));
    if (counterpart != nullptr) report_field.SetCounterpart(counterpart);
    // DMHC is reported when the member is gone, its access is narrower (Public 2 to Protected 1;
    // widening passes), its staticness differs, or its type or bit width changed. The checked text
    // is empty when the member is gone.
    if (counterpart == nullptr ||
        AccessRank(counterpart->FindAttribute(xml::attribute::kAccess)) < rank ||
        is_static != (counterpart->FindAttribute(xml::attribute::kStatic) != nullptr) ||
        !SameOptionalValue(field->FindAttribute(xml::attribute::kType),
                           counterpart->FindAttribute(xml::attribute::kType)) ||
        !SameOptionalValue(field->FindAttribute(xml::attribute::kBitWidth),
                           counterpart->FindAttribute(xml::attribute::kBitWidth))) {
      AddError(report_field, MessageCode::kDMHC, [&](const FindingCollector& shown) {
        return ComparedValues{FieldText(*field, shown),
                              counterpart != nullptr ? FieldText(*counterpart, shown) : ""};
      });
      // A changed member's offset is not compared as well, so each member gets at most one of DMHC
      // and DMHM.
      continue;
    }
    CompareConstantValues(*field, *counterpart, report_field);
    const char* reference_offset = field->FindAttribute(xml::attribute::kBitOffset);
    const char* checked_offset = counterpart->FindAttribute(xml::attribute::kBitOffset);
    // Offsets are compared only when both sides give one; 0 against 32 gives DMHM "byte 0|byte 4".
    if (reference_offset != nullptr && checked_offset != nullptr &&
        !SameOptionalValue(reference_offset, checked_offset)) {
      AddError(report_field, MessageCode::kDMHM, [&](const FindingCollector& shown) {
        return ComparedValues{OffsetText(reference_offset, shown),
                              OffsetText(checked_offset, shown)};
      });
    }
  }
}

}  // namespace

void CompareCxxClasses(const ClassPair& classes, ReportMirror& report) {
  const xml::Element& reference = classes.reference;
  const xml::Element& checked = classes.checked;
  const char* reference_traits = reference.FindAttribute(xml::attribute::kTraits);
  const char* checked_traits = checked.FindAttribute(xml::attribute::kTraits);
  // Both sides need "Traits"; without them nothing at all is compared, not even the fields.
  if (reference_traits == nullptr || checked_traits == nullptr) return;
  const unsigned traits = TraitBits(reference_traits);
  const bool derivable = (traits & kTraitDerivable) != 0;
  // The reference traits decide which checks run; the checked traits are looked at here only for
  // "final".
  if (derivable && (TraitBits(checked_traits) & kTraitFinal) != 0) {
    AddError(report, MessageCode::kCBF, [&](const FindingCollector& shown) {
      return ComparedValues{shown.AsWritten(reference_traits), shown.AsWritten(checked_traits)};
    });
  }
  CompareVirtualTables(classes.reference_methods, classes.checked_methods, derivable, report);
  if (derivable) ReportNewPureVirtuals(classes.reference_methods, classes.checked_methods, report);
  // Static data members are still compared when `layout` is false, inside CompareFields.
  const bool layout = (traits & (kTraitCreatable | kTraitDerivable)) != 0;
  if (layout) {
    CompareSizes(reference, checked, report);
    CompareBases(reference, checked, report);
  }
  CompareFields(reference, checked, layout, report);
}

}  // namespace zor2

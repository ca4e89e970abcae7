/*
 * Defines every kind of finding a run can report. The MessageCode enum gives each kind a code.
 * kMessageTypes is a constexpr table that gives each code its report ID, full name, HTML help and
 * the Breaks value saying what it breaks. The table is indexed by the numeric value of the code,
 * and the order of the enumerators is also the order in which every listing shows them. Two
 * static_asserts check at compile time that each entry sits at its code's index and that only the
 * first kClassicMessageTypeCount entries leave Breaks unsaid. MessageTypeOf looks up one entry,
 * MessageTypesOf hands out the prefix a run shows, and CountsFor, BreaksName and BreaksDescription
 * turn a Breaks value into a filtering decision or into text.
 */
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace zor2 {

// The kinds of finding, in the order in which the help page, the exports and
// every count list them: the thirteen of every run, then those of the C++ rule
// set ("-cxx"), which only its runs show.
enum class MessageCode {
  // kFHBD has the value 0, and each later enumerator takes the next value. That value is the index
  // of the code's entry in kMessageTypes, so inserting a code here shifts every later entry and
  // needs the table to change in step.
  kFHBD,
  kLHC,
  kUHC,
  kCHBD,
  kMHBDM,
  kNPVM,
  kADVHC,
  kMRTHC,
  kINDM,
  kCINMA,
  kPMHC,
  kMOHBC,
  // kARVHC is the last of the classic kinds and has the value 12, so kClassicMessageTypeCount (13)
  // ends the classic prefix right after it.
  kARVHC,
  // The C++ rule set.
  kMQHC,
  kMAHBN,
  kCBE,
  kVTHC,
  kPVMHBA,
  kCBF,
  kVMBF,
  kCSHC,
  kDMHC,
  kDMHM,
  kBCHC,
  kEHBD,
  kEVHC,
  kEUTHC,
  kTAHC,
  kTHBD,
  kCBO,
  kVHBD,
  kVHC,
  kCVHC,
  // kMHBD has the value 33 and is the last code, which is why the table is declared with 34
  // entries. Adding a code means growing that size and appending its entry at the same place, or
  // the static_asserts below stop the build.
  kMHBD,
};

// What a change breaks: clients' builds (source), running clients built
// against the reference (binary), or both. The thirteen message types were
// made for automation interfaces and say nothing of it.
enum class Breaks { kUnsaid, kSource, kBinary, kBoth };

// Whether findings that break `breaks` count when only changes that break
// `selected` (kSource, kBinary or kBoth) are to fail: those that say nothing
// always count.
constexpr bool CountsFor(Breaks breaks, Breaks selected) {
  // Worked cases: (kBinary, kBoth) and (kBoth, kSource) return true here. (kUnsaid, anything) also
  // returns true, so the classic kinds are never filtered out by the selection.
  if (breaks == Breaks::kUnsaid || selected == Breaks::kBoth || breaks == Breaks::kBoth) {
    return true;
  }
  // Only kSource or kBinary can reach this line, on both sides. (kSource, kSource) counts, while
  // (kSource, kBinary) returns false and the finding is left out of the failing count.
  return breaks == selected;
}

// "source", "binary" or "both"; empty for kUnsaid.
constexpr std::string_view BreaksName(Breaks breaks) {
  switch (breaks) {
    case Breaks::kSource:
      return "source";
    case Breaks::kBinary:
      return "binary";
    case Breaks::kBoth:
      return "both";
    // kUnsaid leaves the switch and reaches the empty result below, as the contract above
    // promises.
    case Breaks::kUnsaid:
      break;
  }
  return "";
}

// What a change that breaks `breaks` breaks, for a reader; empty for kUnsaid.
constexpr std::string_view BreaksDescription(Breaks breaks) {
  switch (breaks) {
    case Breaks::kSource:
      return "source (clients' builds)";
    case Breaks::kBinary:
      return "binary (running clients)";
    case Breaks::kBoth:
      return "source and binary (clients' builds and running clients)";
    // As in BreaksName, kUnsaid falls through to the empty description.
    case Breaks::kUnsaid:
      break;
  }
  return "";
}

// What the outputs say of a kind of finding: its short code (the report's
// "ID"), its full name, its help text, which is HTML, and what it breaks.
struct MessageType {
  MessageCode code;
  // In every entry, id spells the enumerator without its leading k, for example "CBE" for kCBE.
  std::string_view id;
  std::string_view full_name;
  // The help text holds markup such as <BR> and <PRE>, so an output that writes it as plain text
  // shows those tags literally.
  std::string_view help;
  // This field defaults to kUnsaid, so the classic entries, which give only four initializers, get
  // it implicitly. Each entry of the C++ rule set names its own value.
  Breaks breaks = Breaks::kUnsaid;
};

// This is the length of the classic prefix: indices 0 to 12, from kFHBD to kARVHC. MessageTypesOf
// cuts the table here when the C++ rule set is off, and BreaksSaidAfterTheThirteen uses it as the
// dividing index.
inline constexpr size_t kClassicMessageTypeCount = 13;

// Each entry's position must equal its code's value, and the 34 must equal the number of codes. An
// initializer list shorter than the size would leave trailing entries with code 0 and an empty id,
// which TableFollowsCodes rejects.
inline constexpr std::array<MessageType, 34> kMessageTypes = {{
    {MessageCode::kFHBD, "FHBD", "File Has Been Deleted",
     "Deleting a ZOR2 File (L1 or L2) is not allowed.<BR>Current file is L1 or L2, was present in "
     "Reference WS and has disappeared in checked WS."},
    {MessageCode::kLHC, "LHC", "@ZOR2Level Has Changed",
     "Changing a ZOR2Level tag is not allowed (this tag has changed or disappeared).@ZOR2Level has "
     "either changed or been deleted."},
    {MessageCode::kUHC, "UHC", "@ZOR2Usage Has Changed",
     "@ZOR2Usage has either disappeared or changed in a wrong way.<BR>The following changes are "
     "only allowed :<BR><PRE>     U1 -> U2 <BR>     U3 -> U4 <BR>     U3 -> U5 <BR></PRE>"},
    {MessageCode::kCHBD, "CHBD", "Class Has Been Deleted",
     "Deleting a Class is not allowed in a L1 or L2 interface.<BR>Current class was declared in "
     "current file in Reference WS and is no more declared in this file"},
    {MessageCode::kMHBDM, "MHBDM", "Method Has Been Deleted or Modified",
     "Deleting or a modifying a Public or Protected Method is not allowed in a ZOR2 "
     "interface.<BR>Current method was declared for current class in Reference WS and is no more "
     "declared in Checked WS.<BR>A method is seen as identical if : <BR><PRE>\t\t- the name is the "
     "same <BR>\t\t- the access (Public, Protected, Private) is the same <BR>\t\t- for each "
     "argument the type is the same</PRE>"},
    {MessageCode::kNPVM, "NPVM", "New Pure Virtual Method",
     "Declaring a new Pure Virtual Method for a U2 or U5 class is not allowed (even if this method "
     "is nodoc).<BR>Current method is pure virtual, was not declared in Reference WS and is "
     "declared in Checked WS."},
    {MessageCode::kADVHC, "ADVHC", "Argument Default Value Has Changed",
     "Default value of current Method argument has appeared, disappeared or changed"},
    {MessageCode::kMRTHC, "MRTHC", "Method Returned Type Has Changed",
     "Returned Type of current method is different between reference WS and checked WS"},
    {MessageCode::kINDM, "INDM", "Illegal nodoc Method",
     "Method is @nodoc in checked level and was not in reference level"},
    {MessageCode::kCINMA, "CINMA", "Class Is No More Automation",
     "Class that was declared for automation is not an automation class anymore"},
    {MessageCode::kPMHC, "PMHC", "Property Modifier Has Changed",
     "The Property modifier of a Method has changed"},
    {MessageCode::kMOHBC, "MOHBC", "Method Order Has Been Changed",
     "The orders of the methods has changed for an automation class"},
    {MessageCode::kARVHC, "ARVHC", "Automation Return Value Has Changed",
     "IDLRETVAL modifier has been changed for parameters of the method"},
    {MessageCode::kMQHC, "MQHC", "Method Qualifiers Have Changed",
     "A qualifier of a Public or Protected member function has appeared or disappeared: const, "
     "volatile, & or &&, static, or virtual (a destructor that is no longer virtual "
     "included).<BR>Clients compiled against the Reference WS call, take the address of or "
     "override a function that the Checked WS no longer declares so.",
     Breaks::kBoth},
    {MessageCode::kMAHBN, "MAHBN", "Method Access Has Been Narrowed",
     "A Public member function became Protected or Private, or a Protected one became "
     "Private.<BR>Clients that call it (for a Protected one, classes derived from its class) "
     "no longer compile. Under -cxx this finding takes the place of MHBDM for such a method.",
     Breaks::kSource},
    {MessageCode::kCBE, "CBE", "Conversion Became Explicit",
     "A constructor or a conversion function that converted implicitly is declared explicit "
     "in Checked WS.<BR>Clients' implicit conversions and copy-initializations ("
     "T t = x; T t = {a, b}; return {a, b};) no longer compile.",
     Breaks::kSource},
    {MessageCode::kVTHC, "VTHC", "Virtual Table Has Changed",
     "The virtual functions that a polymorphic class introduces (those it declares and that "
     "override nothing), in their order, have changed: one was removed or moved, or, in a "
     "class that clients can derive from, one was added (pure or not, at the end "
     "included).<BR>Clients compiled against Reference WS call through the wrong entry of the "
     "virtual table, or their derived classes have a virtual table that is too short. Adding a "
     "virtual function at the end of a class that clients cannot derive from (final, or "
     "without a Public or Protected constructor) is no break.",
     Breaks::kBinary},
    {MessageCode::kPVMHBA, "PVMHBA", "Pure Virtual Method Has Been Added",
     "A class that clients can derive from (not final, with a Public or Protected "
     "constructor) declares a pure virtual function that Reference WS did not declare pure "
     "(a new one, or a virtual one made pure).<BR>Clients' derived classes that do not "
     "override it become abstract and can no longer be created.",
     Breaks::kSource},
    {MessageCode::kCBF, "CBF", "Class Became Final",
     "A class that clients could derive from is final in Checked WS.<BR>Clients' derived "
     "classes no longer compile.",
     Breaks::kSource},
    {MessageCode::kVMBF, "VMBF", "Virtual Method Became Final",
     "A virtual function of a class that clients can derive from is final in Checked "
     "WS.<BR>Clients' derived classes that override it no longer compile.",
     Breaks::kSource},
    {MessageCode::kCSHC, "CSHC", "Class Size Has Changed",
     "The size or the alignment of a class that clients can create or derive from (a Public "
     "or Protected constructor) has changed.<BR>Clients compiled against Reference WS "
     "allocate, embed, copy or derive from it with the old layout. A class that clients "
     "cannot create or derive from may change its size freely.",
     Breaks::kBinary},
    {MessageCode::kDMHC, "DMHC", "Data Member Has Changed",
     "A Public or Protected data member of a class that clients can create or derive from "
     "has been removed, retyped, made a bit-field of another width, or made less "
     "accessible.<BR>Clients that use it no longer compile, or read it with the old type.",
     Breaks::kBoth},
    {MessageCode::kDMHM, "DMHM", "Data Member Has Moved",
     "A Public or Protected data member of a class that clients can create or derive from "
     "sits at another offset in the class.<BR>Clients compiled against Reference WS read and "
     "write it at the old offset.",
     Breaks::kBinary},
    {MessageCode::kBCHC, "BCHC", "Base Classes Have Changed",
     "The direct base classes of a class that clients can create or derive from have "
     "changed: one was added, removed or moved, or its access or virtuality changed.<BR>The "
     "layout of the class and its conversions to its bases are not those clients were "
     "compiled with.",
     Breaks::kBoth},
    {MessageCode::kEHBD, "EHBD", "Enumerator Has Been Deleted",
     "An enumerator of an enumeration is no longer declared.<BR>Clients that name it no "
     "longer compile, and clients compiled against Reference WS still pass its value.",
     Breaks::kBoth},
    {MessageCode::kEVHC, "EVHC", "Enumerator Value Has Changed",
     "The value of an enumerator has changed (enumerators inserted or removed before it "
     "renumber it).<BR>Clients compiled against Reference WS pass and expect the old value. "
     "Appending an enumerator after the last one changes no value.",
     Breaks::kBinary},
    {MessageCode::kEUTHC, "EUTHC", "Enumeration Underlying Type Has Changed",
     "The underlying type of an enumeration has changed.<BR>Its size and the way it is passed "
     "may not be those clients were compiled with.",
     Breaks::kBinary},
    {MessageCode::kTAHC, "TAHC", "Type Alias Has Changed",
     "A typedef or alias names another type than in Reference WS (whether or not a function "
     "uses it yet).<BR>Clients that use it get another type: functions that take or return "
     "it have another signature, and what clients store in it another layout.",
     Breaks::kBoth},
    {MessageCode::kTHBD, "THBD", "Type Has Been Deleted",
     "An enumeration or a typedef or alias is no longer declared in the file.<BR>Clients that "
     "name it no longer compile. (A class is CHBD.)",
     Breaks::kSource},
    {MessageCode::kCBO, "CBO", "Class Became Opaque",
     "A class that the file defined is only declared in Checked WS: no header of the checked "
     "unit defines it.<BR>Clients can no longer create it, copy it, call its members or take "
     "its size; they can only point to it.",
     Breaks::kSource},
    {MessageCode::kVHBD, "VHBD", "Variable Has Been Deleted",
     "A variable of a namespace is no longer declared in the file.<BR>Clients that use it no "
     "longer compile, and clients compiled against Reference WS no longer find it.",
     Breaks::kBoth},
    {MessageCode::kVHC, "VHC", "Variable Has Changed",
     "The type of a variable of a namespace has changed.<BR>Clients compiled against Reference "
     "WS read and write it with the old type.",
     Breaks::kBoth},
    {MessageCode::kCVHC, "CVHC", "Constant Value Has Changed",
     "The value of a constant (a const variable or static data member whose value the "
     "compiler knows, or an object-like macro) has changed.<BR>Clients compiled against "
     "Reference WS hold the old value, compiled in.",
     Breaks::kBinary},
    {MessageCode::kMHBD, "MHBD", "Macro Has Been Deleted",
     "An object-like macro that had a value is no longer defined in the file.<BR>Clients that "
     "use it no longer compile.",
     Breaks::kSource},
}};

// The table is indexed by the code: each entry must sit at its own code's place.
constexpr bool TableFollowsCodes() {
  // The loop checks every entry, so a missing, duplicated or reordered entry stops the build. For
  // example, swapping the kLHC and kUHC entries puts code 2 at index 1, and the function returns
  // false.
  for (size_t i = 0; i < kMessageTypes.size(); ++i) {
    if (static_cast<size_t>(kMessageTypes[i].code) != i) return false;
  }
  return true;
}
// Because this is proven at compile time, MessageTypeOf can index the table with no run-time
// check.
static_assert(TableFollowsCodes());

// The thirteen say nothing of what they break, every later type does.
constexpr bool BreaksSaidAfterTheThirteen() {
  for (size_t i = 0; i < kMessageTypes.size(); ++i) {
    // Comparing the two booleans requires kUnsaid exactly at indices 0 to 12. An entry at index 5
    // with kSource, or an entry at index 20 left at the default, makes the function return false.
    if ((kMessageTypes[i].breaks == Breaks::kUnsaid) != (i < kClassicMessageTypeCount)) {
      return false;
    }
  }
  return true;
}
static_assert(BreaksSaidAfterTheThirteen());

// The lookup relies on the static_assert above for the index to be right. Its precondition is that
// `code` is one of the declared enumerators and not a value cast from an arbitrary integer.
inline const MessageType& MessageTypeOf(MessageCode code) {
  return kMessageTypes[static_cast<size_t>(code)];
}

// The message types a run shows: the thirteen, and with the C++ rule set
// (`cxx_rules`) those after them.
inline std::span<const MessageType> MessageTypesOf(bool cxx_rules) {
  // first(13) gives only the classic kinds, while first(34) gives the whole table. The span views
  // the inline constexpr array, which has static storage, so the span stays valid for the whole
  // program.
  return std::span<const MessageType>(kMessageTypes)
      .first(cxx_rules ? kMessageTypes.size() : kClassicMessageTypeCount);
}

}  // namespace zor2

/*
 * Works out what C++ implies about a class beyond what it writes: which special members the
 * compiler provides, which inherited virtual functions stay unoverridden, and traits such as
 * abstract, creatable or derivable. ReadDeclaredMembers reads a class's own special members.
 * ClassFacts keeps that result, and the obstacles found in the class's bases and fields, by USR,
 * so a class reached through many others is examined once. AddImplicitMembers combines the
 * declared members with the obstacles to decide which implicit members to add. InheritsVirtual and
 * InheritedVirtuals walk the bases without revisiting a USR.
 */
#include "describe/class_facts.h"

#include <set>
#include <string>
#include <utility>

#include "describe/clang_handles.h"

namespace zor2::describe {
namespace {

bool IsConstructor(CXCursor cursor) {
  // A constructor template is a FunctionTemplate cursor whose templated kind is Constructor, so it
  // also counts as a declared constructor.
  return clang_getCursorKind(cursor) == CXCursor_Constructor ||
         (clang_getCursorKind(cursor) == CXCursor_FunctionTemplate &&
          clang_getTemplateCursorKind(cursor) == CXCursor_Constructor);
}

bool IsUsable(CXCursor member) {
  // A deleted member reports NotAvailable; a protected member counts as usable, since only private
  // is excluded.
  return clang_getCursorAvailability(member) != CXAvailability_NotAvailable &&
         clang_getCXXAccessSpecifier(member) != CX_CXXPrivate;
}

// The class definition that `type` names, or a null cursor. A template's
// implicit instantiation shows none of its members: its template's stand in.
CXCursor DefinitionOf(CXType type) {
  // The canonical type strips typedefs and aliases, so the declaration reached is the class
  // itself.
  const CXCursor declaration = clang_getTypeDeclaration(clang_getCanonicalType(type));
  if (clang_Cursor_isNull(declaration)) return declaration;
  const CXCursor definition = clang_getCursorDefinition(declaration);
  // A null definition (a class only declared) is returned as is; so is a definition with children.
  if (clang_Cursor_isNull(definition) || !ChildrenOf(definition).empty()) return definition;
  const CXCursor pattern = clang_getSpecializedCursorTemplate(definition);
  // A class with no children and no template it specializes is returned unchanged.
  return clang_Cursor_isNull(pattern) ? definition : pattern;
}

// The class's own name, without template arguments.
std::string ShortName(CXCursor definition) {
  std::string name = Take(clang_getCursorSpelling(definition));
  const size_t angle = name.find('<');
  // For example, "vector<int>" becomes "vector".
  if (angle != std::string::npos) name.erase(angle);
  return name;
}

// The type of the class `definition` itself: its identity and how a person
// writes it.
struct SelfType {
  std::string identity;
  std::string written;
};

SelfType SelfTypeOf(CXCursor definition, const TemplateParameters& parameters) {
  const CXType type = clang_getCursorType(definition);
  // A class template's cursor has no valid type, so this branch serves plain classes and
  // specializations.
  if (type.kind != CXType_Invalid) {
    return {TypeIdentity(type, parameters), parameters.Written(Take(clang_getTypeSpelling(type)))};
  }
  // A class template's own type is its name with its parameters.
  SelfType self{ShortName(definition) + "<", ShortName(definition) + "<"};
  bool first = true;
  // For parameters declared T and a pack Args, written becomes "Box<T, Args...>"; identity uses
  // the positional spellings in the same pattern.
  for (const TemplateParameters::Parameter& parameter : parameters.Innermost()) {
    if (!first) {
      self.identity += ", ";
      self.written += ", ";
    }
    first = false;
    self.identity += parameter.positional;
    self.written += parameter.declared.empty() ? parameter.positional : parameter.declared;
    if (parameter.pack) {
      self.identity += "...";
      self.written += "...";
    }
  }
  self.identity += ">";
  self.written += ">";
  return self;
}

// Whether `parameter` is a reference of kind `kind` to the class whose
// identity is `self` (or, with CXType_Record, the class itself by value).
bool IsOfClass(CXCursor parameter, CXTypeKind kind, const std::string& self,
               const TemplateParameters& parameters) {
  const CXType type = clang_getCanonicalType(clang_getCursorType(parameter));
  // CXType_Record serves as a by-value flag: the parameter's own type is compared instead of its
  // pointee, and its kind is not checked.
  const bool by_value = kind == CXType_Record;
  if (!by_value && type.kind != kind) return false;
  std::string identity = TypeIdentity(by_value ? type : clang_getPointeeType(type), parameters);
  // A leading "const " is dropped, so const X & and X & both match X.
  if (identity.compare(0, 6, "const ") == 0) identity.erase(0, 6);
  return identity == self;
}

std::vector<CXCursor> ParametersOf(CXCursor function) {
  std::vector<CXCursor> parameters;
  for (CXCursor child : ChildrenOf(function)) {
    if (clang_getCursorKind(child) == CXCursor_ParmDecl) parameters.push_back(child);
  }
  return parameters;
}

DeclaredMembers ReadDeclaredMembers(CXCursor definition) {
  DeclaredMembers declared;
  const TemplateParameters parameters = TemplateParameters::Around(definition);
  const std::string self = SelfTypeOf(definition, parameters).identity;
  for (CXCursor child : ChildrenOf(definition)) {
    const CXCursorKind kind = clang_getCursorKind(child);
    // Any constructor, special or not and template or not, suppresses the implicit default
    // constructor, hence any_constructor.
    if (IsConstructor(child)) {
      declared.any_constructor = true;
      if (clang_getCXXAccessSpecifier(child) != CX_CXXPrivate &&
          clang_getCursorAvailability(child) != CXAvailability_NotAvailable) {
        declared.public_or_protected_constructor = true;
      }
      // Constructor templates stop here; the default, copy and move tests below apply only to
      // plain constructor cursors.
      if (kind != CXCursor_Constructor) continue;
      if (clang_CXXConstructor_isDefaultConstructor(child)) {
        declared.default_constructor = true;
        // Usability is taken from the last default constructor seen.
        declared.usable_default_constructor = IsUsable(child);
      } else if (clang_CXXConstructor_isCopyConstructor(child)) {
        declared.copy_constructor = true;
        declared.usable_copy_constructor = IsUsable(child);
      } else if (clang_CXXConstructor_isMoveConstructor(child)) {
        // Move constructor usability is not kept; declaring one is enough to suppress the implicit
        // copy members.
        declared.move_constructor = true;
      }
    } else if (kind == CXCursor_Destructor) {
      declared.destructor = true;
      if (clang_CXXMethod_isVirtual(child)) declared.virtual_destructor = true;
    } else if (kind == CXCursor_CXXMethod && Take(clang_getCursorSpelling(child)) == "operator=") {
      const std::vector<CXCursor> arguments = ParametersOf(child);
      if (arguments.size() != 1) continue;
      // Tested first, so X && is a move; X &, const X & and X by value count as copy assignment.
      if (IsOfClass(arguments[0], CXType_RValueReference, self, parameters)) {
        declared.move_assignment = true;
      } else if (IsOfClass(arguments[0], CXType_LValueReference, self, parameters) ||
                 IsOfClass(arguments[0], CXType_Record, self, parameters)) {
        declared.copy_assignment = true;
        declared.usable_copy_assignment = IsUsable(child);
      }
    }
    // Runs for the destructor and for the operator= handled above as well as for other methods.
    if ((kind == CXCursor_CXXMethod || kind == CXCursor_Destructor ||
         kind == CXCursor_ConversionFunction) &&
        clang_CXXMethod_isVirtual(child)) {
      declared.virtual_function = true;
      if (clang_CXXMethod_isPureVirtual(child)) declared.pure_virtual_function = true;
    }
  }
  return declared;
}

// Whether `type` depends on a template parameter: which class it names is
// then known only where the template is used.
bool IsDependent(CXType type) {
  // libclang spells a canonical dependent type with "type-parameter-" placeholders, so a match
  // means a template parameter is involved.
  return Take(clang_getTypeSpelling(clang_getCanonicalType(type))).find("type-parameter-") !=
         std::string::npos;
}

// The class definitions that `definition` derives from directly, those that
// depend on its template parameters left out.
std::vector<CXCursor> BasesOf(CXCursor definition) {
  std::vector<CXCursor> bases;
  for (CXCursor child : ChildrenOf(definition)) {
    if (clang_getCursorKind(child) != CXCursor_CXXBaseSpecifier) continue;
    if (IsDependent(clang_getCursorType(child))) continue;
    // A base whose definition cannot be found is dropped.
    const CXCursor base = DefinitionOf(clang_getCursorType(child));
    if (!clang_Cursor_isNull(base)) bases.push_back(base);
  }
  return bases;
}

// The direct bases of `definition` with the access through which each is
// inherited, those that depend on its template parameters left out.
std::vector<std::pair<CXCursor, CX_CXXAccessSpecifier>> BasesWithAccess(CXCursor definition) {
  std::vector<std::pair<CXCursor, CX_CXXAccessSpecifier>> bases;
  for (CXCursor child : ChildrenOf(definition)) {
    if (clang_getCursorKind(child) != CXCursor_CXXBaseSpecifier) continue;
    if (IsDependent(clang_getCursorType(child))) continue;
    const CXCursor base = DefinitionOf(clang_getCursorType(child));
    if (!clang_Cursor_isNull(base)) bases.emplace_back(base, clang_getCXXAccessSpecifier(child));
  }
  return bases;
}

// The narrower of two accesses.
CX_CXXAccessSpecifier Narrower(CX_CXXAccessSpecifier a, CX_CXXAccessSpecifier b) {
  auto rank = [](CX_CXXAccessSpecifier access) {
    // Private ranks highest: Narrower(Public, Protected) is Protected and Narrower(Protected,
    // Private) is Private; on a tie `a` is returned, and an invalid access ranks like Public.
    return access == CX_CXXPrivate ? 2 : access == CX_CXXProtected ? 1 : 0;
  };
  return rank(a) >= rank(b) ? a : b;
}

// Adds to `covered` the functions that `method` overrides, at any depth.
void CoverOverridden(CXCursor method, std::set<std::string>* covered) {
  // Depth-first over overrides with an explicit stack; a USR already in `covered` is not expanded
  // again, so a function reached along two paths is walked once.
  std::vector<CXCursor> pending = {method};
  while (!pending.empty()) {
    const CXCursor at = pending.back();
    pending.pop_back();
    CXCursor* overridden = nullptr;
    unsigned count = 0;
    clang_getOverriddenCursors(at, &overridden, &count);
    for (unsigned i = 0; i < count; ++i) {
      if (covered->insert(Take(clang_getCursorUSR(overridden[i]))).second) {
        pending.push_back(overridden[i]);
      }
    }
    // Released after each cursor's list is read; the cursors kept in `pending` are CXCursor
    // values, not pointers into the array.
    clang_disposeOverriddenCursors(overridden);
  }
}

bool IsVirtualMember(CXCursor cursor) {
  const CXCursorKind kind = clang_getCursorKind(cursor);
  return (kind == CXCursor_CXXMethod || kind == CXCursor_ConversionFunction) &&
         clang_CXXMethod_isVirtual(cursor) != 0;
}

}  // namespace

std::vector<InheritedVirtual> InheritedVirtuals(CXCursor definition) {
  std::vector<InheritedVirtual> inherited;
  // A class with no usable bases inherits nothing, so no walk is needed.
  if (BasesWithAccess(definition).empty()) return inherited;
  std::set<std::string> covered;  // functions that a nearer class overrides
  std::set<std::string> seen;     // classes walked
  // Nearest first: the class itself, then its bases in order, then theirs.
  std::vector<std::pair<CXCursor, CX_CXXAccessSpecifier>> level = {{definition, CX_CXXPublic}};
  while (!level.empty()) {
    std::vector<std::pair<CXCursor, CX_CXXAccessSpecifier>> next;
    for (const auto& [at, path_access] : level) {
      // A base reached twice, as in a diamond, is walked once, with the access of the path that
      // reached it first.
      if (!seen.insert(Take(clang_getCursorUSR(at))).second) continue;
      // The class's own virtual functions are never reported, but they still cover what they
      // override.
      const bool own = clang_equalCursors(at, definition) != 0;
      for (CXCursor member : ChildrenOf(at)) {
        if (!IsVirtualMember(member)) continue;
        // A member already covered was overridden by a nearer class; inserting it also keeps a
        // later repeat from being reported.
        const bool overridden = !covered.insert(Take(clang_getCursorUSR(member))).second;
        // Runs even for the class's own and overridden members, so the versions in deeper bases
        // are covered too.
        CoverOverridden(member, &covered);
        if (own || overridden) continue;
        const CX_CXXAccessSpecifier access =
            Narrower(clang_getCXXAccessSpecifier(member), path_access);
        if (access != CX_CXXPrivate) inherited.push_back({member, access});
      }
      for (const auto& [base, base_access] : BasesWithAccess(at)) {
        // Direct bases keep their declared access; deeper ones are narrowed by the path, so a
        // public base of a protected base is reached as Protected.
        next.emplace_back(base, own ? base_access : Narrower(base_access, path_access));
      }
    }
    // Going level by level reports nearer classes' functions before those of farther ones.
    level = std::move(next);
  }
  return inherited;
}

// The bases are walked with a list of their own, each once.
bool ClassFacts::InheritsVirtual(CXCursor definition, bool destructor_only) {
  std::vector<CXCursor> pending = {definition};
  std::set<std::string> seen;
  while (!pending.empty()) {
    const CXCursor at = pending.back();
    pending.pop_back();
    if (!seen.insert(Take(clang_getCursorUSR(at))).second) continue;
    const DeclaredMembers& declared = Declared(at);
    // The class itself is tested first, so a class declaring a virtual function counts as well as
    // one inheriting it.
    if (destructor_only ? declared.virtual_destructor : declared.virtual_function) return true;
    for (CXCursor base : BasesOf(at)) pending.push_back(base);
  }
  return false;
}

namespace {

bool HasInitializer(CXCursor field) {
  int expressions = 0;
  for (CXCursor child : ChildrenOf(field)) {
    if (clang_isExpression(clang_getCursorKind(child))) ++expressions;
  }
  // A bit-field's width is itself an expression child, so one expression is discounted: int x : 3
  // = 1 has two and counts as initialized, int x : 3 has one and does not.
  return expressions > (clang_Cursor_isBitField(field) ? 1 : 0);
}

}  // namespace

const DeclaredMembers& ClassFacts::Declared(CXCursor definition) {
  std::string usr = Take(clang_getCursorUSR(definition));
  const auto found = declared_.find(usr);
  if (found != declared_.end()) return found->second;
  // Read on first request; the returned reference stays valid because inserting into a std::map
  // moves no existing element.
  return declared_.emplace(std::move(usr), ReadDeclaredMembers(definition)).first->second;
}

void ClassFacts::AddClassObstacles(CXCursor definition, int depth, Obstacles* obstacles) {
  if (clang_Cursor_isNull(definition)) return;
  const DeclaredMembers& declared = Declared(definition);
  // What the class does not declare, the compiler declares for it, unless
  // its own members and bases stand in the way; past a few levels of members
  // of members, they are taken to be usable.
  Obstacles own;
  // From depth 8 on, a class's members and bases are not looked at and count as raising no
  // obstacle, which bounds the recursion through member types.
  if (depth < 8) own = ObstaclesOf(definition, depth + 1);
  const bool moves = declared.move_constructor || declared.move_assignment;
  // A class that declares any constructor blocks default construction unless a usable default
  // constructor is declared; one that declares none is blocked only by its own members and bases.
  if (declared.any_constructor ? !declared.usable_default_constructor : own.default_constructor) {
    obstacles->default_constructor = true;
  }
  // A declared move constructor or move assignment blocks the implicit copy constructor, even when
  // nothing else does.
  if (declared.copy_constructor ? !declared.usable_copy_constructor
                                : moves || own.copy_constructor) {
    obstacles->copy_constructor = true;
  }
  // The same rule as for the copy constructor: a declared move member blocks the implicit copy
  // assignment.
  if (declared.copy_assignment ? !declared.usable_copy_assignment : moves || own.copy_assignment) {
    obstacles->copy_assignment = true;
  }
}

const ClassFacts::Obstacles& ClassFacts::ObstaclesOf(CXCursor definition, int depth) {
  // Kept by USR with the depth that first reached the class; later requests reuse it whatever
  // their depth.
  std::string usr = Take(clang_getCursorUSR(definition));
  const auto found = obstacles_.find(usr);
  if (found != obstacles_.end()) return found->second;
  // Each step through AddClassObstacles adds one to the depth, so this recursion ends at the limit
  // there.
  Obstacles obstacles = FindObstacles(definition, depth);
  return obstacles_.emplace(std::move(usr), obstacles).first->second;
}

ClassFacts::Obstacles ClassFacts::FindObstacles(CXCursor definition, int depth) {
  Obstacles obstacles;
  // Bases are handed the same depth; AddClassObstacles adds one when it looks into their own
  // members.
  for (CXCursor base : BasesOf(definition)) AddClassObstacles(base, depth, &obstacles);
  for (CXCursor child : ChildrenOf(definition)) {
    if (clang_getCursorKind(child) != CXCursor_FieldDecl) continue;
    const CXType type = clang_getCanonicalType(clang_getCursorType(child));
    // A field whose type depends on a template parameter is assumed to raise no obstacle.
    if (IsDependent(type)) continue;
    const bool initialized = HasInitializer(child);
    // A reference member blocks copy assignment, and the default constructor unless it has an
    // initializer; an rvalue reference also blocks the copy constructor.
    if (type.kind == CXType_LValueReference || type.kind == CXType_RValueReference) {
      if (!initialized) obstacles.default_constructor = true;
      obstacles.copy_assignment = true;
      if (type.kind == CXType_RValueReference) obstacles.copy_constructor = true;
      continue;
    }
    // Arrays are reduced to their element type, so Member m[2][3] is judged as Member.
    CXType element = type;
    while (element.kind == CXType_ConstantArray) element = clang_getArrayElementType(element);
    const CXCursor member_class = DefinitionOf(element);
    // A const element blocks copy assignment; a const element of non-class type without an
    // initializer also blocks the default constructor, while a const class element's default
    // construction is left to its class's own check.
    if (clang_isConstQualifiedType(element) != 0) {
      obstacles.copy_assignment = true;
      if (!initialized && clang_Cursor_isNull(member_class)) obstacles.default_constructor = true;
    }
    // Enumerations also have definitions, but only class, struct and union kinds are looked into.
    if (!clang_Cursor_isNull(member_class) && IsClassKind(clang_getCursorKind(member_class))) {
      Obstacles of_member;
      AddClassObstacles(member_class, depth, &of_member);
      // An initializer takes the place of the member's default construction, so that obstacle is
      // cleared.
      if (initialized) of_member.default_constructor = false;
      obstacles.default_constructor |= of_member.default_constructor;
      obstacles.copy_constructor |= of_member.copy_constructor;
      obstacles.copy_assignment |= of_member.copy_assignment;
    }
  }
  return obstacles;
}

namespace {

MethodDescription ImplicitMember(std::string name, std::string signature) {
  MethodDescription method;
  method.name = std::move(name);
  method.access = "Public";
  method.kind = MethodKind::kNonVirtual;
  method.signature = std::move(signature);
  method.implicit = true;
  method.qualifiers = "";
  return method;
}

}  // namespace

void ClassFacts::AddImplicitMembers(CXCursor definition, const TemplateParameters& parameters,
                                    ClassDescription* described) {
  const DeclaredMembers& declared = Declared(definition);
  const Obstacles& obstacles = ObstaclesOf(definition, 0);
  const std::string name = ShortName(definition);
  const SelfType self = SelfTypeOf(definition, parameters);
  const std::string& written = self.written;
  const std::string& identity = self.identity;
  const bool moves = declared.move_constructor || declared.move_assignment;

  // The implicit default constructor is added only when the class declares no constructor at all.
  if (!declared.any_constructor && !obstacles.default_constructor) {
    described->methods.push_back(ImplicitMember(name, name + "()"));
  }
  if (!declared.copy_constructor && !moves && !obstacles.copy_constructor) {
    MethodDescription copy = ImplicitMember(name, name + "(const " + written + " &)");
    // For a class template Box, the signature reads Box(const Box<T> &) from `written`, while the
    // argument type is spelled from `identity`.
    copy.args.push_back({"const " + identity + " &", "", std::nullopt, false});
    described->methods.push_back(std::move(copy));
  }
  if (!declared.copy_assignment && !moves && !obstacles.copy_assignment) {
    MethodDescription assign =
        ImplicitMember("operator=", written + " & operator=(const " + written + " &)");
    assign.returned_type = identity + " &";
    assign.args.push_back({"const " + identity + " &", "", std::nullopt, false});
    described->methods.push_back(std::move(assign));
  }
  if (!declared.destructor) {
    MethodDescription destructor = ImplicitMember("~" + name, "~" + name + "()");
    // Only the destructor looks at the bases: one with a virtual destructor makes the implicit one
    // virtual.
    if (InheritsVirtual(definition, true)) {
      destructor.kind = MethodKind::kVirtual;
      destructor.signature = "virtual " + destructor.signature;
      // Virtual only because a base's destructor is: it overrides that one.
      destructor.qualifiers = "virtual override";
    }
    described->methods.push_back(std::move(destructor));
  }
}

bool ClassFacts::IsDerivablePolymorphic(CXCursor definition) {
  if (HasAttribute(definition, CXCursor_CXXFinalAttr)) return false;
  const DeclaredMembers& declared = Declared(definition);
  // A class whose declared constructors are all private or deleted cannot be derived from by
  // clients.
  if (declared.any_constructor && !declared.public_or_protected_constructor) return false;
  return InheritsVirtual(definition, false);
}

void ClassFacts::AddLayoutFacts(CXCursor definition, const TemplateParameters& parameters,
                                ClassDescription* described) {
  const DeclaredMembers& declared = Declared(definition);
  const bool final = HasAttribute(definition, CXCursor_CXXFinalAttr);
  const bool abstract =
      clang_CXXRecord_isAbstract(definition) != 0 || declared.pure_virtual_function;
  const bool constructible = !declared.any_constructor || declared.public_or_protected_constructor;
  const bool union_kind = clang_getCursorKind(definition) == CXCursor_UnionDecl;
  std::string traits;
  auto add = [&traits](bool holds, const char* word) {
    if (!holds) return;
    if (!traits.empty()) traits += ' ';
    traits += word;
  };
  add(final, "final");
  add(abstract, "abstract");
  add(InheritsVirtual(definition, false), "polymorphic");
  add(constructible && !abstract, "creatable");
  // A final class with a virtual function and a public constructor gets "final polymorphic
  // creatable"; the words follow the order of these calls.
  add(constructible && !final && !union_kind, "derivable");
  described->traits = std::move(traits);

  const CXType type = clang_getCursorType(definition);
  if (type.kind != CXType_Invalid) {
    const long long size = clang_Type_getSizeOf(type);
    const long long align = clang_Type_getAlignOf(type);
    // libclang gives negative values when a size or alignment cannot be computed, as for dependent
    // or incomplete types, so both are set only when both are known.
    if (size >= 0 && align >= 0) {
      described->size = size;
      described->align = align;
    }
  }
  for (CXCursor child : ChildrenOf(definition)) {
    // Unlike BasesOf, every base specifier is listed here, dependent ones included, each spelled
    // by TypeIdentity.
    if (clang_getCursorKind(child) != CXCursor_CXXBaseSpecifier) continue;
    described->bases.push_back({TypeIdentity(clang_getCursorType(child), parameters),
                                AccessName(clang_getCXXAccessSpecifier(child)),
                                clang_isVirtualBase(child) != 0});
  }
}

}  // namespace zor2::describe

// Header-visible changes, one namespace each (see the case's steps).
#pragma once

namespace field_added {
struct C { int a; };
}  // namespace field_added

namespace private_field_added {
class C { public: C(); private: int a_; };
}  // namespace private_field_added

namespace field_removed {
struct C { int a; int b; };
}  // namespace field_removed

namespace field_type_changed {
struct C { int a; int b; };
}  // namespace field_type_changed

namespace field_type_same_size {
struct C { int a; };
}  // namespace field_type_same_size

namespace field_reordered {
struct C { int a; int b; };
}  // namespace field_reordered

namespace field_renamed {
struct C { int a; };
}  // namespace field_renamed

namespace field_became_private {
struct C { int a; };
}  // namespace field_became_private

namespace bitfield_width_changed {
struct C { unsigned a : 3; unsigned b : 5; };
}  // namespace bitfield_width_changed

namespace alignment_changed {
struct C { int a; };
}  // namespace alignment_changed

namespace base_added {
struct B { int b; }; struct C { int a; };
}  // namespace base_added

namespace base_removed {
struct B { int b; }; struct C : B { int a; };
}  // namespace base_removed

namespace bases_reordered {
struct A { int a; }; struct B { int b; }; struct C : A, B {};
}  // namespace bases_reordered

namespace base_became_virtual {
struct B { int b; }; struct C : B { int a; };
}  // namespace base_became_virtual

namespace base_access_narrowed {
struct B { int b; }; struct C : public B {};
}  // namespace base_access_narrowed

namespace union_member_type {
union C { int a; short b; };
}  // namespace union_member_type

namespace field_added_factory_class {
class C { public: static C* Make(); private: C(); int a_; };
}  // namespace field_added_factory_class

namespace static_member_added {
struct C { int a; };
}  // namespace static_member_added

namespace field_of_member_class_grows {
struct M { int m; }; struct C { M a; int b; };
}  // namespace field_of_member_class_grows

// Header-visible changes, one namespace each (see the case's steps).
#pragma once

namespace typedef_changed {
typedef long C;
}  // namespace typedef_changed

namespace alias_changed {
using C = const int*;
}  // namespace alias_changed

namespace typedef_removed {
}  // namespace typedef_removed

namespace class_removed {
}  // namespace class_removed

namespace class_became_opaque {
class C;
}  // namespace class_became_opaque

namespace typedef_used_by_field_changed {
typedef double T; struct C { T a; };
}  // namespace typedef_used_by_field_changed

namespace alias_template_changed {
template <class X> using C = const X*;
}  // namespace alias_template_changed

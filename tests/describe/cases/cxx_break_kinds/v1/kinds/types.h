// Header-visible changes, one namespace each (see the case's steps).
#pragma once

namespace typedef_changed {
typedef int C;
}  // namespace typedef_changed

namespace alias_changed {
using C = int*;
}  // namespace alias_changed

namespace typedef_removed {
typedef int C;
}  // namespace typedef_removed

namespace class_removed {
class C { public: void Run(); };
}  // namespace class_removed

namespace class_became_opaque {
class C { public: void Run(); };
}  // namespace class_became_opaque

namespace typedef_used_by_field_changed {
typedef float T; struct C { T a; };
}  // namespace typedef_used_by_field_changed

namespace alias_template_changed {
template <class X> using C = X*;
}  // namespace alias_template_changed

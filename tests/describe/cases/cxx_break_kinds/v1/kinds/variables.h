// Header-visible changes, one namespace each (see the case's steps).
#pragma once

namespace global_variable_removed {
extern int C;
}  // namespace global_variable_removed

namespace global_variable_type {
extern int C;
}  // namespace global_variable_type

namespace global_became_non_const {
extern const int C;
}  // namespace global_became_non_const

namespace constant_value_changed {
constexpr int C = 1;
}  // namespace constant_value_changed

namespace string_constant_changed {
constexpr const char* C = "a";
}  // namespace string_constant_changed

namespace static_member_removed {
struct C { static int a; };
}  // namespace static_member_removed

namespace static_member_type {
struct C { static int a; };
}  // namespace static_member_type

namespace static_constant_value {
struct C { static constexpr int a = 1; };
}  // namespace static_constant_value

namespace field_became_const {
struct C { int a; };
}  // namespace field_became_const

namespace struct_became_union {
struct C { int a; int b; };
}  // namespace struct_became_union

namespace callback_parameter_changed {
typedef void (*C)(int);
}  // namespace callback_parameter_changed

#define macro_value_changed 1

#define macro_removed 1

#define macro_without_value_removed

#define function_like_macro_changed(x) (x)

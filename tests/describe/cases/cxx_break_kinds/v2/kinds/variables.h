// Header-visible changes, one namespace each (see the case's steps).
#pragma once

namespace global_variable_removed {
}  // namespace global_variable_removed

namespace global_variable_type {
extern long C;
}  // namespace global_variable_type

namespace global_became_non_const {
extern int C;
}  // namespace global_became_non_const

namespace constant_value_changed {
constexpr int C = 2;
}  // namespace constant_value_changed

namespace string_constant_changed {
constexpr const char* C = "b";
}  // namespace string_constant_changed

namespace static_member_removed {
struct C {};
}  // namespace static_member_removed

namespace static_member_type {
struct C { static long a; };
}  // namespace static_member_type

namespace static_constant_value {
struct C { static constexpr int a = 2; };
}  // namespace static_constant_value

namespace field_became_const {
struct C { const int a; };
}  // namespace field_became_const

namespace struct_became_union {
union C { int a; int b; };
}  // namespace struct_became_union

namespace callback_parameter_changed {
typedef void (*C)(long);
}  // namespace callback_parameter_changed

#define macro_value_changed 2



#define function_like_macro_changed(x) (2 * x)

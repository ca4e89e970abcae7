// Header-visible changes, one namespace each (see the case's steps).
#pragma once

namespace enumerator_removed {
enum C { kA };
}  // namespace enumerator_removed

namespace enumerator_value_changed {
enum C { kA = 2 };
}  // namespace enumerator_value_changed

namespace enumerator_inserted {
enum C { kA, kX, kB };
}  // namespace enumerator_inserted

namespace enumerator_appended {
enum C { kA, kB, kC };
}  // namespace enumerator_appended

namespace scoped_enumerator_removed {
enum class C { kB };
}  // namespace scoped_enumerator_removed

namespace underlying_type_changed {
enum class C : int { kA };
}  // namespace underlying_type_changed

namespace enum_removed {
}  // namespace enum_removed

namespace enum_renamed_enumerator {
enum C { kAlpha };
}  // namespace enum_renamed_enumerator

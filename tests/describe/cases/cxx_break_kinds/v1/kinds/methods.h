// Header-visible changes, one namespace each (see the case's steps).
#pragma once

namespace method_removed {
class C { public: void Run(); };
}  // namespace method_removed

namespace method_const_removed {
class C { public: int Get() const; };
}  // namespace method_const_removed

namespace method_const_added {
class C { public: int Get(); };
}  // namespace method_const_added

namespace method_volatile_added {
class C { public: int Get(); };
}  // namespace method_volatile_added

namespace method_ref_qualifier_added {
class C { public: int Get(); };
}  // namespace method_ref_qualifier_added

namespace method_rvalue_ref_qualifier {
class C { public: int Get() &; };
}  // namespace method_rvalue_ref_qualifier

namespace method_became_non_static {
class C { public: static int Get(); };
}  // namespace method_became_non_static

namespace method_became_static {
class C { public: int Get(); };
}  // namespace method_became_static

namespace method_became_non_virtual {
class C { public: C(); virtual ~C(); virtual void Run(); };
}  // namespace method_became_non_virtual

namespace method_became_virtual {
class C { public: C(); virtual ~C(); void Run(); };
}  // namespace method_became_virtual

namespace destructor_no_longer_virtual {
class C { public: C(); virtual ~C(); };
}  // namespace destructor_no_longer_virtual

namespace public_became_private {
class C { public: void Run(); };
}  // namespace public_became_private

namespace public_became_protected {
class C { public: void Run(); };
}  // namespace public_became_protected

namespace protected_became_private {
class C { protected: void Run(); };
}  // namespace protected_became_private

namespace constructor_became_explicit {
class C { public: C(int); };
}  // namespace constructor_became_explicit

namespace conversion_became_explicit {
class C { public: operator bool() const; };
}  // namespace conversion_became_explicit

namespace constructor_removed {
class C { public: C(); C(int); };
}  // namespace constructor_removed

namespace default_constructor_lost {
class C { public: void Run(); };
}  // namespace default_constructor_lost

namespace method_deleted {
class C { public: C(const C&); };
}  // namespace method_deleted

namespace method_reordered {
class C { public: void A(); void B(); };
}  // namespace method_reordered

namespace method_return_type_changed {
class C { public: int Get(); };
}  // namespace method_return_type_changed

#include "functions/Builtins.h"

namespace tallybox {

// Not built yet: each fails with its parameter mismatch.
void Fn_abs(BuiltinCall&) { throw EngineError("not built"); }
void Fn_acos(BuiltinCall&) { throw EngineError("not built"); }
void Fn_acosh(BuiltinCall&) { throw EngineError("not built"); }
void Fn_asin(BuiltinCall&) { throw EngineError("not built"); }
void Fn_asinh(BuiltinCall&) { throw EngineError("not built"); }
void Fn_atan(BuiltinCall&) { throw EngineError("not built"); }
void Fn_atan2(BuiltinCall&) { throw EngineError("not built"); }
void Fn_atanh(BuiltinCall&) { throw EngineError("not built"); }
void Fn_ceiling(BuiltinCall&) { throw EngineError("not built"); }
void Fn_cos(BuiltinCall&) { throw EngineError("not built"); }
void Fn_cosh(BuiltinCall&) { throw EngineError("not built"); }
void Fn_degrees(BuiltinCall&) { throw EngineError("not built"); }
void Fn_even(BuiltinCall&) { throw EngineError("not built"); }
void Fn_exp(BuiltinCall&) { throw EngineError("not built"); }
void Fn_fact(BuiltinCall&) { throw EngineError("not built"); }
void Fn_fix(BuiltinCall&) { throw EngineError("not built"); }
void Fn_floor(BuiltinCall&) { throw EngineError("not built"); }
void Fn_int(BuiltinCall&) { throw EngineError("not built"); }
void Fn_ln(BuiltinCall&) { throw EngineError("not built"); }
void Fn_log(BuiltinCall&) { throw EngineError("not built"); }
void Fn_log10(BuiltinCall&) { throw EngineError("not built"); }
void Fn_mod(BuiltinCall&) { throw EngineError("not built"); }
void Fn_odd(BuiltinCall&) { throw EngineError("not built"); }
void Fn_pi(BuiltinCall&) { throw EngineError("not built"); }
void Fn_power(BuiltinCall&) { throw EngineError("not built"); }
void Fn_product(BuiltinCall&) { throw EngineError("not built"); }
void Fn_radians(BuiltinCall&) { throw EngineError("not built"); }
void Fn_rand(BuiltinCall&) { throw EngineError("not built"); }
void Fn_round(BuiltinCall&) { throw EngineError("not built"); }
void Fn_rounddown(BuiltinCall&) { throw EngineError("not built"); }
void Fn_roundup(BuiltinCall&) { throw EngineError("not built"); }
void Fn_sign(BuiltinCall&) { throw EngineError("not built"); }
void Fn_sin(BuiltinCall&) { throw EngineError("not built"); }
void Fn_sinh(BuiltinCall&) { throw EngineError("not built"); }
void Fn_sqrt(BuiltinCall&) { throw EngineError("not built"); }
void Fn_sum(BuiltinCall&) { throw EngineError("not built"); }
void Fn_sumsq(BuiltinCall&) { throw EngineError("not built"); }
void Fn_tan(BuiltinCall&) { throw EngineError("not built"); }
void Fn_tanh(BuiltinCall&) { throw EngineError("not built"); }
void Fn_trunc(BuiltinCall&) { throw EngineError("not built"); }

}  // namespace tallybox

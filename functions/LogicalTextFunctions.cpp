#include "functions/Builtins.h"

namespace tallybox {

// Not built yet: each fails with its parameter mismatch.
void Fn_and(BuiltinCall&) { throw EngineError("not built"); }
void Fn_false(BuiltinCall&) { throw EngineError("not built"); }
void Fn_if(BuiltinCall&) { throw EngineError("not built"); }
void Fn_not(BuiltinCall&) { throw EngineError("not built"); }
void Fn_or(BuiltinCall&) { throw EngineError("not built"); }
void Fn_true(BuiltinCall&) { throw EngineError("not built"); }
void Fn_char(BuiltinCall&) { throw EngineError("not built"); }
void Fn_clean(BuiltinCall&) { throw EngineError("not built"); }
void Fn_code(BuiltinCall&) { throw EngineError("not built"); }
void Fn_concatenate(BuiltinCall&) { throw EngineError("not built"); }
void Fn_dollar(BuiltinCall&) { throw EngineError("not built"); }
void Fn_exact(BuiltinCall&) { throw EngineError("not built"); }
void Fn_find(BuiltinCall&) { throw EngineError("not built"); }
void Fn_left(BuiltinCall&) { throw EngineError("not built"); }
void Fn_len(BuiltinCall&) { throw EngineError("not built"); }
void Fn_lower(BuiltinCall&) { throw EngineError("not built"); }
void Fn_mid(BuiltinCall&) { throw EngineError("not built"); }
void Fn_proper(BuiltinCall&) { throw EngineError("not built"); }
void Fn_replace(BuiltinCall&) { throw EngineError("not built"); }
void Fn_rept(BuiltinCall&) { throw EngineError("not built"); }
void Fn_right(BuiltinCall&) { throw EngineError("not built"); }
void Fn_search(BuiltinCall&) { throw EngineError("not built"); }
void Fn_substitute(BuiltinCall&) { throw EngineError("not built"); }
void Fn_trim(BuiltinCall&) { throw EngineError("not built"); }
void Fn_upper(BuiltinCall&) { throw EngineError("not built"); }

}  // namespace tallybox

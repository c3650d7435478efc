#include "functions/Builtins.h"

namespace tallybox {

// Not built yet: each fails with its parameter mismatch.
void Fn_avedev(BuiltinCall&) { throw EngineError("not built"); }
void Fn_average(BuiltinCall&) { throw EngineError("not built"); }
void Fn_combin(BuiltinCall&) { throw EngineError("not built"); }
void Fn_kurt(BuiltinCall&) { throw EngineError("not built"); }
void Fn_max(BuiltinCall&) { throw EngineError("not built"); }
void Fn_median(BuiltinCall&) { throw EngineError("not built"); }
void Fn_min(BuiltinCall&) { throw EngineError("not built"); }
void Fn_mode(BuiltinCall&) { throw EngineError("not built"); }
void Fn_permut(BuiltinCall&) { throw EngineError("not built"); }
void Fn_stdev(BuiltinCall&) { throw EngineError("not built"); }
void Fn_stdevp(BuiltinCall&) { throw EngineError("not built"); }
void Fn_var(BuiltinCall&) { throw EngineError("not built"); }
void Fn_varp(BuiltinCall&) { throw EngineError("not built"); }

}  // namespace tallybox

#include "functions/Builtins.h"

namespace tallybox {

// Not built yet: each fails with its parameter mismatch.
void Fn_cmfeet(BuiltinCall&) { throw EngineError("not built"); }
void Fn_cminch(BuiltinCall&) { throw EngineError("not built"); }
void Fn_ctof(BuiltinCall&) { throw EngineError("not built"); }
void Fn_ctok(BuiltinCall&) { throw EngineError("not built"); }
void Fn_feetcm(BuiltinCall&) { throw EngineError("not built"); }
void Fn_feetm(BuiltinCall&) { throw EngineError("not built"); }
void Fn_ftoc(BuiltinCall&) { throw EngineError("not built"); }
void Fn_galltr(BuiltinCall&) { throw EngineError("not built"); }
void Fn_incm(BuiltinCall&) { throw EngineError("not built"); }
void Fn_kgpound(BuiltinCall&) { throw EngineError("not built"); }
void Fn_kmmile(BuiltinCall&) { throw EngineError("not built"); }
void Fn_ltrgal(BuiltinCall&) { throw EngineError("not built"); }
void Fn_mfeet(BuiltinCall&) { throw EngineError("not built"); }
void Fn_milekm(BuiltinCall&) { throw EngineError("not built"); }
void Fn_mloz(BuiltinCall&) { throw EngineError("not built"); }
void Fn_ozml(BuiltinCall&) { throw EngineError("not built"); }
void Fn_poundkg(BuiltinCall&) { throw EngineError("not built"); }
void Fn_sqfeetsqm(BuiltinCall&) { throw EngineError("not built"); }
void Fn_sqmsqfeet(BuiltinCall&) { throw EngineError("not built"); }
void Fn_bitsleft(BuiltinCall&) { throw EngineError("not built"); }
void Fn_bitsright(BuiltinCall&) { throw EngineError("not built"); }
void Fn_bitsoff(BuiltinCall&) { throw EngineError("not built"); }
void Fn_bitson(BuiltinCall&) { throw EngineError("not built"); }

}  // namespace tallybox

#include "functions/Builtins.h"

namespace tallybox {

// Not built yet: each fails with its parameter mismatch.
void Fn_db(BuiltinCall&) { throw EngineError("not built"); }
void Fn_ddb(BuiltinCall&) { throw EngineError("not built"); }
void Fn_fv(BuiltinCall&) { throw EngineError("not built"); }
void Fn_pmt(BuiltinCall&) { throw EngineError("not built"); }
void Fn_ppmt(BuiltinCall&) { throw EngineError("not built"); }
void Fn_ipmt(BuiltinCall&) { throw EngineError("not built"); }
void Fn_nper(BuiltinCall&) { throw EngineError("not built"); }
void Fn_pv(BuiltinCall&) { throw EngineError("not built"); }
void Fn_rate(BuiltinCall&) { throw EngineError("not built"); }
void Fn_sln(BuiltinCall&) { throw EngineError("not built"); }
void Fn_syd(BuiltinCall&) { throw EngineError("not built"); }
void Fn_vdb(BuiltinCall&) { throw EngineError("not built"); }

}  // namespace tallybox

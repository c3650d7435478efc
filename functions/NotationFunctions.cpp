#include "functions/Builtins.h"

namespace tallybox {

// Not built yet: each fails with its parameter mismatch.
void Fn_roman(BuiltinCall&) { throw EngineError("not built"); }
void Fn_creditcardtype(BuiltinCall&) { throw EngineError("not built"); }
void Fn_numbertowords(BuiltinCall&) { throw EngineError("not built"); }

}  // namespace tallybox

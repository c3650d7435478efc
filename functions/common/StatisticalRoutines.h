#pragma once

namespace tallybox::CommonFunctionsUnit {

}  // namespace tallybox::CommonFunctionsUnit

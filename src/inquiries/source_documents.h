#pragma once

#include "stkbas/codes.h"

namespace stkbas {

/// Whether a document that manufacturing booked opens in that module's own form.
enum class ManufacturingForms { Ignored, Used };

/// Opens the document in the INTRANSHDR buffer, in the form that suits a line with this code. Some have none.
void OpenSourceDocument(TransCode code, ManufacturingForms manufacturing);

} // namespace stkbas

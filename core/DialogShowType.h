#pragma once
// Where a dialog's open animation comes from (authored on the effect; not read by code).
enum class DialogShowType : int { FromTop = 0, FormLeft = 1, FormRight = 2, FormBottom = 3 };

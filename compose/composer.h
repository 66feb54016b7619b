#pragma once

#include "compose/searchboxsettings.h"

#include <QString>

// Turns the design settings into the search-box code: the custom-area block
// holding the seller's own HTML, followed by the overlay block with the search
// form. Every line ends with CR LF. Throws ConversionError for the first of
// edtwenbenkuan, edtzuosuojin, edtsousuogao, cbbxiankuan, edttop, edtzdygao
// whose text is not a whole number; nothing is changed then.
QString ComposeSearchBoxCode(const SearchBoxSettings &settings);

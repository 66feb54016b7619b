#pragma once

#include "compose/searchboxsettings.h"

#include <QString>

// Turns the design settings into the search-box code: the custom-area block
// holding the seller's own HTML, followed by the overlay block with the search
// form. Every line ends with CR LF. Setting texts go in as typed, except that
// a double quote inside an attribute value becomes &quot; and each hot word is
// percent-encoded in its link's address and entity-escaped in its text; the
// custom HTML is copied unchanged. Throws ConversionError for the first of
// edtwenbenkuan, edtzuosuojin, edtsousuogao, cbbxiankuan, edttop, edtzdygao
// whose text is not a whole number; nothing is changed then.
QString ComposeSearchBoxCode(const SearchBoxSettings &settings);

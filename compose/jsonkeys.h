#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

// The first key that an object of the JSON text names twice, at any depth, as
// its decoded text ("r\u0062" is "rb"). A JSON reader keeps one of the two
// values without a word, so a settings file must be checked for this on its
// own. The text must be valid JSON already (checked by the reader): this is a
// scan of keys, not a parser.
std::optional<QString> firstDuplicateKey(QByteArrayView json);

#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The text of an imported code file. A UTF-8, UTF-16 LE or UTF-16 BE
// byte-order mark chooses the encoding (the mark is dropped). Without one:
// zero bytes mean UTF-16, whose markup characters have a zero byte in every
// other position (more zero bytes at odd positions: little-endian, at even
// ones: big-endian); else valid UTF-8 is UTF-8; else the bytes are GB18030,
// which covers GBK and GB2312, the encodings of Chinese Windows editors and
// older shop templates. The first of these in which the bytes decode cleanly,
// up to a complete last character, is taken. Every CR LF, lone CR and lone LF
// becomes CR LF. Nothing for bytes that are text in none of these encodings.
std::optional<QString> decodeCodeFile(const QByteArray &bytes);

// Reads and decodes a code file. Throws FileError
// "Cannot open file "<path>". <reason>", or "Cannot read file "<path>". It is
// not text in UTF-8, UTF-16, GBK or GB18030", with the full path.
QString importCodeFile(const QString &path);

#pragma once

#include <QByteArray>
#include <QByteArrayView>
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
// becomes CR LF. Nothing for bytes that are text in none of these encodings,
// and for UTF-8 cut inside its last character (endsInCutUtf8Character), which
// is not taken for GB18030.
std::optional<QString> decodeCodeFile(const QByteArray &bytes);

// Whether the bytes are valid UTF-8 up to a last character that was cut short:
// a file that an interrupted copy or download left incomplete.
bool endsInCutUtf8Character(QByteArrayView bytes);

// Reads and decodes a code file, a regular file of at most 256 MiB
// (readBoundedFile refuses anything else without waiting). Throws FileError
// "Cannot open file "<path>". <reason>", "Cannot read file "<path>".
// <reason>", "Cannot read file "<path>". It is UTF-8 text cut off inside its
// last character", or "Cannot read file "<path>". It is not text in UTF-8,
// UTF-16, GBK or GB18030", with the full path.
QString importCodeFile(const QString &path);

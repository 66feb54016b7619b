#pragma once

#include <QString>
#include <stdexcept>

// Failures of a handler are raised as exceptions of this small hierarchy and
// shown once, by the default error report, at the edge of the handler.
class AppError : public std::runtime_error {
public:
    explicit AppError(const QString &message) : std::runtime_error(message.toStdString()), m_message(message) { }
    const QString &message() const { return m_message; }

private:
    QString m_message;
};

// A setting's text that does not read as a number. The message names the
// text; the setting's key, when known, says whose text it is, so that the
// window can put the field's caption in front.
class ConversionError : public AppError {
public:
    using AppError::AppError;
    ConversionError(const QString &message, const QString &setting) : AppError(message), m_setting(setting) { }
    const QString &setting() const { return m_setting; }
    // The message about the text alone, without a name that the message puts
    // in front of it itself; the window writes the field's caption there.
    const QString &aboutText() const { return m_aboutText.isEmpty() ? message() : m_aboutText; }

protected:
    ConversionError(const QString &message, const QString &setting, const QString &aboutText)
        : AppError(message), m_setting(setting), m_aboutText(aboutText)
    { }

private:
    QString m_setting;
    QString m_aboutText;
};

// A size that would make a block of no size in the code: zero or negative,
// or a custom-area width that does not read as a number. The tools exit with
// 2 for it, as for any other input they refuse; a text that is no number in
// the other size settings stays a plain ConversionError (exit 1). `name` is
// the size's name as the message gives it in front ("Width"), or empty.
class SizeError : public ConversionError {
public:
    SizeError(const QString &name, const QString &message, const QString &aboutText, const QString &setting = {})
        : ConversionError(message, setting, aboutText), m_name(name)
    { }
    const QString &name() const { return m_name; }
    // The same error, said of the setting with this key.
    SizeError of(const QString &setting) const { return SizeError(m_name, message(), aboutText(), setting); }

private:
    QString m_name;
};

// The preset database could not be opened or read.
class DatabaseError : public AppError {
public:
    using AppError::AppError;
};

// A file could not be created, written or read.
class FileError : public AppError {
public:
    using AppError::AppError;
};

// A settings file (a saved design) that does not read as settings: malformed
// JSON, an unknown key, a value of the wrong type.
class SettingsFileError : public AppError {
public:
    using AppError::AppError;
};

// Standard output could not take a tool's output (a full disk, a closed pipe,
// /dev/full).
class OutputError : public AppError {
public:
    using AppError::AppError;
};

// The text that the error report shows: a full stop is added when the last
// character's code is above that of "." (letters, digits, Chinese characters),
// not after "!" or "." themselves. The full stop is the message language's:
// "。" in Chinese, and none after a "。" already there.
QString withFullStop(const QString &message);

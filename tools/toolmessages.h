#pragma once

#include "base/errors.h"

#include <QString>

// How the tools say that a text is no number they can use, with the full stop
// of the message's language.

// A design setting's text, for searchbox-compose. Under C, POSIX or English
// the message alone, byte for byte as the tool has always written it for
// scripts; in a translated language (Chinese) the setting named as the window
// names it, by its caption, then by its key in the settings file:
// "高度（edtsousuogao）：“15o”不是有效的整数。". An error that names no
// setting, or a setting without a caption, gives the message alone.
QString settingErrorMessage(const ConversionError &error, const QString &caption);

// An option's value, for banner-convert, named by the option in every
// language: "--height: '15o' is not a valid integer value."
QString optionErrorMessage(const QString &option, const ConversionError &error);

#pragma once

#include <QString>

class AppError;
class ConversionError;
class QWidget;

// The caption by which the seller knows a field: its accessible name when it
// has one (fields that share a caption row), else the text of the label that
// names it (the label's buddy), without the access key's "&" and the colon
// at its end. The empty text for a field nothing names.
QString fieldCaption(const QWidget *field);

// A conversion error as the window says it: the caption of the field whose
// text failed in front of the message ("高度: …"), when the error names a
// setting: a design setting's caption from settingCaption(), the caption of
// another field of the window by its label (none without a window); else the
// message alone.
QString conversionMessage(const QWidget *window, const ConversionError &error);

// Any error as the window says it: a conversion error as above, every other
// one its message.
QString errorMessage(const QWidget *window, const AppError &error);

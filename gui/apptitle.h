#pragma once

#include "base/errors.h"
#include "gui/controls/fieldcaption.h"

#include <QCoreApplication>
#include <QString>

#include <exception>

class QWidget;

// The application's title: the caption of informational messages and of the
// error report. An informational message sets it to its own caption first,
// and it keeps that value afterwards.
namespace AppTitle {
QString get();
void set(const QString &title);
}   // namespace AppTitle

// The program's name in the window's language.
QString programName();

// The main window's caption: the program's name, its version in brackets,
// then the maker's credit line.
QString mainWindowCaption();

// Sets the title to the caption, then shows the text with no icon.
void showInformation(QWidget *owner, const QString &caption, const QString &text);

// The default error report: stop icon, OK, the current title as caption, the
// message with the full-stop rule applied.
void reportError(QWidget *owner, const QString &message);

// Runs a handler so that no exception crosses a Qt frame: any failure it
// raises is shown by the default error report and the handler simply ends.
// A conversion error names the field whose text failed.
template<typename Handler> void guarded(QWidget *owner, Handler &&handler) noexcept
{
    try {
        handler();
    } catch (const ConversionError &e) {
        reportError(owner, conversionMessage(owner, e));
    } catch (const AppError &e) {
        reportError(owner, e.message());
    } catch (const std::exception &e) {
        reportError(owner, QString::fromUtf8(e.what()));
    } catch (...) {
        reportError(owner, QCoreApplication::translate("ErrorReport", "Unknown error"));
    }
}

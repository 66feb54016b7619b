/*
 * Runs a handler and turns anything it throws into an error reported against the owner widget, so
 * nothing escapes the noexcept wrapper.
 */
#pragma once

#include "errors.h"

#include <exception>

template <typename Handler>
void guarded(QWidget *owner, Handler &&handler) noexcept
{
    try {
        handler();
    } catch (const AppError &e) {
        reportError(owner, e.message());
    } catch (const std::exception &e) {
        reportError(owner, QString::fromUtf8(e.what()));
    } catch (...) {
        reportError(owner, QStringLiteral("Unknown error"));
    }
}

#pragma once

#include <QWidget>

#include <gtest/gtest.h>

// A window's control by its name, failing the test when there is none.
template <typename T = QWidget>
T *childOf(const QObject *window, const char *name)
{
    T *w = window->findChild<T *>(QLatin1String(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

#pragma once

#include <QObject>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

// A window's control by its name and type. A missing control ends the test as
// a failure that names it, instead of handing on a null pointer.
template<typename T = QWidget> T *childOf(const QObject *window, const char *name)
{
    T *w = window ? window->findChild<T *>(QLatin1String(name)) : nullptr;
    if (!w)
        throw std::logic_error(std::string("no control ") + name + " of type " + T::staticMetaObject.className());
    return w;
}

// The base of the tests that drive one window: child<T>("name") finds its
// controls. A fixture creates `window` after the dialogs and the working
// directory that the window needs; it is destroyed before them.
template<typename Window> class WindowTest : public ::testing::Test {
protected:
    template<typename T = QWidget> T *child(const char *name) const { return childOf<T>(window.get(), name); }
    void TearDown() override { window.reset(); }

    std::unique_ptr<Window> window;
};

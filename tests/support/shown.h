#pragma once

#include "compose/searchboxsettings.h"
#include "gui/controls/controltext.h"
#include "gui/tfrmsearch.h"

#include <gtest/gtest.h>

#include <QAbstractButton>

// The design as the main window's controls show it, read control by control
// as the seller sees it; the window's model must hold the same design.
inline SearchBoxSettings shownDesign(const Tfrmsearch *window)
{
    SearchBoxSettings shown;
    for (const TextSettingField &f : textSettingFields())
        shown.*(f.member) = controlText(window, QLatin1String(f.name));
    for (const FlagSettingField &f : flagSettingFields())
        shown.*(f.member) = window->findChild<QAbstractButton *>(QLatin1String(f.name))->isChecked();
    EXPECT_TRUE(shown == window->model().settings()) << "the controls show another design than the model holds";
    return shown;
}

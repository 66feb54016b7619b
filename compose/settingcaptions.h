#pragma once

#include <QString>

// The caption by which the main window shows a design setting's field, in
// the program's language: "高度" for edtsousuogao, "Height" in the English
// window. The window's and the tools' messages name a setting by it, from
// this one table. The empty text for a key that no captioned field shows
// (rb1, rb2, chk2, a key that is no setting).
QString settingCaption(const QString &key);

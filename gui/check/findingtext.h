#pragma once

#include "compose/designcheck.h"

#include <QString>

class QWidget;

// The caption by which the window names a finding's field: the field's
// caption from the table the tools share, followed by the title of the group
// that holds its control ("文字（按钮）", "自定义背景图（文本框）"), unless that
// title holds the caption already ("热词" in 热词相关) or there is none.
QString findingCaption(const QWidget *window, const QString &setting);

// A finding as the window shows it: its field's caption, then the message
// ("热词：…"); the message alone for a finding that names no field.
QString findingText(const QWidget *window, const DesignFinding &finding);

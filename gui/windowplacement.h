#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where a window of the given size stands centred in the screen's free area.
// A window larger than the area keeps its top-left corner inside it, so that
// its caption and menu stay reachable.
QPoint centredPosition(const QRect &available, const QSize &window);

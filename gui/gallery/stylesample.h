#pragma once

#include "compose/searchboxsettings.h"
#include "compose/searchboxstyle.h"

#include <QSize>
#include <QString>

// The sample box a style's picture in the gallery shows: the style applied to
// the seller's design, at the design's custom-area size, with sample hot words
// in place of the shop's, no custom HTML and the box at the area's top left
// corner. The shop's own address and links are replaced as well: they do not
// change the picture, and so do not make it be drawn again.
SearchBoxSettings styleSampleDesign(const SearchBoxSettings &design, const NamedStyle &style);

// The page the engine draws for the sample: the sample's whole code. Throws
// ConversionError as the composer does when the design's sizes are no
// numbers; the style then has no picture.
QString styleSamplePage(const SearchBoxSettings &sample);

// The size of the view the sample page is drawn in: the custom area with the
// page's margins, at least as high as a box with hot words needs, and a strip
// below it that the drawing uses to recognise its own frame. Huge areas are
// drawn in part; the box sits in the top left corner.
QSize styleSampleViewSize(const SearchBoxSettings &sample);

// The name of a drawn picture in the cache: a hash of everything it shows
// (the page, the view's size, the screen's pixel ratio), so that a style
// drawn once is never drawn again, and a changed style or size gets a new
// picture.
QString stylePictureKey(const QString &page, QSize viewSize, qreal pixelRatio);

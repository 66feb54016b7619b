#pragma once

class QWidget;

// The main window's colours: blue titles on the colour groups and on the
// extra button's group, teal field captions and memos, light grey captions
// of the fields that are seldom needed, a grey hint, and the image-space
// note in the highlight colour. Each is the palette of the control it
// concerns, so that the other controls keep the style's own drawing.
void colourMainWindow(QWidget *window);

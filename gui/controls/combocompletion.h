#pragma once

class QComboBox;

// Typing into the editable drop-down completes the text to the first item
// that begins with it (ignoring case) and selects that item, in one change of
// the text: the change handler sees the completed caption, never the typed
// prefix. An item whose stored text (storedvalues.h) begins with what was
// typed is chosen the same way. Replaces Qt's own completer, which changes
// the text twice.
void completeToItems(QComboBox *combo);
